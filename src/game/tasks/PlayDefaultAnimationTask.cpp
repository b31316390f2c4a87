/*
 * Calls `playDefaultAnimation` on the actor and returns false, so there is nothing to wait for.
 */
#include "game/tasks/PlayDefaultAnimationTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value PlayDefaultAnimationTask::start() {
    core::callIfBound(actor(), n::playDefaultAnimation);
    return core::Value(false);
}

}  // namespace atelier::game
