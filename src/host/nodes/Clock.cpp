/*
 * Keeps a time between 0 and an end time and turns a pointer node to match it. While running, each
 * tick moves the time, clamps it and sets the pointer's rotation from the fraction run. Setting
 * the time by hand turns the pointer too, even when the clock is stopped.
 */
#include "host/nodes/Clock.hpp"

#include <algorithm>

namespace atelier::host {

double Clock::fraction() const {
    if (endTime_ <= 0) return 0;
    const double f = std::clamp(time_ / endTime_, 0.0, 1.0);
    // With endTime_ 2000 and time_ 500 this gives 0.25, or 0.75 when reversed.
    return reversed_ ? 1 - f : f;
}

void Clock::turnPointer() {
    if (auto* p = pointer_.as<GameNode>()) p->setRotation(360 * fraction());
}

void Clock::tick(double dt) {
    if (!running_) return;
    // std::clamp needs its upper bound at or above the lower one, hence the max for a negative
    // endTime_.
    time_ = std::clamp(reversed_ ? time_ - dt : time_ + dt, 0.0, std::max(0.0, endTime_));
    turnPointer();
}

void Clock::setTime(double ms) {
    time_ = ms;
    turnPointer();
}

void Clock::incReverseFraction(double f) { setTime(std::clamp(time_ + f * endTime_, 0.0, std::max(0.0, endTime_))); }

void Clock::setPointer(const core::Value& nodeOrName) {
    if (auto* node = nodeOrName.as<GameNode>()) {
        pointer_ = node->ref();
    } else if (nodeOrName.isString()) {
        GameNode* found = getChild(nodeOrName.asStr());
        pointer_ = found ? found->ref() : core::ObjectRef();
    }
}

void Clock::bind(core::ClassBuilder<Clock>& b) {
    b.property<&Clock::time, &Clock::setTime>("time");
    b.field<&Clock::endTime_>("endTime");
    b.field<&Clock::reversed_>("reversed");
    b.field<&Clock::running_>("running");
    b.getter<&Clock::fraction>("fraction");
    b.getter<&Clock::fraction>("pointerFraction");
    b.method<&Clock::incReverseFraction>("incReverseFraction");
    b.property<&Clock::pointer, &Clock::setPointer>("pointer");
}

}  // namespace atelier::host
