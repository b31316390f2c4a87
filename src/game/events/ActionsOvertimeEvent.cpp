/*
 * Two sources move the bar: onEventTick takes away the time that has passed, and onEventTrigger
 * adds the gain set for a trigger's name. Both go through UpdateProgress, which shows the new
 * level and fails steps while the bar is empty.
 */
#include "game/events/ActionsOvertimeEvent.hpp"

#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

// The tick comes in ms and the bar moves in seconds, so a tick of 500 is a loss of 0.5. dt goes
// along to let the bar work out how much of the tick it stood empty.
void ActionsOvertimeEvent::onEventTick(double dt) { UpdateProgress(-dt / 1000, dt); }

void ActionsOvertimeEvent::onEventTrigger(const Value& type, const Value& /*value*/) {
    if (!type.isString()) return;
    const std::pair<const core::Str*, double> gains[] = {
        {&n::AddProduct, secondsGainedPerAddProduct},          {&n::Minigame, secondsGainedPerMinigame},
        {&n::CompleteOrder, secondsGainedPerOrderComplete},    {&n::IncompleteOrder, secondsGainedPerOrderIncomplete},
        {&n::CheckoutCustomer, secondsGainedPerCheckoutCustomer}, {&n::QuickBonus, secondsGainedPerQuickBonus},
        {&n::LeaveAngry, secondsGainedPerLeaveAngry},
    };
    for (const auto& [name, seconds] : gains) {
        // No time passes here, so dt stays 0: a negative gain that empties the bar fails one step
        // at once.
        if (type.asStr() == *name) UpdateProgress(seconds);
    }
}

void ActionsOvertimeEvent::bind(core::ClassBuilder<ActionsOvertimeEvent>& b) {
    using T = ActionsOvertimeEvent;
    bindBar(b);
    b.field<&T::secondsGainedPerAddProduct>("secondsGainedPerAddProduct");
    b.field<&T::secondsGainedPerMinigame>("secondsGainedPerMinigame");
    b.field<&T::secondsGainedPerOrderComplete>("secondsGainedPerOrderComplete");
    b.field<&T::secondsGainedPerOrderIncomplete>("secondsGainedPerOrderIncomplete");
    b.field<&T::secondsGainedPerCheckoutCustomer>("secondsGainedPerCheckoutCustomer");
    b.field<&T::secondsGainedPerQuickBonus>("secondsGainedPerQuickBonus");
    b.field<&T::secondsGainedPerLeaveAngry>("secondsGainedPerLeaveAngry");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
