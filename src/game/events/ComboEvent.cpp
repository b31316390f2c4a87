/*
 * Compares the value of one trigger type with a wanted number and turns the result into passed or
 * failed steps. init refuses a wanted value that is no number, which is why matches can
 * dereference it unchecked.
 */
#include "game/events/ComboEvent.hpp"

#include "game/events/eventNames.hpp"
#include "game/events/eventRules.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void ComboEvent::init(const core::TablePtr& desc) {
    requireTriggerType(*this, n::triggerTypePass, triggerTypePass);
    if (!optionalValuePass.isNil() && !numberOf(optionalValuePass)) {
        throw core::Error(className().str() + ": optionalValuePass must be a number, got " + optionalValuePass.describe());
    }
    // In this mode triggers can only fail steps, so the ones left over need to pass by default.
    if (failOnOther) defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
}

bool ComboEvent::matches(const Value& value) const {
    if (optionalValuePass.isNil()) return true;
    const std::optional<double> v = numberOf(value);
    // A value that is no number is a mismatch, which fails a step under failOnOther.
    if (!v) return false;
    const double wanted = *numberOf(optionalValuePass);
    // With 3 wanted and acceptBigger set, 3 and 5 match but 2 does not.
    return *v == wanted || (acceptBigger && *v > wanted) || (acceptSmaller && *v < wanted);
}

void ComboEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!sameType(type, triggerTypePass)) return;
    const bool match = matches(value);
    if (!failOnOther && match) passStep(1);
    if (failOnOther && !match) failStep(1);
}

void ComboEvent::bind(core::ClassBuilder<ComboEvent>& b) {
    using T = ComboEvent;
    b.field<&T::triggerTypePass>(n::triggerTypePass);
    b.field<&T::optionalValuePass>(n::optionalValuePass);
    b.field<&T::acceptBigger>(n::acceptBigger);
    b.field<&T::acceptSmaller>(n::acceptSmaller);
    b.field<&T::failOnOther>(n::failOnOther);
    b.method<&T::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
