#pragma once

#include "game/events/DrainingBarEvent.hpp"

namespace atelier::game {

// A bar that drains with time, full to empty in `secondsToLose`, and that the player's actions
// refill: seconds gained per product on the tray, minigame won, order completed or not, checkout,
// quick bonus and angry leave (each may be 0 or negative). An empty bar fails steps; the steps
// kept pass at the end.
class ActionsOvertimeEvent : public DrainingBarEvent {
public:
    using DrainingBarEvent::DrainingBarEvent;

    virtual void onEventTick(double dt);
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);

    double secondsGainedPerAddProduct = 5;
    double secondsGainedPerMinigame = 5;
    double secondsGainedPerOrderComplete = 5;
    double secondsGainedPerOrderIncomplete = 5;
    double secondsGainedPerCheckoutCustomer = 5;
    double secondsGainedPerQuickBonus = 0;
    double secondsGainedPerLeaveAngry = 0;

    static void bind(core::ClassBuilder<ActionsOvertimeEvent>& b);
};

}  // namespace atelier::game
