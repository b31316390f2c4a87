#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// The event of the endless levels: every customer who leaves passes a step.
class EndlessLevelEvent : public host::Event {
public:
    using Event::Event;

    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    static void bind(core::ClassBuilder<EndlessLevelEvent>& b);
};

}  // namespace atelier::game
