#pragma once

#include <functional>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The event-trigger bus (the global `eventManager`): `eventTrigger(type, value)` hands a
// gameplay happening to the level's event as `onEventTrigger(type, value)`, at once, while the
// event runs. Every trigger is logged; the engine's own listeners (the program, tests) hear of
// it first, so a log shows the happening before what the event made of it.
class EventManager : public core::Object {
public:
    using core::Object::Object;
    using Listener = std::function<void(const core::Str& type, const core::Value& value)>;

    static EventManager& of(core::Runtime& rt);

    void eventTrigger(const core::Str& type, const core::Value& value);
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }

    static void bind(core::ClassBuilder<EventManager>& b);

private:
    std::vector<Listener> listeners_;
};

}  // namespace atelier::host
