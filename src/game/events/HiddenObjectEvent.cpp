/*
 * Resolves the hidden object names once, at initialization, and keeps a reference to each object
 * found. Start and end then call the hook of the same name on those objects, in the order named.
 * No step is passed here: each object is handed the event in its initialization hook, which gives
 * it a way to reach the event later.
 */
#include "game/events/HiddenObjectEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "game/events/objectEventSupport.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void HiddenObjectEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    requireNameList(hiddenObjectNames, "HiddenObjectEvent", "hiddenObjectNames");
}

void HiddenObjectEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    double steps = 0;
    for (const core::Str& name : nameList(hiddenObjectNames)) {
        host::GameNode* object = level ? level->getObject(name) : nullptr;
        if (!object) {
            // Without a current level, every name ends up here and the step count is 0.
            runtime().assertion(false, "hidden object " + name.str() + " could not be found in the level for hidden object event '" + displayName() + "'.");
            continue;
        }
        objects_.push_back(object->ref());
        core::callIfBound(object, n::onEventInitialize, {Value(this)});
        steps += 1;
    }
    // Counts the objects found, not the names: three names with one unmatched give 2 steps.
    eventSteps = steps;
}

void HiddenObjectEvent::onEventStart() {
    for (const core::ObjectRef& ref : objects_) core::callIfBound(ref.get(), n::onEventStart);
}

void HiddenObjectEvent::onEventEnded() {
    for (const core::ObjectRef& ref : objects_) core::callIfBound(ref.get(), n::onEventEnded);
}

core::TablePtr HiddenObjectEvent::hiddenObjects() const { return objectList(objects_); }

void HiddenObjectEvent::bind(core::ClassBuilder<HiddenObjectEvent>& b) {
    using T = HiddenObjectEvent;
    b.field<&T::hiddenObjectNames>("hiddenObjectNames");
    b.getter<&T::hiddenObjects>("hiddenObjects");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
