#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

// Spawns the particle effect `effect` of `library` (default "particles/effects") under `parent`
// ("level" or none: the level's particle node; "topLayer"; a sprite name; a node) at `position`
// in level coordinates (default the parent's floater position). Ends at once, or with `wait`
// after its duration, or, with `wait` and no duration, when the effect has stopped playing.
// Nothing is spawned while a story is being skipped.
class ParticleTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    host::GameNode* effect() const;
    static void bind(core::ClassBuilder<ParticleTask>& b);

private:
    host::GameNode* parentNode() const;

    core::ObjectRef effect_;
};

}  // namespace atelier::game
