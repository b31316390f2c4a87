#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Chooses the transition of the next scene change, `transitionId` (default
// "fadeBlackTransition"); ends at once.
class SetSceneTransitionTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<SetSceneTransitionTask>&) {}
};

}  // namespace atelier::game
