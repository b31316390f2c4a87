/*
 * Checks the sound name, asks the actor to loop it and notes the loop with the game's task system,
 * all within `start`.
 */
#include "game/tasks/LoopSoundTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value LoopSoundTask::start() {
    const core::Value sound = get(n::sound);
    if (!sound.isString() || sound.asString().empty()) {
        runtime().assertion(false, "Need to add sound");
        return core::Value(false);
    }
    const core::Value volume = get(n::volume).isNumber() ? get(n::volume) : core::Value(1);
    // The loop is noted only when this call reports success, so a refused one leaves nothing to
    // stop later.
    if (core::callIfBound(actor(), n::loopSample, {core::Table::list({sound, volume})})) {
        if (auto* tasks = dynamic_cast<TaskSystem*>(system())) tasks->noteLoop(*this);
    }
    return core::Value(false);
}

}  // namespace atelier::game
