/*
 * Works out a value for one appearance layer, hands it to the actor and answers false.
 */
#include "game/tasks/SetAppearanceTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

core::Value SetAppearanceTask::start() {
    Value value = get(n::appearanceValue);
    if (value.isNil()) value = Value("");
    if (const Value selection = get(n::selectionId); !selection.isNil()) {
        const Value chosen = core::askIfBound(runtime().global(n::player), n::getUpgradeSelection, {selection});
        // An empty or non-string choice doesn't count, so `appearanceValue`, or the empty string
        // in its absence, stays in force.
        if (chosen.isString() && !chosen.asString().empty()) value = chosen;
    }
    core::callIfBound(actor(), n::setAppearance, {get(n::appearanceId), value, get(n::required).truthy()});
    return Value(false);
}

}  // namespace atelier::game
