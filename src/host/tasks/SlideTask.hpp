#pragma once

#include "host/tasks/Task.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {

// Brings the actor to story slot `slotId` over `slideDurationMs` (0: at once), from
// `startOffset` to `endOffset` relative to the slot; `alphaFade` "fadeOut" (or "fadeIn")
// fades the actor on the way. The slot positions are the task system's `storySlots`.
class SlideTask : public Task {
public:
    using Task::Task;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    static void bind(core::ClassBuilder<SlideTask>&) {}

private:
    void place(double f);

    Point from_;
    Point to_;
    double alphaFrom_ = 1;
    double alphaTo_ = 1;
    bool fades_ = false;
    bool sliding_ = false;
};

}  // namespace atelier::host
