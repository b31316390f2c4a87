#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Clears the override of the actor's walking speed; ends at once.
class ResetAnimationWalkSpeedTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<ResetAnimationWalkSpeedTask>&) {}
};

}  // namespace atelier::game
