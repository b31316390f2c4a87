/*
 * Passes each gameplay trigger first to the log, then to the C++ listeners, and last to the event
 * of the current level. All of it happens inside the call, so the effects are complete when
 * eventTrigger returns.
 */
#include "host/events/EventManager.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/events/Event.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;

EventManager& EventManager::of(core::Runtime& rt) { return rt.globalObject<EventManager>(n::eventManager, n::EventManager); }

void EventManager::eventTrigger(const core::Str& type, const Value& value) {
    std::string what;
    // An object is logged by its name if that is a string, else by its own text.
    if (core::Object* o = value.asObject()) {
        const Value name = o->get(n::name);
        what = name.isString() ? name.asString() : o->toText();
    } else {
        what = runtime().toText(value);
    }
    levelLog(runtime(), "eventTrigger", type.view(), what);
    const std::vector<Listener> listeners = listeners_;  // a listener may add another
    for (const Listener& l : listeners) l(type, value);
    core::Object* level = runtime().global(n::level).asObject();
    // Looked up after the listeners have run, so a change they make to the level's event already
    // counts for this trigger.
    core::Object* ev = level ? level->get(n::event).asObject() : nullptr;
    // The engine's event hears the bus while it runs: from the shift's start to its end.
    if (const auto* running = dynamic_cast<const Event*>(ev); running && (!running->started() || running->ended())) return;
    // An event object not derived from Event has no started or ended state to check and gets every
    // trigger.
    core::callIfBound(ev, n::onEventTrigger, {type, value});
}

void EventManager::bind(core::ClassBuilder<EventManager>& b) { b.method<&EventManager::eventTrigger>("eventTrigger"); }

}  // namespace atelier::host
