/*
 * Runs a find-and-click object through its event: initialization places it, the start makes it
 * clickable, and a click passes a step and plays it out of view. The found flag outlasts the event
 * callbacks, so a found object stays unclickable if the event starts again.
 */
#include "game/props/HiddenObject.hpp"

#include "core/Runtime.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/props/propNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = propNames;
using core::Table;
using core::Value;
using core::Values;

void HiddenObject::onEventInitialize(const Value& ev) {
    event = ev;
    setVisible(!startHidden);
    setClickable(false);
    setAnchor(Value(n::center));
}

void HiddenObject::onEventStart() {
    if (!visible()) {
        setAlpha(0);
        setVisible(true);
        animate(*this, {Table::of({{n::alpha, 1}, {n::duration, 500}})});
    }
    setClickable(!found);
}

void HiddenObject::onEventEnded() { setClickable(false); }

Value HiddenObject::onClick() {
    core::Object* ev = event.asObject();
    if (!ev || !clickable() || found) return true;
    // Set before passStep, so a click that comes in during that call is turned away.
    found = true;
    setClickable(false);
    host::levelLog(runtime(), "event", "found", name().str());
    ev->call(n::passStep);
    // The function runs after the animation, so it holds a reference and not a bare this; if the
    // object is gone, the cast gives null and nothing happens.
    const core::ObjectRef self = ref();
    const Value gone(core::makeFunction(n::hide, [self](const Values&) -> Values {
        if (auto* me = self.as<host::GameNode>()) me->setVisible(false);
        return {};
    }));
    // It swells to 1.2 over 200, shrinks to 0.01 over 300, and only then does the call step hide
    // it.
    animate(*this, {Table::of({{n::scale, 1.2}, {n::duration, 200}, {n::ease, n::easeIn}}),
                    Table::of({{n::scale, 0.01}, {n::duration, 300}, {n::ease, n::easeOut}}), Table::of({{n::call, gone}})});
    return true;
}

void HiddenObject::bind(core::ClassBuilder<HiddenObject>& b) {
    using T = HiddenObject;
    b.field<&T::startHidden>("startHidden");
    b.field<&T::event>("event");
    b.field<&T::found>("found");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
