#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The in-level HUD's class and its blueprints: `InGameUIDialog`, from which the engine builds
// the HUD of every shift level, and the goal indicators `small_star_earned` and
// `small_diamond_earned`.
void registerHudClasses(core::Runtime& rt);

}  // namespace atelier::game
