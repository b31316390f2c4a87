#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class Dialog;
}

namespace atelier::game {

// What the tasks that open a dialog and wait for it share: the task ends once its dialog is gone.
// A plain dialog standing in for one not built yet shows the click prompt and closes on a click.
class DialogTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    bool update(double dt) override;
    bool click() override;
    void finish() override;
    host::Dialog* dialog() const;
    static void bind(core::ClassBuilder<DialogTask>& b);

protected:
    // Makes the dialog of `id`; nil when it cannot be made.
    host::Dialog* make(const core::Str& id);
    // Shows it (under `parent`, the level's interface layer when given) and its prompt when plain.
    void open(host::Dialog& dialog, bool underInterface);

private:
    core::ObjectRef dialog_;
};

}  // namespace atelier::game
