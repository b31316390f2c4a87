/*
 * Makes the credits, hands them the final flag before they are shown, and leaves the waiting to
 * the inherited `update`.
 */
#include "game/tasks/CreditsDialogTask.hpp"

#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value CreditsDialogTask::start() {
    host::Dialog* credits = make(n::credits);
    if (!credits) return core::Value(false);
    // A missing `isFinal` is passed on as false.
    credits->set(n::isFinal, get(n::isFinal).truthy());
    open(*credits, true);
    return core::Value(true);
}

void CreditsDialogTask::skip() { closeStoryDialog(runtime(), dialog()); }

}  // namespace atelier::game
