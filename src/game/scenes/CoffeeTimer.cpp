/*
 * Turns a fraction into the dial's pointer rotation and face frame.
 */
#include "game/scenes/CoffeeTimer.hpp"

#include "game/scenes/sceneNames.hpp"

namespace atelier::game {

namespace n = sceneNames;

void CoffeeTimer::init(const core::TablePtr& /*setup*/) {
    setPointer(getChild(n::pointer));
    fraction_ = 0;
}

// Both bounds are exclusive: 0.5 is green, 0.33 and 0.66 are not.
bool CoffeeTimer::isGreen() const { return fraction_ > 0.33 && fraction_ < 0.66; }

void CoffeeTimer::setFraction(double f) {
    if (host::GameNode* p = pointer()) p->setRotation(360 * f);
    fraction_ = f;
    // isGreen reads fraction_, so the new value has to be stored first; 0.5 gives 180 degrees and
    // frame 1.
    setFrame(isGreen() ? 1 : 0);
}

void CoffeeTimer::bind(core::ClassBuilder<CoffeeTimer>& b) {
    using T = CoffeeTimer;
    b.method<&T::setFraction>(n::setFraction);
    b.method<&T::isGreen>("isGreen");
    b.field<&T::fraction_>("fraction");
    b.property<&T::pointer, &T::setPointer>(n::pointer);
}

}  // namespace atelier::game
