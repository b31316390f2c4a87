#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Extends the engine's "IngredientButton" in place with the game's product button.
void registerProductClasses(core::Runtime& rt);

}  // namespace atelier::game
