/*
 * Tracks the bar's level in ms and turns time spent empty into a number of failed steps. Any
 * refill above zero ends the empty stretch and its count.
 */
#include "game/events/DrainingBar.hpp"

#include <algorithm>
#include <cmath>

namespace atelier::game {

void DrainingBar::setDepth(double secondsToLose) {
    // The fallback of 1 ms keeps fraction() from dividing by zero.
    fullMs_ = std::isfinite(secondsToLose) && secondsToLose > 0 ? secondsToLose * 1000 : 1;
    ms_ = fullMs_;
    emptyMs_ = -1;
    failed_ = 0;
}

int DrainingBar::advance(double seconds, double dt) {
    const double before = ms_;
    const double change = std::isfinite(seconds) ? seconds * 1000 : 0;
    ms_ = std::clamp(before + change, 0.0, fullMs_);
    if (ms_ > 0) {
        emptyMs_ = -1;
        failed_ = 0;
        return 0;
    }
    if (emptyMs_ < 0) {
        // It ran empty within this tick: the part of the tick after that counts.
        emptyMs_ = before > 0 && change < 0 ? dt * std::max(0.0, 1 - before / -change) : 0;
    } else {
        emptyMs_ += dt;
    }
    // After 40 ms empty, 1 + 2 = 3 steps are due; failed_ takes off those already returned. The
    // small addend keeps rounding from losing a full period.
    const int due = 1 + static_cast<int>(std::floor(emptyMs_ / kFailPeriodMs + 1e-9));
    const int now = due - failed_;
    failed_ = due;
    return now;
}

}  // namespace atelier::game
