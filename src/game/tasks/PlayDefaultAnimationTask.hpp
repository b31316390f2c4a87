#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// The actor plays its default animation; ends at once.
class PlayDefaultAnimationTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<PlayDefaultAnimationTask>&) {}
};

}  // namespace atelier::game
