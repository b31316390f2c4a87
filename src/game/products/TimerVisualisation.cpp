/*
 * Supplies what timer displays share: a start stores the button as target, a stop clears it, and
 * progress and clickable changes do nothing unless a display overrides them.
 */
#include "game/products/TimerVisualisation.hpp"

namespace atelier::game {

using core::Value;

void TimerVisualisation::startTimer(const Value& button) { target = button; }

// An override that doesn't call this keeps the old target, as TimerDisk does.
void TimerVisualisation::stopTimer() { target = {}; }

void TimerVisualisation::updateProgress(double /*totalFraction*/, double /*overallStepFraction*/, int /*step*/, double /*stepProgress*/) {}

void TimerVisualisation::setClickable(bool /*flag*/) {}

void TimerVisualisation::bind(core::ClassBuilder<TimerVisualisation>& b) {
    using T = TimerVisualisation;
    b.field<&T::target>("target");
    b.method<&T::startTimer>("startTimer");
    b.method<&T::stopTimer>("stopTimer");
    b.method<&T::updateProgress>("updateProgress");
    b.method<&T::setClickable>("setClickable");
}

}  // namespace atelier::game
