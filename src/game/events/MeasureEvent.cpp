/*
 * Keeps a running counter and shows it as a fraction of the limit. On each tick `CompareValues`
 * feeds the changes of the watched fields to `MoveBarAccordingToPresets`, which moves the counter
 * and either passes a step or updates the progress; a reversed bar is tested for running out only
 * afterwards. `init` must set the counter before `onEventStart` shows it.
 */
#include "game/events/MeasureEvent.hpp"

#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;

void MeasureEvent::init(const core::TablePtr& desc) {
    // The negated test refuses NaN as well; the limit is the divisor of the progress.
    if (!(maxLimitParam > 0)) throw core::Error("MeasureEvent: maxLimitParam must be above 0, got " + core::numberToString(maxLimitParam));
    counter = reverseBar ? maxLimitParam : 0;
    if (reverseBar) defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
}

void MeasureEvent::onEventInitialize() { watched_.bind(*this, targetObjects, targetValuesNames); }

void MeasureEvent::onEventStart() { setProgress(counter / maxLimitParam); }

void MeasureEvent::MoveBarAccordingToPresets(double delta) {
    // With a limit of 30000, a counter at 29000 and a change of 2000 give 31000, which passes a
    // step.
    counter += reverseBar ? -delta : delta;
    if (counter >= maxLimitParam) {
        passStep(1);
    } else {
        setProgress(counter / maxLimitParam);
    }
}

void MeasureEvent::MeasureEventFails() {
    failStep(1);
    counter = maxLimitParam;
}

void MeasureEvent::CompareValues() {
    watched_.compare([this](core::Object&, double delta) { MoveBarAccordingToPresets(delta); });
    // Tested once after all changes, so one tick fails at most one step: 500 less 800 leaves -300,
    // which is one failure and a full counter.
    if (reverseBar && counter < 0) MeasureEventFails();
}

void MeasureEvent::onEventTick(double /*dt*/) { CompareValues(); }

void MeasureEvent::onPassStep(double /*count*/) {
    // The excess over the limit is lost: the counter starts again from nothing.
    if (!reverseBar) counter = 0;
}

void MeasureEvent::bind(core::ClassBuilder<MeasureEvent>& b) {
    using T = MeasureEvent;
    b.field<&T::targetObjects>("targetObjects");
    b.field<&T::targetValuesNames>("targetValuesNames");
    b.field<&T::maxLimitParam>("maxLimitParam");
    b.field<&T::reverseBar>("reverseBar");
    b.field<&T::counter>("counter");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onPassStep>("onPassStep");
    b.method<&T::CompareValues>("CompareValues");
    b.method<&T::MoveBarAccordingToPresets>("MoveBarAccordingToPresets");
    b.method<&T::MeasureEventFails>("MeasureEventFails");
}

}  // namespace atelier::game
