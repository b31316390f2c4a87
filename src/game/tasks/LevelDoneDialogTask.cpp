/*
 * Opens the level-done dialog and leaves the waiting to the inherited `update`.
 */
#include "game/tasks/LevelDoneDialogTask.hpp"

#include "game/tasks/taskNames.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;

void LevelDoneDialogTask::init(const core::TablePtr& setup) {
    // The base `init` goes first so that the flag set next wins over a `skippable` in the setup.
    DialogTask::init(setup);
    set(n::skippable, false);
}

core::Value LevelDoneDialogTask::start() {
    host::Dialog* done = make(n::levelDone);
    if (!done) return core::Value(false);
    done->set(n::closeOnContinue, true);
    open(*done, false);
    return core::Value(true);
}

}  // namespace atelier::game
