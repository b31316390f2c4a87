#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Starts the actor looping `sound` at `volume` (default 1); ends at once. The loop lasts until a
// StopLoopSoundTask on the actor, the end of the shift, or, for a loop a story started and left
// running, the end of that story.
class LoopSoundTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<LoopSoundTask>&) {}
};

}  // namespace atelier::game
