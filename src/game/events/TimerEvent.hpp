#pragma once

#include <vector>

#include "game/events/WatchedFields.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// A timer that calls of a method of the targets (`targetFunction`) and changes of watched
// fields reset. Counting up it only shows how long since the last reset; with `reverseTimer` it
// counts down from `eventTimeLimit`, and a timer found run out fails a step and starts again.
// The method is the targets' own again once the event has ended.
class TimerEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();
    void resetTimer();
    void TimerEventFails();
    void OnEventTimer(double dt);
    void OnEventReverseTimer(double dt);

    double eventTimeLimit = 30000;
    bool reverseTimer = false;
    core::Value targetObjects;
    core::Value targetFunction;
    core::Value targetValuesNames;
    double eventTimer = 0;

    static void bind(core::ClassBuilder<TimerEvent>& b);

private:
    WatchedFields watched_;
    struct Wrapped {
        core::ObjectRef target;
        core::SavedMember saved;
    };
    std::vector<Wrapped> wrapped_;
};

}  // namespace atelier::game
