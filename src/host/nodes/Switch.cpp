#include "host/nodes/Switch.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void Switch::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    const core::Value listener = get(nn::valueChanged);
    if (core::isCallable(listener)) runtime().call(listener, {core::Value(this), core::Value(on)});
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
        auto* other = dynamic_cast<Switch*>(n);
        if (other && other != this && other->group_ == group_) other->setChecked(false);
    }
    setChecked(true);
}

void Switch::bind(core::ClassBuilder<Switch>& b) {
    b.property(nn::checked, [](const Switch& s) { return s.checked_; },
               [](Switch& s, const core::Value& v) { s.setChecked(v.truthy()); });
    b.field(nn::group, &Switch::group_);
}

}  // namespace atelier::host
