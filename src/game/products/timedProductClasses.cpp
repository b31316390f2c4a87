/*
 * Registers the timed button and its timer displays with the runtime's registry, giving each class
 * its script name and the name of its parent.
 */
#include "game/products/timedProductClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/TimedIngredientButton.hpp"
#include "game/products/TimerDisk.hpp"
#include "game/products/TimerParticleVisualisation.hpp"
#include "game/products/TimerVisualisation.hpp"
#include "game/products/timedButtonNames.hpp"

namespace atelier::game {

namespace n = timedButtonNames;

void registerTimedProductClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<TimedIngredientButton>(n::TimedIngredientButton, n::IngredientButton);
    reg.defineGameClass<TimerVisualisation>(n::TimerVisualisation, n::SpriteExt);
    // Both this class and the next name TimerVisualisation as parent, so they follow its
    // registration.
    reg.defineGameClass<TimerDisk>(n::TimerDisk, n::TimerVisualisation);
    reg.defineGameClass<TimerParticleVisualisation>(n::TimerParticleVisualisation, n::TimerVisualisation);
}

}  // namespace atelier::game
