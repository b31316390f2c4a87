#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Registers the breakable objects and the hidden mouse.
void registerPropClasses(core::Runtime& rt);

}  // namespace atelier::game
