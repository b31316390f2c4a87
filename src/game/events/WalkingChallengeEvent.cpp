/*
 * Turns the hero's movement between two ticks into a change of the bar. onEventStart notes the
 * starting position, and each tick compares the present one with last_ and passes the seconds
 * gained or lost to UpdateProgress.
 */
#include "game/events/WalkingChallengeEvent.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

std::optional<host::Point> WalkingChallengeEvent::heroAt() const {
    const auto* hero = runtime().global(n::hero).as<host::GameNode>();
    return hero ? std::optional<host::Point>(hero->position()) : std::nullopt;
}

void WalkingChallengeEvent::onEventStart() { last_ = heroAt(); }

void WalkingChallengeEvent::onEventTick(double dt) {
    const std::optional<host::Point> at = heroAt();
    // Without a hero the bar rests and last_ is kept.
    if (!at) return;
    if (last_ && (at->x != last_->x || at->y != last_->y)) {
        // The distance is the sum of both axes: 3 across and 4 down count as 7 pixels. By default,
        // 10 pixels in 16 ms give -0.016 - 0.01 = -0.026 seconds.
        const double distance = std::abs(at->x - last_->x) + std::abs(at->y - last_->y);
        UpdateProgress(dt / 1000 * secondsGainedPerSecondMoving + distance * secondsGainedPerPixelMoved, dt);
    } else {
        UpdateProgress(dt / 1000 * secondsGainedPerSecondStanding, dt);
    }
    last_ = at;
}

void WalkingChallengeEvent::bind(core::ClassBuilder<WalkingChallengeEvent>& b) {
    using T = WalkingChallengeEvent;
    bindBar(b);
    b.field<&T::secondsGainedPerSecondStanding>("secondsGainedPerSecondStanding");
    b.field<&T::secondsGainedPerSecondMoving>("secondsGainedPerSecondMoving");
    b.field<&T::secondsGainedPerPixelMoved>("secondsGainedPerPixelMoved");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
}

}  // namespace atelier::game
