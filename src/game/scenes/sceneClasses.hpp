#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Declares the coffee-timer dial and stores the shared blueprints built from the scene pieces.
void registerSceneClasses(core::Runtime& rt);

}  // namespace atelier::game
