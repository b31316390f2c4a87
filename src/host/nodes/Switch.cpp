/*
 * Holds a checked state and reports its changes. A click toggles a switch that has no group; in a
 * group it searches the whole tree from the topmost ancestor and unchecks the other members before
 * checking itself.
 */
#include "host/nodes/Switch.hpp"

#include "core/protocol.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void Switch::setChecked(bool on) {
    // Members already in the wanted state raise no valueChanged, so clicking the checked one of a
    // group stays silent.
    if (checked_ == on) return;
    checked_ = on;
    core::callIfBound(this, nn::valueChanged, {on});
}

void Switch::clicked() {
    Button::clicked();
    if (group_.isNil()) {
        setChecked(!checked_);
        return;
    }
    GameNode* top = this;
    while (top->parent()) top = top->parent();
    for (GameNode* n = top; n; n = n->getNext(top)) {
        auto* other = core::objectCast<Switch>(n);
        if (other && other != this && other->group_ == group_) other->setChecked(false);
    }
    setChecked(true);
}

void Switch::bind(core::ClassBuilder<Switch>& b) {
    b.property<&Switch::checked, &Switch::setChecked>("checked");
    b.field<&Switch::group_>("group");
}

}  // namespace atelier::host
