#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Switches the level's music to `music` (default the level's own) with `quickFade`; ends at once.
class PlayMusicTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<PlayMusicTask>&) {}
};

}  // namespace atelier::game
