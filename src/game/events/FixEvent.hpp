#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// Breakable objects of the level (`fixObjectNames`) break and must be repaired: the event
// hands its callbacks on to them, and each finished repair passes a step. Its steps are the sum
// of the objects' `fixAmount`; a name that matches no object is passed over. With
// `fractionalProgress` the objects show their repair as the event's progress.
class FixEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventEnded();
    virtual void onEventTick(double dt);

    core::Value fixObjectNames;
    bool fractionalProgress = false;

    // The objects found, in the order named.
    core::TablePtr fixObjects() const;

    static void bind(core::ClassBuilder<FixEvent>& b);

private:
    void forward(const core::Str& hook, const core::Values& args);

    std::vector<core::ObjectRef> objects_;
};

}  // namespace atelier::game
