#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Declares "WorkstationIngredientButton" on the game's "IngredientButton"; registered after
// the product buttons themselves.
void registerWorkstationProductClasses(core::Runtime& rt);

}  // namespace atelier::game
