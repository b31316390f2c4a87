#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// The hold button: done once it has been held down longer than `holdTime`. A round meter fills
// while it is held and drains at the same speed when let go part way; a meter nearly full when
// let go stays, and the next press finishes it.
class MiniGameHold : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void onTick(double dt) override;
    void setItemVisible(bool visible) override;
    core::Value getCompletePosition() override;
    const char* kind() const override { return "hold"; }

    void setProgress(double fraction);
    void onHoldButtonMouseLeftDown(host::GameNode& node, double x, double y, bool flag);
    void onHoldButtonMouseLeftUp(host::GameNode& node, double x, double y, bool flag);
    void onHoldButtonMouseOut(host::GameNode& node, double x, double y, bool flag);
    void stopHold();

    double holdTime = 600;
    double heldTime = 0;
    double fraction = 0;
    bool holding = false;
    core::Value sound;
    core::Value holdSound;

    static constexpr double kArc = 4;  // radians the full meter spans
    static constexpr double kRadius = 360;
    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameHold>& b);

    // Its nodes, kept by reference: the minigame may move some of them in front of its border.
    enum class Part : std::uint8_t { Picture, Socket, Fill, Backdrop, Button };
    core::ObjectRef part(Part p) const;

protected:
    host::GameNode* inputNode() const override;

private:
    void initializeClipImage(const core::TablePtr& item);
    std::vector<core::ObjectRef> parts_;
    double arcPiece_ = kArc / 100;
};

}  // namespace atelier::game
