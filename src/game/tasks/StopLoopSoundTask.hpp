#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Stops the actor's looping sound; ends at once.
class StopLoopSoundTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<StopLoopSoundTask>&) {}
};

}  // namespace atelier::game
