/*
 * Fades a node's opacity between two values fixed when the fade begins.
 */
#include "host/anim/ModifierAlpha.hpp"

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

void ModifierAlpha::begin() {
    GameNode* n = node();
    // Read after the delay, so earlier changes count. Without a node the start is 1.
    start_ = from_ ? *from_ : (n ? n->alpha() : 1);
}

void ModifierAlpha::apply(double fraction) {
    // The end value is written directly, free of rounding.
    if (GameNode* n = node()) n->setAlpha(fraction >= 1 ? to_ : start_ + (to_ - start_) * fraction);
}

core::Value ModifierAlpha::from() const { return from_ ? core::Value(*from_) : core::Value(); }

void ModifierAlpha::setFrom(const core::Value& alphaOrNil) {
    // Anything but a number clears the start.
    if (alphaOrNil.isNumber()) from_ = alphaOrNil.asNumber();
    else from_.reset();
}

void ModifierAlpha::bind(core::ClassBuilder<ModifierAlpha>& b) {
    b.field<&ModifierAlpha::to_>("alpha");
    b.property<&ModifierAlpha::from, &ModifierAlpha::setFrom>("from");
}

}  // namespace atelier::host
