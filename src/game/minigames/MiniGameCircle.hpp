#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The circle: a handle dragged clockwise along a ring. The handle follows the pointer round the
// ring; only clockwise turns count, and the step is done on the tick after the turned angle
// passes 320 degrees.
class MiniGameCircle : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void onTick(double dt) override;
    void setItemVisible(bool visible) override;
    core::Value getCompletePosition() override;
    const char* kind() const override { return "circle"; }

    void OnButtonMouseLeftDown(host::GameNode& node, double x, double y, bool flag);
    void OnButtonMouseLeftUp(host::GameNode& node, double x, double y, bool flag);
    static bool IsMovingClockwise(double oldX, double oldY, double newX, double newY);

    static constexpr double kRadius = 250;
    double angle = 0;     // turned so far, in radians
    double goalAngle = 0;  // set at init: 320 degrees
    bool holding = false;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameCircle>& b);

private:
    host::Point previous_;
};

// The unit vector of (x, y), and the angle in radians between two vectors (0 when equal).
host::Point NormalizeVector(double x, double y);
double CalculateAngleBetweenVectors(double x1, double y1, double x2, double y2);
// The two as globals, for data.
void defineCircleHelpers(core::Runtime& rt);

}  // namespace atelier::game
