#include "host/events/eventClasses.hpp"

#include "core/Runtime.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventBar.hpp"
#include "host/events/EventManager.hpp"
#include "host/events/eventNames.hpp"

namespace atelier::host {

void registerEventClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<Event>("Event", "LuaObject");
    reg.defineEngineClass<EventBar>("EventBar", "Sprite");
    reg.defineEngineClass<EventManager>("EventManager", "LuaObject");
    EventManager::of(rt);
    // The engine's floater of an event's score: the bar copies it and fills in where and how much.
    rt.setGlobal(eventNames::FloaterEventScore, core::Table::of({{eventNames::type, eventNames::eventScore}, {eventNames::text, eventNames::EVENT_STEP_BONUS}}));
}

}  // namespace atelier::host
