/*
 * Passes a transition id to the script function `Brim.setTransition` and answers false. When that
 * path holds nothing callable, the choice is dropped without an error.
 */
#include "game/tasks/SetSceneTransitionTask.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value SetSceneTransitionTask::start() {
    core::Runtime& rt = runtime();
    const core::Value id = get(n::transitionId).isNil() ? core::Value(n::fadeBlackTransition) : get(n::transitionId);
    const core::Value choose = rt.path("Brim.setTransition");
    if (core::isCallable(choose)) rt.call(choose, {id});
    return core::Value(false);
}

}  // namespace atelier::game
