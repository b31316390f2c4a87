/*
 * Flies a sprite along an arc from one node to another, then reports the landing and marks itself
 * for removal. Init sets the picture and the place, onBegin fixes the start and sets it flying,
 * and tick moves it until land ends the flight. Init needs a parent already set to place the copy
 * over its source.
 */
#include "host/nodes/FloaterThrowCopy.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"

namespace atelier::host {

void FloaterThrowCopy::Init(GameNode* from, GameNode* to, const std::string& text) {
    from_ = from ? from->ref() : core::ObjectRef();
    to_ = to ? to->ref() : core::ObjectRef();
    text_ = text;
    if (auto* picture = dynamic_cast<Sprite*>(from)) setImage(picture->image());
    if (from && parent()) setPosition(parent()->toLocal(from->toGlobal({0, 0})));
}

void FloaterThrowCopy::onBegin() {
    start_ = position();
    elapsed_ = 0;
    flying_ = true;
}

void FloaterThrowCopy::tick(double dt) {
    Sprite::tick(dt);
    if (!flying_) return;
    elapsed_ += dt;
    const double t = std::min(1.0, elapsed_ / flightMs);
    Point end = start_;
    // The target is looked up on every tick, so a moving one is followed; once it is gone, the end
    // falls back to the start.
    if (auto* target = to_.as<GameNode>(); target && parent()) end = parent()->toLocal(target->toGlobal({0, 0}));
    // A parabola through the start, the lifted middle and the end.
    const double lift = 4 * t * (1 - t);
    // lift is 0 at t = 0, 1 at t = 0.5 and 0 at t = 1, so the jump bends the path without moving
    // either end.
    setPosition({start_.x + (end.x - start_.x) * t - jump_.x * lift, start_.y + (end.y - start_.y) * t - jump_.y * lift * 0.25});
    if (t >= 1) land();
}

void FloaterThrowCopy::land() {
    // Cleared first, so later ticks return early and the landing runs once per flight.
    flying_ = false;
    runtime().service<Log>().record("floater", "throwCopy", text_);
    const core::Value end = rawget(core::Str("onEnd"));
    if (end.isFunction()) runtime().call(end, {core::Value(this)});
    setObsolete(true);
}

namespace {

core::Values initFromArgs(FloaterThrowCopy& f, const core::Values& a) {
    const core::Value text = core::arg(a, 2);
    f.Init(dynamic_cast<GameNode*>(core::arg(a, 0).asObject()), dynamic_cast<GameNode*>(core::arg(a, 1).asObject()),
           text.isString() ? text.asString() : std::string());
    return {};
}

}  // namespace

void FloaterThrowCopy::bind(core::ClassBuilder<FloaterThrowCopy>& b) {
    b.rawMethod<&initFromArgs>("Init");
    b.method<&FloaterThrowCopy::setJumpOffset>("setJumpOffset");
    b.method<&FloaterThrowCopy::onBegin>("onBegin");
    b.field<&FloaterThrowCopy::flightMs>("flightMs");
    b.getter<&FloaterThrowCopy::flying>("flying");
}

}  // namespace atelier::host
