#pragma once

#include "core/Bind.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// The base of a timed button's timer displays: it knows the button it currently shows
// (`target`, none until a timer starts) and ignores the progress; displays override what they show.
class TimerVisualisation : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    virtual void startTimer(const core::Value& button);
    virtual void stopTimer();
    virtual void updateProgress(double totalFraction, double overallStepFraction, int step, double stepProgress);
    // Whether the display takes clicks for its button; not the node's own clickable flag.
    virtual void setClickable(bool flag);

    static void bind(core::ClassBuilder<TimerVisualisation>& b);

    core::Value target;
};

}  // namespace atelier::game
