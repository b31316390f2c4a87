/*
 * Asks the actor to drop the layer `appearanceId` names and answers false; a missing id is passed
 * on as an empty string.
 */
#include "game/tasks/RemoveAppearanceTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value RemoveAppearanceTask::start() {
    const core::Value layer = get(n::appearanceId);
    core::callIfBound(actor(), n::removeAppearance, {layer.isNil() ? core::Value("") : layer});
    return core::Value(false);
}

}  // namespace atelier::game
