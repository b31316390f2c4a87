#include "game/scenes/CoffeeTimer.hpp"

#include "game/foundation/nodeModuleNames.hpp"

namespace atelier::game {

namespace nn = nodeModuleNames;

void CoffeeTimer::init(const core::TablePtr& /*setup*/) {
    host::GameNode* p = getChild(nn::pointer);
    pointer_ = p ? p->ref() : core::ObjectRef();
    fraction_ = 0;
}

bool CoffeeTimer::isGreen() const { return fraction_ > 0.33 && fraction_ < 0.66; }

void CoffeeTimer::setFraction(double f) {
    if (host::GameNode* p = pointer()) p->setRotation(360 * f);
    fraction_ = f;
    const core::Value frame(isGreen() ? 1 : 0);
    if (get(nn::frame) != frame) set(nn::frame, frame);
}

void CoffeeTimer::bind(core::ClassBuilder<CoffeeTimer>& b) {
    b.method(nn::setFraction, &CoffeeTimer::setFraction);
    b.method(nn::isGreen, &CoffeeTimer::isGreen);
    b.field(nn::fraction, &CoffeeTimer::fraction_);
    b.property(nn::pointer, [](const CoffeeTimer& t) { return core::Value(t.pointer()); },
               [](CoffeeTimer& t, const core::Value& v) {
                   auto* node = v.as<host::GameNode>();
                   t.pointer_ = node ? node->ref() : core::ObjectRef();
               });
}

}  // namespace atelier::game
