#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {

// Calls `func(task, dt)` every tick until it answers true; with a `duration` it also ends
// when that has run.
class UpdateFuncTask : public LuaTask {
public:
    using LuaTask::LuaTask;
    bool update(double dt) override;
    static void bind(core::ClassBuilder<UpdateFuncTask>&) {}
};

}  // namespace atelier::host
