/*
 * Writes a speed from the description to the actor's `overriddenWalkSpeed`.
 */
#include "game/tasks/SetAnimationWalkSpeedTask.hpp"

#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value SetAnimationWalkSpeedTask::start() {
    core::Value speed = get(n::newAnimationWalkSpeed);
    if (speed.isNil()) speed = get(n::overrideWalkSpeed);
    // With neither key given the speed is nil, which clears the override.
    if (core::Object* target = actor()) target->set(n::overriddenWalkSpeed, speed);
    return core::Value(false);
}

}  // namespace atelier::game
