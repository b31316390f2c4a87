#include "game/scenes/CoffeeTimer.hpp"

#include "game/foundation/foundationNames.hpp"

namespace atelier::game {

void CoffeeTimer::init(const core::TablePtr& /*setup*/) {
    host::GameNode* p = getChild(names::pointer);
    pointer_ = p ? p->ref() : core::ObjectRef();
    fraction_ = 0;
}

bool CoffeeTimer::isGreen() const { return fraction_ > 0.33 && fraction_ < 0.66; }

void CoffeeTimer::setFraction(double f) {
    if (host::GameNode* p = pointer()) p->setRotation(360 * f);
    fraction_ = f;
    const core::Value frame(isGreen() ? 1 : 0);
    if (get(names::frame) != frame) set(names::frame, frame);
}

void CoffeeTimer::bind(core::ClassBuilder<CoffeeTimer>& b) {
    b.method(names::setFraction, &CoffeeTimer::setFraction);
    b.method(names::isGreen, &CoffeeTimer::isGreen);
    b.field(names::fraction, &CoffeeTimer::fraction_);
    b.property(names::pointer, [](const CoffeeTimer& t) { return core::Value(t.pointer()); },
               [](CoffeeTimer& t, const core::Value& v) {
                   auto* node = v.as<host::GameNode>();
                   t.pointer_ = node ? node->ref() : core::ObjectRef();
               });
}

}  // namespace atelier::game
