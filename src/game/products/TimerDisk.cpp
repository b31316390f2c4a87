/*
 * Shows a button's running timer as a dial and sends clicks on the dial back to that button. A
 * start stores the button as target and reveals the disk; progress then moves the dial, and a
 * click passes from the dial's handler through the disk to the target's own onClick. Without the
 * dial blueprint there is no dial to move or click.
 */
#include "game/products/TimerDisk.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/products/productNames.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Value;
using core::Values;

void TimerDisk::init(const core::TablePtr& setup) {
    TimerVisualisation::init(setup);
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    const Value dialSetup = blueprints ? blueprints->get(n::coffee_timer) : Value();
    if (dialSetup.isTable()) {
        host::GameNode& dial = addChild(dialSetup);
        timer = &dial;
        const core::ObjectRef disk = ref();
        // The handler resolves its reference to the disk at each click and answers false when that
        // yields no disk.
        dial.set(n::onClick, core::makeFunction(n::onClick, [disk](const Values&) -> Values {
            auto* self = disk.as<TimerDisk>();
            if (!self) return {false};
            return {host::ops::onClick(*self)};
        }));
    }
    // Stays hidden until startTimer supplies a target.
    setVisible(false);
}

void TimerDisk::startTimer(const Value& button) {
    TimerVisualisation::startTimer(button);
    setVisible(true);
}

void TimerDisk::stopTimer() { setVisible(false); }

void TimerDisk::updateProgress(double /*totalFraction*/, double overallStepFraction, int /*step*/, double /*stepProgress*/) {
    core::askIfBound(timer, n::setFraction, {overallStepFraction});
}

void TimerDisk::setClickable(bool flag) {
    if (auto* dial = timer.as<host::GameNode>()) dial->setEnabled(flag);
}

Value TimerDisk::onClick() {
    core::Object* button = target.asObject();
    if (!button) return Value(false);
    return core::first(button->call(n::onClick));
}

void TimerDisk::bind(core::ClassBuilder<TimerDisk>& b) { b.field<&TimerDisk::timer>("timer"); }

}  // namespace atelier::game
