#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Extends the engine's "IngredientButton" in place with the game's product button, and
// registers the timed and workstation buttons, the timer displays, the button group and
// browser and the restockers in place of the engine's stand-ins.
void registerProductClasses(core::Runtime& rt);

}  // namespace atelier::game
