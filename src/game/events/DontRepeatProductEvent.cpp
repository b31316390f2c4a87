/*
 * Compares each added product with the one before it, which previousProduct holds between
 * triggers.
 */
#include "game/events/DontRepeatProductEvent.hpp"

#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void DontRepeatProductEvent::init(const core::TablePtr& desc) { defaultUndecidedSteps(desc, host::UndecidedSteps::Pass); }

void DontRepeatProductEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!type.isString() || type.asStr() != n::AddProduct) return;
    // Nil means that no product has been added yet.
    if (!previousProduct.isNil() && value == previousProduct) failStep(1);
    // Stored after the comparison, and after a failure too: A, A, A fails two steps, A, B, A none.
    previousProduct = value;
}

void DontRepeatProductEvent::bind(core::ClassBuilder<DontRepeatProductEvent>& b) {
    using T = DontRepeatProductEvent;
    b.field<&T::previousProduct>(n::previousProduct);
    b.method<&T::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
