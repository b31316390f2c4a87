#include "host/tasks/ActorView.hpp"

#include "core/protocol.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

Point ActorView::position() const {
    return {object_.get(n::x).asNumber(0), object_.get(n::y).asNumber(0)};
}

void ActorView::moveTo(Point p) {
    object_.set(n::x, p.x);
    object_.set(n::y, p.y);
}

double ActorView::walkSpeed(const core::Value& forThisWalk) const {
    for (const core::Value& v : {forThisWalk, object_.get(n::overriddenWalkSpeed), object_.get(n::walkSpeed)}) {
        if (v.isNumber() && v.asNumber() > 0) return v.asNumber();
    }
    return kDefaultWalkSpeed;
}

core::Value ActorView::walkAnimation(const core::Value& forThisWalk) const {
    if (forThisWalk.isString() && !forThisWalk.asStr().empty()) return forThisWalk;
    const core::Value own = object_.get(n::walkAnimation);
    if (own.isString() && !own.asStr().empty()) return own;
    return n::walk;
}

void ActorView::playAnimation(const core::Value& name, double cycles, double frameTime) {
    core::callIfBound(&object_, n::playAnimation, {name, cycles, frameTime});
}

void ActorView::playDefaultAnimation() { core::callIfBound(&object_, n::playDefaultAnimation); }

void ActorView::face(const core::Value& direction) {
    if (direction.isString() && !direction.asStr().empty()) object_.set(n::direction, direction);
}

void ActorView::setFlipped(bool flipped) { object_.set(n::flipHorizontal, flipped); }

void ActorView::setAlpha(double alpha) { object_.set(n::alpha, alpha); }

std::optional<double> ActorView::animationDuration(const core::Value& name, double frameTime) const {
    const core::Value ms = core::askIfBound(&object_, n::getAnimationDuration, {name, frameTime});
    if (!ms.isNumber() || ms.asNumber() < 0) return std::nullopt;
    return ms.asNumber();
}

}  // namespace atelier::host
