#pragma once

#include "host/tasks/Task.hpp"
#include "host/tasks/Walker.hpp"

namespace atelier::host {

// Walks the actor in a straight line to `target` ({x, y} or an object) and ends on arrival.
// Settings: `animation` (the walk animation, else the actor's own), `newAnimationWalkSpeed`
// (the speed of this walk), `playDefaultOnFinish`, `directionOnFinish`. A skipped walk puts the
// actor on the target; a cancelled one leaves it where it stands. `ignoreBlocking` changes
// nothing, as nothing blocks a walk here.
class WalkToTask : public Task {
public:
    using Task::Task;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    bool arrived() const { return arrived_; }
    static void bind(core::ClassBuilder<WalkToTask>&) {}

private:
    void onArrival();

    Walker walker_;
    bool arrived_ = false;
};

}  // namespace atelier::host
