#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The in-level HUD's class and its blueprint `InGameUIDialog`, from which the engine builds
// the HUD of every shift level.
void registerHudClasses(core::Runtime& rt);

}  // namespace atelier::game
