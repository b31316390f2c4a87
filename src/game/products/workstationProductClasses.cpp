/*
 * Registers the workstation button under its script name, with the IngredientButton name from the
 * shared keys as its parent.
 */
#include "game/products/workstationProductClasses.hpp"

#include "core/Registry.hpp"
#include "game/products/WorkstationIngredientButton.hpp"
#include "game/products/workstationButtonNames.hpp"

namespace atelier::game {

namespace n = workstationButtonNames;

void registerWorkstationProductClasses(core::Runtime& rt) {
    rt.registry().defineGameClass<WorkstationIngredientButton>(n::WorkstationIngredientButton, n::IngredientButton);
}

}  // namespace atelier::game
