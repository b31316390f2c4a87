#include "host/events/EventManager.hpp"

#include "core/Runtime.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;

EventManager& EventManager::of(core::Runtime& rt) {
    if (auto* m = rt.global(n::eventManager).as<EventManager>()) return *m;
    auto* made = dynamic_cast<EventManager*>(rt.adopt(rt.registry().build(n::EventManager, core::Table::make())));
    if (!made) throw core::Error("the class 'EventManager' does not make an event manager");
    rt.setGlobal(n::eventManager, Value(made));
    return *made;
}

void EventManager::eventTrigger(const core::Str& type, const Value& value) {
    std::string what;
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
    core::Object* ev = level ? level->get(n::event).asObject() : nullptr;
    callHook(ev, n::onEventTrigger, {Value(type), value});
}

void EventManager::bind(core::ClassBuilder<EventManager>& b) {
    b.rawMethod(n::eventTrigger, [](EventManager& m, const core::Values& a) -> core::Values {
        m.eventTrigger(core::fromValue<core::Str>(core::arg(a, 0)), core::arg(a, 1));
        return {};
    });
}

}  // namespace atelier::host
