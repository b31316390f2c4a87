/*
 * Fails one step for a checkout whose value is above 1, however large the combo.
 */
#include "game/events/DontMakeAnyCheckoutCombosEvent.hpp"

#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

// No trigger passes a step here, so undecided ones have to pass by default.
void DontMakeAnyCheckoutCombosEvent::init(const core::TablePtr& desc) { defaultUndecidedSteps(desc, host::UndecidedSteps::Pass); }

void DontMakeAnyCheckoutCombosEvent::onEventTrigger(const Value& type, const Value& value) {
    // A value that is no number reads as 0 and fails nothing.
    if (type.isString() && type.asStr() == n::CheckoutCustomer && value.asNumber(0) > 1) failStep(1);
}

void DontMakeAnyCheckoutCombosEvent::bind(core::ClassBuilder<DontMakeAnyCheckoutCombosEvent>& b) {
    b.method<&DontMakeAnyCheckoutCombosEvent::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
