/*
 * Registers the dial class and then the blueprints, one of which, `coffee_timer`, names that
 * class.
 */
#include "game/scenes/sceneClasses.hpp"

#include "core/Registry.hpp"
#include "game/scenes/CoffeeTimer.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

void registerSceneClasses(core::Runtime& rt) {
    rt.registry().defineGameClass<CoffeeTimer>("CoffeeTimer", "Button");
    registerSharedBlueprints(rt);
}

}  // namespace atelier::game
