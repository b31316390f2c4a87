/*
 * Copies the task's `visible` onto its actor as a plain boolean; no actor, no effect.
 */
#include "game/tasks/VisibleTask.hpp"

#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value VisibleTask::start() {
    if (core::Object* target = actor()) target->set(n::visible, get(n::visible).truthy());
    return core::Value(false);
}

}  // namespace atelier::game
