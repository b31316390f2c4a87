#include "host/level/Chair.hpp"

#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;

void Chair::place(const core::Value& c) {
    auto* node = dynamic_cast<GameNode*>(c.asObject());
    if (!node) return;
    customer_ = node->ref();
    reserved = true;
    occupied = true;
    node->setPosition(Point{x(), y()});
    if (sitAnimation.isString() && !sitAnimation.asString().empty()) {
        if (auto* o = dynamic_cast<LevelObject*>(node)) o->playAnimation(sitAnimation, -1, -1, {});
    }
}

void Chair::standUp() {
    if (auto* o = dynamic_cast<LevelObject*>(customer_.get())) o->playDefaultAnimation();
    customer_ = {};
    occupied = false;
    reserved = false;
}

void Chair::bind(core::ClassBuilder<Chair>& b) {
    using T = Chair;
    b.field(n::table, &T::table);
    b.method(n::setTable, &T::setTable);
    b.field(n::platePosition, &T::platePosition);
    b.field(n::sitAnimation, &T::sitAnimation);
    b.field(n::reserved, &T::reserved);
    b.field(n::occupied, &T::occupied);
    b.method(core::Str("place"), &T::place);
    b.method(core::Str("standUp"), &T::standUp);
    b.getter(core::Str("customer"), [](const T& c) { return core::Value(c.customer_); });
}

}  // namespace atelier::host
