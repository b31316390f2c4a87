#pragma once

#include "core/Bind.hpp"
#include "game/decor/decorNames.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// A decoration that turns: steadily ("Circle"), swinging around `sinBase` ("Sinus") or at a
// speed that wanders with noise ("Perlin"). Degrees; `rotationSpeed` is degrees per ms for
// "Circle" and radians per second for "Sinus".
class RotatingObject : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;

    double rotationSpeed = 0.5;
    double rotationNoiseVariation = 0.5;
    core::Str rotateType = decorNames::Circle;
    double sinBase = 0;
    double sinAngle = 30;
    bool startRandom = false;
    double totalTime = 0;
    double sinCount = 0;

    static void bind(core::ClassBuilder<RotatingObject>& b);
};

}  // namespace atelier::game
