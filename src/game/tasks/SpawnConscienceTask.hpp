#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// A conscience figure `name` of `type` ("angel" by default) beside the actor (at its place plus
// `location`) or, without an actor, at `location`; its sound plays unless the story is being
// skipped. Lasts `duration` (1100 ms by default).
class SpawnConscienceTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    void skip() override;
    static void bind(core::ClassBuilder<SpawnConscienceTask>&) {}
};

}  // namespace atelier::game
