#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Shows or hides the actor by `visible` (absent counts as false); ends at once.
class VisibleTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<VisibleTask>&) {}
};

}  // namespace atelier::game
