#pragma once

#include "game/tasks/DialogTask.hpp"

namespace atelier::game {

// The level-done dialog, set to close on Continue; the task ends when it is gone and is not
// passed over by a skip.
class LevelDoneDialogTask : public DialogTask {
public:
    using DialogTask::DialogTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    static void bind(core::ClassBuilder<LevelDoneDialogTask>&) {}
};

}  // namespace atelier::game
