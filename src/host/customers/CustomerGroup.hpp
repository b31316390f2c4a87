#pragma once

#include <vector>

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Customer;

// A group of customers that came in together ("CustomerGroup"): built from a setup whose
// `customers` are the members' setups; `main` orders and pays for all. `onInitialized` sets
// them walking the behaviour `behaviourID` names, all at once: their first station spaces their
// starts (the engine's own first visit, members `kMemberDelay` ms apart, unless the station
// has a visit of its own).
class CustomerGroup : public GameNode {
public:
    CustomerGroup(core::Runtime& rt, core::ClassInfo* cls);

    static constexpr double kMemberDelay = 200;

    int size = 0;
    double startMood = 3;
    core::Value behaviourID;
    bool quickBonus = true;

    std::vector<Customer*> members() const;
    Customer* main() const;
    void setMoodDropEnabled(bool on);
    // Starts the members on the behaviour; a missing behaviour is reported and sends them out.
    void onInitialized();
    // Sends every member out angry, once.
    void leaveAngry(Customer& first);
    bool leftAngry() const { return leftAngry_; }
    // A member is gone: when all are, the group leaves the level.
    void memberGone();

    void init(const core::TablePtr& setup) override;
    static void bind(core::ClassBuilder<CustomerGroup>& b);

private:
    void buildMembers(const core::TablePtr& list);

    std::vector<core::ObjectRef> members_;
    bool leftAngry_ = false;
    bool gone_ = false;
    bool built_ = false;
};

}  // namespace atelier::host
