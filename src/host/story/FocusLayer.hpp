#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// The level's focus layer: it dims the scene around one figure, which it follows. Stories set
// its `setTargetScale`, `setFollowOffset`, `setFollowTarget` (a figure's name) and
// `setCustomImage` fields and call `show(focusType, alpha)`, `showTargetInFront()`, `hide()`
// and `skip()`. Nothing is drawn; its state and the log show it.
class FocusLayer : public GameNode {
public:
    using GameNode::GameNode;

    void show(const core::Value& focusType, double alpha);
    void showTargetInFront() { targetInFront_ = true; }
    void hide();
    // Gone at once, as a skipped story leaves nothing behind.
    void skip();
    // The followed figure, when the level has one of that name.
    GameNode* target() const;
    void tick(double dt) override;

    static void bind(core::ClassBuilder<FocusLayer>& b);

private:
    double targetScale_ = 1;
    core::Value followOffset_;
    core::Value followTarget_;
    core::Value customImage_;
    core::Value focusType_;
    bool targetInFront_ = false;
};

}  // namespace atelier::host
