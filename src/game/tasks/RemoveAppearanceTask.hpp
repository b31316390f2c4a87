#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Clears one appearance layer of the actor (`appearanceId`, default ""); ends at once.
class RemoveAppearanceTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<RemoveAppearanceTask>&) {}
};

}  // namespace atelier::game
