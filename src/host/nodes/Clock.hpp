#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A dial whose `pointer` child turns with the time run: `time` counts up to `endTime` (down to
// 0 when `reversed`) while `running`; the pointer stands at 360 degrees times the fraction run.
class Clock : public Sprite {
public:
    using Sprite::Sprite;

    double fraction() const;
    double time() const { return time_; }
    void setTime(double ms);
    // Moves the time on by a share of the whole (calling a customer early skips time).
    void incReverseFraction(double f);
    GameNode* pointer() const { return pointer_.as<GameNode>(); }
    // A node, or the name of a child; anything else leaves the pointer as it is.
    void setPointer(const core::Value& nodeOrName);
    void tick(double dt) override;

    static void bind(core::ClassBuilder<Clock>& b);

private:
    void turnPointer();

    double time_ = 0;
    double endTime_ = 0;
    bool reversed_ = false;
    bool running_ = true;
    core::ObjectRef pointer_;
};

}  // namespace atelier::host
