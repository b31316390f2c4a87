/*
 * Plays one wave's schedule at a time and decides, tick by tick, between firing entries, starting
 * the next wave and using up the clock.
 */
#include "host/level/EndlessRun.hpp"

#include <algorithm>

namespace atelier::host {

EndlessRun::EndlessRun(core::TablePtr order, double clockMs, double speedUp)
    : order_(std::move(order)), clockMs_(std::max(0.0, clockMs)), speedUp_(std::max(0.0, speedUp)) {
    beginWave();
}

std::size_t EndlessRun::waveCount() const { return order_ ? order_->length() : 0; }

double EndlessRun::pace() const { return 1 + speedUp_ * (wave_ - 1); }

void EndlessRun::beginWave() {
    ++wave_;
    used_ = 0;
    const std::size_t count = waveCount();
    // Table lists count from 1: with 3 waves, wave 3 takes list (2 % 3) + 1 = 3 and wave 4 takes
    // (3 % 3) + 1 = 1.
    const std::int64_t at = count > 0 ? static_cast<std::int64_t>((static_cast<std::size_t>(wave_ - 1) % count) + 1) : 0;
    schedule_ = TriggerSchedule(count > 0 ? order_->get(at).asTable() : nullptr);
}

bool EndlessRun::advance(double dt, bool shopEmpty, const TriggerSchedule::Fire& fire) {
    const double paced = dt * pace();
    if (!schedule_.done()) {
        schedule_.advance(paced, fire);
        // An empty shop between two arrivals does not end the wave.
        return false;
    }
    if (shopEmpty && waveCount() > 0) {
        beginWave();
        return true;
    }
    used_ = std::min(clockMs_, used_ + paced);
    return false;
}

}  // namespace atelier::host
