#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The range: a meter swings to and fro; a press while it stands in the green zone is the step.
// A press outside freezes the meter for a moment of blinking and counts nothing. The meter
// stands still while the level is paused.
class MiniGameRange : public MiniGameElement {
public:
    enum State : int { Decreasing = 1, Increasing = 2, Missed = 3 };

    using MiniGameElement::MiniGameElement;

    void init(const core::TablePtr& setup) override;
    void setup(const core::Value& item) override;
    void onTick(double dt) override;
    const char* kind() const override { return "range"; }

    void onRangeMouseLeftDown(host::GameNode& node, double x, double y, bool flag);
    void updateMeter(double dt);
    void onMiss();
    void onMissAnimationEnd();
    bool isMeterInsideRange() const;

    static constexpr double kSpeed = 0.1;  // degrees per ms
    static constexpr double kGreenLength = 55;
    static constexpr double kLow = 1;
    static constexpr double kHigh = 135;
    double greenStart = 0;
    double meter = 0;
    int state = Increasing;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameRange>& b);

private:
    void showMeter();
    int stateBeforeMiss_ = Increasing;
};

}  // namespace atelier::game
