/*
 * Writes nil to the actor's `overriddenWalkSpeed` and answers false; without an actor nothing is
 * written.
 */
#include "game/tasks/ResetAnimationWalkSpeedTask.hpp"

#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value ResetAnimationWalkSpeedTask::start() {
    if (core::Object* target = actor()) target->set(n::overriddenWalkSpeed, core::Value());
    return core::Value(false);
}

}  // namespace atelier::game
