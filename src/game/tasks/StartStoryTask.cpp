/*
 * Calls `startStory` on the current level, if there is one, and answers `wait`. Either flag counts
 * as on when left out.
 */
#include "game/tasks/StartStoryTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value StartStoryTask::start() {
    if (host::Level* level = host::Level::current(runtime())) {
        core::callIfBound(level, n::startStory, {settingOn(n::barsAnimated), settingOn(n::showBars)});
    }
    return waitAnswer();
}

}  // namespace atelier::game
