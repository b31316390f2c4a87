#pragma once

#include "game/tasks/DialogTask.hpp"

namespace atelier::game {

// The credits dialog (`isFinal` handed on), shown on the level's interface layer; the task ends
// when it is gone, and skipping closes it.
class CreditsDialogTask : public DialogTask {
public:
    using DialogTask::DialogTask;
    core::Value start() override;
    void skip() override;
    static void bind(core::ClassBuilder<CreditsDialogTask>&) {}
};

}  // namespace atelier::game
