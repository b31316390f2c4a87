#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Extends the engine's level-object classes in place with the work protocol, declares the
// game's stationary characters, and binds the protocol's names.
void registerObjectClasses(core::Runtime& rt);

}  // namespace atelier::game
