#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Plays `sound` on the actor, the task's settings (`volume`, ...) describing the sample; nothing is
// played while a story is being skipped. Ends at once.
class PlaySoundTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<PlaySoundTask>&) {}
};

}  // namespace atelier::game
