#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Declares the product-button group and browser on the game's "Object".
void registerProductGroupClasses(core::Runtime& rt);

}  // namespace atelier::game
