#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A copy of a node thrown from one node to another in a jump: `Init(from, to, text)` takes the
// picture of the first (and a text), `setJumpOffset` lifts the arc's top, `onBegin()` sets it
// flying. It lands after `flightMs`, runs the `onEnd` the caller set on it, and is removed.
class FloaterThrowCopy : public Sprite {
public:
    using Sprite::Sprite;

    double flightMs = 600;

    void Init(GameNode* from, GameNode* to, const std::string& text);
    void setJumpOffset(const Point& offset) { jump_ = offset; }
    void onBegin();
    bool flying() const { return flying_; }

    void tick(double dt) override;
    static void bind(core::ClassBuilder<FloaterThrowCopy>& b);

private:
    void land();

    core::ObjectRef from_;
    core::ObjectRef to_;
    std::string text_;
    Point start_;
    Point jump_;
    double elapsed_ = 0;
    bool flying_ = false;
};

}  // namespace atelier::host
