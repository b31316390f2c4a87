/*
 * Turns a sprite a little on each tick, in one of three ways chosen by `rotateType`. Init prepares
 * the starting angle or phase, and onTick advances it by the elapsed time.
 */
#include "game/decor/RotatingObject.hpp"

#include <cmath>

#include "core/random.hpp"
#include "game/decor/decorNames.hpp"
#include "host/platform/perlin.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

// The base's init is left out on purpose, and `onTick` runs no engine tick: a rotating
// decoration does nothing but turn.
void RotatingObject::init(const core::TablePtr& setup) {
    totalTime = 0;
    sinCount = 0;
    // Without a `sinBase` in the setup, the swing centres on the angle the object already has.
    if (!setup || setup->get(n::sinBase).isNil()) sinBase = rotation();
    if (rotateType == n::Sinus) {
        // Converts the speed to radians per millisecond, in place, so a second init would scale it
        // again. At 0.5 one full swing takes about 12.6 seconds.
        rotationSpeed *= 0.001;
        if (startRandom) sinCount = core::random(runtime(), 1, 100);
    } else if (rotateType == n::Perlin) {
        // starts where the layout puts it
    } else if (startRandom) {
        setRotation(core::random(runtime(), 1, 360));
    }
}

void RotatingObject::onTick(double dt) {
    totalTime += dt;
    if (rotateType == n::Sinus) {
        sinCount += dt * rotationSpeed;
        // A base of 10 and an angle of 30 swing between -20 and 40 degrees.
        setRotation(sinBase + std::sin(sinCount) * sinAngle);
    } else if (rotateType == n::Perlin) {
        const double noise = host::perlin1d(totalTime * 0.001);
        // With the default factors, noise of 0 turns 0.25 degrees per ms and noise of -1 stands
        // still.
        setRotation(rotation() + rotationSpeed * (noise + 1) * rotationNoiseVariation * dt);
    } else {
        setRotation(rotation() + rotationSpeed * dt);
    }
}

void RotatingObject::bind(core::ClassBuilder<RotatingObject>& b) {
    using T = RotatingObject;
    b.field<&T::rotationSpeed>(n::rotationSpeed);
    b.field<&T::rotationNoiseVariation>("rotationNoiseVariation");
    b.field<&T::rotateType>("rotateType");
    b.field<&T::sinBase>(n::sinBase);
    b.field<&T::sinAngle>("sinAngle");
    b.field<&T::startRandom>("startRandom");
    b.field<&T::totalTime>(n::totalTime);
    b.field<&T::sinCount>("sinCount");
}

}  // namespace atelier::game
