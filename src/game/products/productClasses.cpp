#include "game/products/productClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/IngredientButton.hpp"
#include "host/products/productNames.hpp"

namespace atelier::game {

void registerProductClasses(core::Runtime& rt) { rt.registry().extendClass<IngredientButton>(host::productNames::IngredientButton); }

}  // namespace atelier::game
