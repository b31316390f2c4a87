/*
 * Passes one step for each trigger that a customer group leaves, whatever its value, and fails
 * none itself.
 */
#include "game/events/EndlessLevelEvent.hpp"

#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void EndlessLevelEvent::onEventTrigger(const Value& type, const Value& /*value*/) {
    if (type.isString() && type.asStr() == n::CustomerGroupLeave) passStep(1);
}

void EndlessLevelEvent::bind(core::ClassBuilder<EndlessLevelEvent>& b) { b.method<&EndlessLevelEvent::onEventTrigger>("onEventTrigger"); }

}  // namespace atelier::game
