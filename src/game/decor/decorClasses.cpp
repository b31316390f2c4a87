/*
 * Pairs each decor node type with the class name that setups use and with the name of its base
 * class. For SimpleCutscenePoints, TransformObject and Wheel that name repeats the C++ base from
 * their headers, so a change of base has to be made in both places.
 */
#include "game/decor/decorClasses.hpp"

#include "core/Registry.hpp"
#include "game/decor/Camera.hpp"
#include "game/decor/ParticleObject.hpp"
#include "game/decor/PointCollection.hpp"
#include "game/decor/RotatingObject.hpp"
#include "game/decor/SimpleCutscenePoints.hpp"
#include "game/decor/TransformObject.hpp"
#include "game/decor/Wheel.hpp"
#include "game/decor/decorNames.hpp"

namespace atelier::game {

namespace n = decorNames;

void registerDecorClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<Camera>("Camera", n::SpriteExt);
    reg.defineGameClass<ParticleObject>("ParticleObject", n::SpriteExt);
    reg.defineGameClass<PointCollection>("PointCollection", n::SpriteExt);
    reg.defineGameClass<SimpleCutscenePoints>("SimpleCutscenePoints", n::GameNode);
    reg.defineGameClass<RotatingObject>("RotatingObject", n::SpriteExt);
    reg.defineGameClass<TransformObject>("TransformObject", n::SpriteExt);
    reg.defineGameClass<Wheel>("Wheel", n::Sprite);
}

}  // namespace atelier::game
