/*
 * Seats a customer on a chair and frees the chair again, keeping the customer reference, both
 * flags and the customer's animation in step, and exposes this to scripts.
 */
#include "host/level/Chair.hpp"

namespace atelier::host {
void Chair::place(const core::Value& c) {
    auto* node = core::objectCast<GameNode>(c.asObject());
    // A value that is no node leaves the chair as it was.
    if (!node) return;
    customer_ = node->ref();
    reserved = true;
    occupied = true;
    node->setPosition(Point{x(), y()});
    if (sitAnimation.isString() && !sitAnimation.asString().empty()) {
        // Any node can be seated, but only a level object has animations to play.
        if (auto* o = core::objectCast<LevelObject>(node)) o->playAnimation(sitAnimation, -1, -1, {});
    }
}

void Chair::standUp() {
    // Comes before the reference is cleared, since it is read from there.
    if (auto* o = core::objectCast<LevelObject>(customer_.get())) o->playDefaultAnimation();
    customer_ = {};
    occupied = false;
    reserved = false;
}

void Chair::bind(core::ClassBuilder<Chair>& b) {
    using T = Chair;
    b.field<&T::table>("table");
    b.method<&T::setTable>("setTable");
    b.field<&T::platePosition>("platePosition");
    b.field<&T::sitAnimation>("sitAnimation");
    b.field<&T::reserved>("reserved");
    b.field<&T::occupied>("occupied");
    b.method<&T::place>("place");
    b.method<&T::standUp>("standUp");
    b.getter<&T::customer>("customer");
}

}  // namespace atelier::host
