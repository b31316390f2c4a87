/*
 * Looks up the named objects once, at initialization, keeps references to them and sums their
 * repair amounts into the step count. From then on start, end and tick go through `forward`, which
 * calls the hook of the same name on each object kept.
 */
#include "game/events/FixEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "game/events/objectEventSupport.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;
using core::Values;

void FixEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    requireNameList(fixObjectNames, "FixEvent", "fixObjectNames");
}

void FixEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    double steps = 0;
    for (const core::Str& name : nameList(fixObjectNames)) {
        host::GameNode* object = level ? level->getObject(name) : nullptr;
        if (!object) continue;
        objects_.push_back(object->ref());
        core::callIfBound(object, n::onEventInitialize, {Value(this)});
        // Read after the object's own hook has run, so an amount set there counts. The fallback is
        // 1: one object with 3 and one without an amount give 4 steps.
        steps += object->get(n::fixAmount).asNumber(1);
    }
    eventSteps = steps;
}

void FixEvent::forward(const core::Str& hook, const Values& args) {
    // Walks a copy, so a hook that leads to a change of `objects_` can't invalidate the loop.
    for (const core::ObjectRef& ref : std::vector<core::ObjectRef>(objects_)) core::callIfBound(ref.get(), hook, args);
}

void FixEvent::onEventStart() { forward(n::onEventStart, {}); }
void FixEvent::onEventEnded() { forward(n::onEventEnded, {}); }
void FixEvent::onEventTick(double dt) { forward(n::onEventTick, {dt}); }

core::TablePtr FixEvent::fixObjects() const { return objectList(objects_); }

void FixEvent::bind(core::ClassBuilder<FixEvent>& b) {
    using T = FixEvent;
    b.field<&T::fixObjectNames>("fixObjectNames");
    b.field<&T::fractionalProgress>("fractionalProgress");
    b.getter<&T::fixObjects>("fixObjects");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::onEventTick>("onEventTick");
}

}  // namespace atelier::game
