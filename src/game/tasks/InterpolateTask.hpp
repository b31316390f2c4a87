#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Tweens the actor's numeric field `interpolate` (default "alpha") from `startValue` (default 0;
// with `useStartValue` false, the field's current value) to `endValue` (default 1) over its
// duration, eased by `ease`; without a duration the end value is set at once. The field holds the
// end value when the task ends, skipped or not.
class InterpolateTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    static void bind(core::ClassBuilder<InterpolateTask>&) {}

private:
    core::Str field() const;
    double endValue() const;
    void write(double v);

    double from_ = 0;
    bool tweening_ = false;
};

}  // namespace atelier::game
