#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Overrides the actor's walking speed with `newAnimationWalkSpeed` (else `overrideWalkSpeed`).
class SetAnimationWalkSpeedTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<SetAnimationWalkSpeedTask>&) {}
};

}  // namespace atelier::game
