#pragma once

#include "host/tasks/Task.hpp"

namespace atelier::host {

// Plays `animation` on the actor: `frameTime` ms a frame (0: the animation's own rate),
// `cycles` runs (absent: one; -1 or 0 loops and the task ends at once), mirrored when
// `flipHorizontal` is true. With a `duration` the task lasts exactly that; otherwise it lasts
// the runs, as long as the actor says one run takes. The actor keeps the animation afterwards.
class PlayAnimationTask : public Task {
public:
    using Task::Task;
    core::Value start() override;
    static void bind(core::ClassBuilder<PlayAnimationTask>&) {}
};

}  // namespace atelier::host
