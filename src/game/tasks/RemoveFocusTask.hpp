#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Hides the level's focus layer; skipped, it goes at once.
class RemoveFocusTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    void skip() override;
    static void bind(core::ClassBuilder<RemoveFocusTask>&) {}
};

}  // namespace atelier::game
