#include "host/events/eventClasses.hpp"

#include "core/Runtime.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventBar.hpp"
#include "host/events/EventManager.hpp"

namespace atelier::host {

void registerEventClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<Event>("Event", "LuaObject");
    reg.defineEngineClass<EventBar>("EventBar", "Sprite");
    reg.defineEngineClass<EventManager>("EventManager", "LuaObject");
    EventManager::of(rt);
}

}  // namespace atelier::host
