#pragma once

#include "game/events/DrainingBar.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// A bar that drains with time, full to empty in `secondsToLose`, and that the player's actions
// refill: seconds gained per product on the tray, minigame won, order completed or not, checkout,
// quick bonus and angry leave (each may be 0 or negative). An empty bar fails steps; the steps
// kept pass at the end.
class ActionsOvertimeEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventTick(double dt);
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    // Moves the bar by that many seconds over a tick of `dt` ms and shows it.
    void UpdateProgress(double seconds, double dt = 0);

    double secondsToLose = 20;
    double secondsGainedPerAddProduct = 5;
    double secondsGainedPerMinigame = 5;
    double secondsGainedPerOrderComplete = 5;
    double secondsGainedPerOrderIncomplete = 5;
    double secondsGainedPerCheckoutCustomer = 5;
    double secondsGainedPerQuickBonus = 0;
    double secondsGainedPerLeaveAngry = 0;

    static void bind(core::ClassBuilder<ActionsOvertimeEvent>& b);

private:
    DrainingBar bar_;
};

}  // namespace atelier::game
