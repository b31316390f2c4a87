#include "game/decor/Wheel.hpp"

namespace atelier::game {

void Wheel::init(const core::TablePtr& setup) {
    Sprite::init(setup);
    previousX = originX();
}

void Wheel::onTick(double dt) {
    tick(dt);
    const double x = originX();
    // A node is built before it joins its parent, so the origin taken at init may not be where
    // the wheel stands; the first tick takes it again instead of rolling by the parent's offset.
    if (!placed_) {
        placed_ = true;
        previousX = x;
        return;
    }
    if (x == previousX) return;
    setRotation(rotation() + (x - previousX) * rotSpeed);
    previousX = x;
}

void Wheel::bind(core::ClassBuilder<Wheel>& b) {
    b.field<&Wheel::rotSpeed>("rotSpeed");
    b.field<&Wheel::previousX>("previousX");
}

}  // namespace atelier::game
