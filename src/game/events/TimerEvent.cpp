/*
 * Moves a clock at each tick, up or down by reverseTimer, and puts it back to its start when a
 * wrapped method of a target is called or a watched field changes. init sets the start,
 * onEventInitialize binds the targets and lays the wrappers over their method, and onEventEnded
 * puts the saved members back. Steps are failed only when counting down.
 */
#include "game/events/TimerEvent.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;
using core::Values;

void TimerEvent::init(const core::TablePtr& desc) {
    // The limit is the divisor of every progress value, so 0 is refused, and NaN with it.
    if (!(eventTimeLimit > 0)) throw core::Error("TimerEvent: eventTimeLimit must be above 0, got " + core::numberToString(eventTimeLimit));
    if (!targetFunction.isNil() && !targetFunction.isString()) {
        throw core::Error("TimerEvent: targetFunction must name a method, got " + targetFunction.describe());
    }
    eventTimer = reverseTimer ? eventTimeLimit : 0;
    // The default for undecided steps follows the direction: counting up, the event neither passes
    // nor fails a step itself.
    defaultUndecidedSteps(desc, reverseTimer ? host::UndecidedSteps::Pass : host::UndecidedSteps::Won);
}

void TimerEvent::onEventInitialize() {
    // Binding comes first because the wrapping below goes through watched_.targets(). Without a
    // method name only field changes reset the clock.
    watched_.bind(*this, targetObjects, targetValuesNames);
    if (!targetFunction.isString() || targetFunction.asString().empty()) return;
    const core::Str method = targetFunction.asStr();
    core::ObjectRef self = ref();
    for (core::Object* target : watched_.targets()) {
        // The old member is read and saved before the new one is set; read later, the wrapper
        // would find itself and call itself without end.
        const Value previous = target->get(method);
        wrapped_.push_back(Wrapped{target->ref(), core::saveMember(*target, method)});
        target->set(method, core::makeFunction(method, [self, previous](const Values& args) -> Values {
                        auto* me = self.as<TimerEvent>();
                        // The earlier method runs first with the caller's arguments, then the
                        // clock is reset, and the caller gets the method's own results. A target
                        // that had nothing callable under the name returns nothing, but the call
                        // still resets the clock.
                        const Values results = core::isCallable(previous) && me ? me->runtime().call(previous, args) : Values();
                        if (me) me->resetTimer();
                        return results;
                    }));
    }
}

void TimerEvent::resetTimer() { eventTimer = reverseTimer ? eventTimeLimit : 0; }

void TimerEvent::TimerEventFails() {
    failStep(1);
    resetTimer();
}

// The tick that uses up the time only moves the clock; the step fails at the next one. With 10 ms
// left and a dt of 16 the clock goes to -6, and the following tick fails a step and starts again
// from eventTimeLimit.
void TimerEvent::OnEventReverseTimer(double dt) {
    if (eventTimer > 0) {
        eventTimer -= dt;
        setProgress(eventTimer / eventTimeLimit);
    } else {
        TimerEventFails();
    }
}

void TimerEvent::OnEventTimer(double dt) {
    eventTimer += dt;
    setProgress(eventTimer / eventTimeLimit);
}

void TimerEvent::onEventTick(double dt) {
    if (reverseTimer) {
        OnEventReverseTimer(dt);
    } else {
        OnEventTimer(dt);
    }
    // The look at the fields comes after the clock has moved, so a change leaves it exactly at its
    // start value. Several changes in one tick make a single reset.
    bool changed = false;
    watched_.compare([&changed](core::Object&, double) { changed = true; });
    if (changed) resetTimer();
}

// Targets that no longer exist are skipped, and clearing the list makes a second call do nothing.
// The name is read from targetFunction again, so it must still be the one the wrappers were set
// under.
void TimerEvent::onEventEnded() {
    const core::Str method = targetFunction.isString() ? targetFunction.asStr() : core::Str();
    for (const Wrapped& w : wrapped_) {
        if (core::Object* target = w.target.get()) core::restoreMember(*target, method, w.saved);
    }
    wrapped_.clear();
}

void TimerEvent::bind(core::ClassBuilder<TimerEvent>& b) {
    using T = TimerEvent;
    b.field<&T::eventTimeLimit>("eventTimeLimit");
    b.field<&T::reverseTimer>("reverseTimer");
    b.field<&T::targetObjects>("targetObjects");
    b.field<&T::targetFunction>("targetFunction");
    b.field<&T::targetValuesNames>("targetValuesNames");
    // Bound like the settings, but init overwrites whatever value it held.
    b.field<&T::eventTimer>("eventTimer");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::resetTimer>("resetTimer");
    b.method<&T::TimerEventFails>("TimerEventFails");
    b.method<&T::OnEventTimer>("OnEventTimer");
    b.method<&T::OnEventReverseTimer>("OnEventReverseTimer");
}

}  // namespace atelier::game
