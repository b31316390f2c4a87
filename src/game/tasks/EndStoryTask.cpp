/*
 * Tells the current level to end the story, then returns `waitAnswer()` whether or not there was a
 * level to tell.
 */
#include "game/tasks/EndStoryTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value EndStoryTask::start() {
    if (host::Level* level = host::Level::current(runtime())) {
        core::callIfBound(level, n::endStory, {settingOn(n::barsAnimated), skipped(), get(n::emptyCutscene).truthy()});
    }
    return waitAnswer();
}

}  // namespace atelier::game
