#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The rub: the pointer rubbed over a disc. Each reported move inside the disc adds its squared
// length, so quick strokes fill it sooner than slow ones; the step is done when the sum reaches
// `lenght` squared. By default only moves with the pointer held down count.
class MiniGameRub : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void setItemVisible(bool visible) override;
    const char* kind() const override { return "rub"; }

    void onCircleMouseMoved(host::GameNode& node, double x, double y, bool flag);
    void onCircleMouseLeftDown(host::GameNode& node, double x, double y, bool flag);
    void onCircleMouseLeftUp(host::GameNode& node, double x, double y, bool flag);
    double calculateProgress(double x, double y) const;
    bool insideCircle(double x, double y) const;

    double progress = 0;
    double goal = 500 * 500;
    double radius = 0;
    bool needHoldMouse = true;
    bool pressed = false;
    static constexpr double kFillScale = 2.2;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameRub>& b);

protected:
    host::GameNode* inputNode() const override;

private:
    std::optional<host::Point> previous_;
};

}  // namespace atelier::game
