#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// Customers change their orders: each customer who orders (unless its group has `reorder`
// false) changes it after `reorderTime` ms of waiting, again and again; a delivery that leaves
// the order incomplete or brings nothing of it starts the wait anew, and clicking the customer
// stops it until the next order. When the event ends the customers' clicks are their own again.
class CustomersChangeOrderEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTick(double dt);
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    virtual void onEventEnded();

    double reorderTime = 10000;

    // The time left before that customer changes its order; nullopt when it is not waiting.
    std::optional<double> timeLeft(const core::Object& customer) const;

    static void bind(core::ClassBuilder<CustomersChangeOrderEvent>& b);

private:
    struct Entry {
        core::ObjectRef customer;
        double left;
    };
    struct TakenOver {
        core::ObjectRef customer;
        core::SavedMember onClick;
    };
    bool exempt(const core::Value& customer) const;
    void start(core::Object& customer);
    void drop(const core::Object* customer);
    void takeOverClick(core::Object& customer);

    std::vector<Entry> entries_;
    std::vector<TakenOver> takenOver_;
};

}  // namespace atelier::game
