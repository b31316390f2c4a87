#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Sends the conscience figure `name` away, with its sound unless the story is being skipped;
// skipped, the figure goes at once. Lasts `duration` (1100 ms by default).
class RemoveConscienceTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    void skip() override;
    static void bind(core::ClassBuilder<RemoveConscienceTask>&) {}
};

}  // namespace atelier::game
