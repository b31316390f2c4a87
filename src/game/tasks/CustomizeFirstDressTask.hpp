#pragma once

#include "game/tasks/DialogTask.hpp"

namespace atelier::game {

// The dialog in which the player chooses the heroine's first dress; the task ends when it
// closes. Started during a skip, it opens nothing.
class CustomizeFirstDressTask : public DialogTask {
public:
    using DialogTask::DialogTask;
    core::Value start() override;
    bool update(double dt) override;
    static void bind(core::ClassBuilder<CustomizeFirstDressTask>&) {}
};

}  // namespace atelier::game
