/*
 * Plays one sample on the actor, or records the sound in the log service when the actor is not a
 * SpriteExt. start() does all the work and returns false.
 */
#include "game/tasks/PlaySoundTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/Log.hpp"
#include "host/nodes/SpriteExt.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value PlaySoundTask::start() {
    const core::Value sound = get(n::sound);
    if (!sound.isString() || sound.asString().empty()) {
        runtime().assertion(false, "Need to add sound");
        return core::Value(false);
    }
    // This comes after the check of `sound`, so a task without a sound is reported even during a
    // skip.
    if (system() && system()->skipping()) return core::Value(false);
    // A volume that is not a number becomes 1.
    const core::TablePtr sample = core::Table::of({{n::sound, sound}, {n::volume, get(n::volume).isNumber() ? get(n::volume) : core::Value(1)}});
    if (auto* node = dynamic_cast<host::SpriteExt*>(actor())) {
        node->playSample(sample);
    } else {
        // Without a node to play on, the sound plays as the interface's.
        runtime().service<host::Log>().record("sound", sound.asString(), core::numberToString(sample->get(n::volume).asNumber(1)));
    }
    return core::Value(false);
}

}  // namespace atelier::game
