/*
 * Supplies the default duration and the answer to `start` for the story-mode tasks.
 */
#include "game/tasks/StoryModeTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

void StoryModeTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    // A `storyBarsDuration` that is no number gives 0.
    if (!hasDurationSetting()) setDuration(runtime().global(n::storyBarsDuration).asNumber(0));
}

core::Value StoryModeTask::waitAnswer() const { return get(n::wait); }

}  // namespace atelier::game
