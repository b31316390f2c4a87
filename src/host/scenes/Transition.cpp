/*
 * Drives a cover's alpha up and then down from its own ticks, and tells the scene manager when the
 * screen is covered and when the fade is over.
 */
#include "host/scenes/Transition.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::host {

void Transition::onTick(double dt) {
    GameNode::onTick(dt);
    elapsed_ += dt;
    const double span = std::max(time, 0.0);
    if (!covered_) {
        setAlpha(span > 0 ? std::min(1.0, elapsed_ / span) : 1);
        if (elapsed_ >= span) {
            // Set before the report, so a gotoScene made during that call enters at once instead
            // of waiting for a cover that has already been reported.
            covered_ = true;
            runtime().service<Scenes>().transitionCovered(*this);
        }
        return;
    }
    // With a time of 500, alpha is 0.5 at 750 ms and 0 at 1000 ms, where the transition ends.
    setAlpha(span > 0 ? std::max(0.0, 1 - (elapsed_ - span) / span) : 0);
    if (elapsed_ >= 2 * span) runtime().service<Scenes>().transitionEnded(*this);
}

void Transition::bind(core::ClassBuilder<Transition>& b) {
    b.field<&Transition::time>("time");
    b.getter<&Transition::elapsed>("elapsed");
}

}  // namespace atelier::host
