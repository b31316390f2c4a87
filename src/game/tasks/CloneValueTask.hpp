#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Copies the field named `value` of the node named `target` onto the actor; ends at once.
class CloneValueTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<CloneValueTask>&) {}
};

}  // namespace atelier::game
