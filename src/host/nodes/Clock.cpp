#include "host/nodes/Clock.hpp"

#include <algorithm>

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

double Clock::fraction() const {
    if (endTime_ <= 0) return 0;
    const double f = std::clamp(time_ / endTime_, 0.0, 1.0);
    return reversed_ ? 1 - f : f;
}

void Clock::turnPointer() {
    if (auto* p = pointer_.as<GameNode>()) p->setRotation(360 * fraction());
}

void Clock::tick(double dt) {
    if (!running_) return;
    time_ = std::clamp(reversed_ ? time_ - dt : time_ + dt, 0.0, std::max(0.0, endTime_));
    turnPointer();
}

void Clock::bind(core::ClassBuilder<Clock>& b) {
    using core::Value;
    b.property(nn::time, [](const Clock& c) { return c.time_; },
               [](Clock& c, const Value& v) {
                   c.time_ = v.asNumber(0);
                   c.turnPointer();
               });
    b.field(nn::endTime, &Clock::endTime_);
    b.field(nn::reversed, &Clock::reversed_);
    b.field(nn::running, &Clock::running_);
    b.getter(nn::fraction, [](const Clock& c) { return c.fraction(); });
    b.property(nn::pointer, [](const Clock& c) { return Value(c.pointer_.as<GameNode>()); },
               [](Clock& c, const Value& v) {
                   if (auto* node = v.as<GameNode>()) {
                       c.pointer_ = node->ref();
                   } else if (v.isString()) {
                       GameNode* found = c.getChild(v.asStr());
                       c.pointer_ = found ? found->ref() : core::ObjectRef();
                   }
               });
}

}  // namespace atelier::host
