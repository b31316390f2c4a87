#pragma once

#include "game/minigames/MiniGameElement.hpp"

namespace atelier::game {

// Drag and drop: a button carried onto a target. Dropped within the target's radius it stays
// there and the step is done; dropped elsewhere it flashes black and flies back, and cannot be
// picked up until it has arrived. While dragged it stays inside its owner.
class MiniGameDragAndDrop : public MiniGameElement {
public:
    using MiniGameElement::MiniGameElement;

    void setup(const core::Value& item) override;
    void setItemVisible(bool visible) override;
    core::Value getCompletePosition() override;
    const char* kind() const override { return "dragAndDrop"; }

    void onMouseLeftDown(host::GameNode& node, double x, double y, bool flag);
    void onMouseMoved(host::GameNode& node, double x, double y, bool flag);
    void onMouseLeftUp(host::GameNode& node, double x, double y, bool flag);
    void onEnded();
    bool buttonNearEndPos(const host::GameNode& button) const;

    double targetRadius = 100;
    host::Point returnTo;
    double returnDuration = 100;
    core::Value sound;
    bool dragged = false;

    static core::TablePtr blueprint(core::Runtime& rt);
    static void bind(core::ClassBuilder<MiniGameDragAndDrop>& b);

private:
    std::optional<host::Point> previous_;
};

}  // namespace atelier::game
