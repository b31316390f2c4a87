/*
 * Holds a reference to one story dialog and polls it: derived tasks call `make` and then `open`
 * from their `start`, and `update` ends the task once the dialog is gone. A dialog standing in for
 * another is also closed from here, by `click` or `finish`.
 */
#include "game/tasks/DialogTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;

host::Dialog* DialogTask::dialog() const { return dialog_.as<host::Dialog>(); }

host::Dialog* DialogTask::make(const core::Str& id) {
    host::Dialog* made = makeStoryDialog(runtime(), id);
    // A failed make clears the reference too, so an earlier dialog is not waited for.
    dialog_ = made ? made->ref() : core::ObjectRef();
    return made;
}

void DialogTask::open(host::Dialog& dialog, bool underInterface) {
    host::Level* level = host::Level::current(runtime());
    host::levelLog(runtime(), "story", "dialog", dialog.dialogId().str() + (standsIn(dialog) ? " (plain)" : ""));
    showStoryDialog(runtime(), dialog, underInterface && level ? &level->guiLayer() : nullptr);
    if (standsIn(dialog)) core::callIfBound(level, n::showClickToContinue, {300});
}

bool DialogTask::update(double) { return dialogGone(dialog_); }

bool DialogTask::click() {
    host::Dialog* shown = dialog();
    // A click on any other dialog changes nothing here and returns false.
    if (!shown || !standsIn(*shown)) return false;
    core::callIfBound(host::Level::current(runtime()), n::hideClickToContinue);
    closeStoryDialog(runtime(), shown);
    return true;
}

void DialogTask::finish() {
    host::LuaTask::finish();
    if (host::Dialog* shown = dialog(); shown && standsIn(*shown)) {
        core::callIfBound(host::Level::current(runtime()), n::hideClickToContinue);
        closeStoryDialog(runtime(), shown);
    }
}

void DialogTask::bind(core::ClassBuilder<DialogTask>& b) { b.getter<&DialogTask::dialog>("dialog"); }

}  // namespace atelier::game
