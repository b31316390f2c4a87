/*
 * Enters two C++ types in the runtime's class registry, each under the text of a shared name
 * constant and with "Object" given as the class it builds on.
 */
#include "game/products/productGroupClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/IngredientButtonBrowser.hpp"
#include "game/products/IngredientButtonGroup.hpp"
#include "game/products/productGroupNames.hpp"

namespace atelier::game {

namespace n = productGroupNames;

void registerProductGroupClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // The n:: prefix selects the name constant, which is spelled like the C++ type in the angle
    // brackets.
    reg.defineGameClass<IngredientButtonGroup>(n::IngredientButtonGroup, core::Str("Object"));
    reg.defineGameClass<IngredientButtonBrowser>(n::IngredientButtonBrowser, core::Str("Object"));
}

}  // namespace atelier::game
