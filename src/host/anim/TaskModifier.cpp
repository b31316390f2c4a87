#include "host/anim/TaskModifier.hpp"

#include "host/anim/AnimationEngine.hpp"

namespace atelier::host {

std::optional<double> TaskModifier::runOwn(double dt, double at) {
    if (!started_) {
        started_ = true;
        engine().setNow(at);
        running_ = engine().startTask(desc_);
        if (!running_) return dt;
    }
    // The task runner's phase comes before the animations', so a task seen ended ended before.
    if (!running_ || !running_()) return dt;
    return std::nullopt;
}

}  // namespace atelier::host
