#pragma once

#include <optional>

#include "game/events/DrainingBarEvent.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

// A bar that the heroine's walking drains and her standing still refills: seconds per second
// moving, per pixel moved and per second standing. An empty bar fails steps; the steps kept
// pass at the end.
class WalkingChallengeEvent : public DrainingBarEvent {
public:
    using DrainingBarEvent::DrainingBarEvent;

    virtual void onEventStart();
    virtual void onEventTick(double dt);

    double secondsGainedPerSecondStanding = 1;
    double secondsGainedPerSecondMoving = -1;
    double secondsGainedPerPixelMoved = -0.001;

    static void bind(core::ClassBuilder<WalkingChallengeEvent>& b);

private:
    std::optional<host::Point> heroAt() const;

    std::optional<host::Point> last_;
};

}  // namespace atelier::game
