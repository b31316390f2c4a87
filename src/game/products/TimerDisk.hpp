#pragma once

#include "game/products/TimerVisualisation.hpp"

namespace atelier::game {

// A timer display as a dial (the shared `coffee_timer` blueprint, held as `timer`): shown while
// its button's timer runs, its pointer at the overall step fraction, so its green zone covers
// the available step. A click on the dial goes to the disk, and from there to the button.
class TimerDisk : public TimerVisualisation {
public:
    using TimerVisualisation::TimerVisualisation;

    void init(const core::TablePtr& setup) override;
    void startTimer(const core::Value& button) override;
    // Only hides the disk: the target stays.
    void stopTimer() override;
    void updateProgress(double totalFraction, double overallStepFraction, int step, double stepProgress) override;
    void setClickable(bool flag) override;
    // The target's answer to the click, false without a target.
    core::Value onClick() override;

    static void bind(core::ClassBuilder<TimerDisk>& b);

    core::Value timer;
};

}  // namespace atelier::game
