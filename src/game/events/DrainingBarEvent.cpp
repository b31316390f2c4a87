/*
 * Connects the bar to the event's progress and steps.
 */
#include "game/events/DrainingBarEvent.hpp"

namespace atelier::game {

void DrainingBarEvent::init(const core::TablePtr& desc) {
    defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
    bar_.setDepth(secondsToLose);
    setProgress(bar_.fraction());
}

void DrainingBarEvent::UpdateProgress(double seconds, double dt) {
    const int failed = bar_.advance(seconds, dt);
    // Progress is set before steps fail, so whatever failStep sets off sees the new level.
    setProgress(bar_.fraction());
    if (failed > 0) failStep(failed);
}

}  // namespace atelier::game
