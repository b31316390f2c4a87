#include "game/products/TimerVisualisation.hpp"

#include "game/products/timedButtonNames.hpp"

namespace atelier::game {

namespace n = timedButtonNames;
using core::Value;
using core::Values;

void TimerVisualisation::startTimer(const Value& button) { target = button; }

void TimerVisualisation::stopTimer() { target = {}; }

void TimerVisualisation::updateProgress(double /*totalFraction*/, double /*overallStepFraction*/, int /*step*/, double /*stepProgress*/) {}

void TimerVisualisation::setClickable(bool /*flag*/) {}

void TimerVisualisation::bind(core::ClassBuilder<TimerVisualisation>& b) {
    using T = TimerVisualisation;
    b.field(n::target, &T::target);
    b.method(n::startTimer, &T::startTimer);
    b.method(n::stopTimer, &T::stopTimer);
    b.method(n::updateProgress, &T::updateProgress);
    b.method(n::setClickable, &T::setClickable);
}

}  // namespace atelier::game
