/*
 * Makes the product classes known to a runtime's registry, so that they can be found by name. Each
 * definition pairs a C++ type with its own name and the name of its base, and bases from this
 * group are registered before the classes that build on them.
 */
#include "game/products/productClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/AutoRestocker.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/IngredientButtonBrowser.hpp"
#include "game/products/IngredientButtonGroup.hpp"
#include "game/products/Restocker.hpp"
#include "game/products/TimedIngredientButton.hpp"
#include "game/products/TimerDisk.hpp"
#include "game/products/TimerParticleVisualisation.hpp"
#include "game/products/TimerVisualisation.hpp"
#include "game/products/WorkstationIngredientButton.hpp"
#include "game/products/productNames.hpp"

namespace atelier::game {

namespace n = productNames;

void registerProductClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // The derived buttons are declared on the extended one, so it comes first.
    reg.extendClass<IngredientButton>(n::IngredientButton);
    // The second name must agree with the C++ base class, here IngredientButton.
    reg.defineGameClass<TimedIngredientButton>(n::TimedIngredientButton, n::IngredientButton);
    reg.defineGameClass<WorkstationIngredientButton>(n::WorkstationIngredientButton, n::IngredientButton);
    // Must stay ahead of the two displays below, which name it as their base.
    reg.defineGameClass<TimerVisualisation>(n::TimerVisualisation, n::SpriteExt);
    reg.defineGameClass<TimerDisk>(n::TimerDisk, n::TimerVisualisation);
    reg.defineGameClass<TimerParticleVisualisation>(n::TimerParticleVisualisation, n::TimerVisualisation);
    // This class and the three after it name Object as their base, so they don't depend on the
    // classes registered above.
    reg.defineGameClass<IngredientButtonGroup>(n::IngredientButtonGroup, n::Object);
    reg.defineGameClass<IngredientButtonBrowser>(n::IngredientButtonBrowser, n::Object);
    reg.defineGameClass<Restocker>(n::Restocker, n::Object);
    reg.defineGameClass<AutoRestocker>(n::AutoRestocker, n::Object);
}

}  // namespace atelier::game
