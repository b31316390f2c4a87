/*
 * Hands the level's `setMusicAndMood` the task's `music` if that is a string, or else the level's
 * own. Without a current level it does nothing; start() returns false in both cases.
 */
#include "game/tasks/PlayMusicTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value PlayMusicTask::start() {
    host::Level* level = host::Level::current(runtime());
    if (!level) return core::Value(false);
    const core::Value music = get(n::music).isString() ? get(n::music) : level->get(n::music);
    core::callIfBound(level, n::setMusicAndMood, {core::Table::of({{n::music, music}, {n::quickFade, get(n::quickFade).truthy()}})});
    return core::Value(false);
}

}  // namespace atelier::game
