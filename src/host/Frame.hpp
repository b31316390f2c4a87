#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class GameNode;

// The one place where a frame of the engine happens. `tick(ms)` runs, in this order: the input
// events; the level's timed triggers; the task runner; the animations; `onTick` of every node
// in the stage (dialogs included) that is not obsolete, depth first; the removal of the nodes
// marked obsolete, after which references to them read as nil. Time moves only here.
class Frame {
public:
    enum class Phase { Idle, Input, Triggers, Tasks, Animations, Ticks, Removal };
    using Hook = std::function<void(double dt)>;

    explicit Frame(core::Runtime& rt);

    // The level fills the trigger slot. The task slot runs the global `taskSystem` unless a
    // hook is set in its place.
    void setHook(Phase phase, Hook hook);
    void tick(double ms);

    // Engine time in ms: while the animations run, the time of the step being run.
    double now() const;
    Phase phase() const { return phase_; }

private:
    void tickNodes(double dt);

    core::Runtime& rt_;
    // The nodes ticked in the last frame and the node tree's version they were gathered at:
    // while the tree stays as it was, the next frame ticks the same nodes in the same order.
    // Each with its class's tick, called directly (null when the class has none).
    struct Ticked {
        core::ObjectRef ref;
        void (*tick)(GameNode*, double);
    };
    std::vector<Ticked> ticked_;
    std::uint64_t tickedVersion_ = 0;
    bool tickedKnown_ = false;
    Hook triggers_;
    Hook tasks_;
    double time_ = 0;
    Phase phase_ = Phase::Idle;
};

}  // namespace atelier::host
