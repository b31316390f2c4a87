#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Registers the trigger area, the revolving door and the sewing machine.
void registerAreaClasses(core::Runtime& rt);

}  // namespace atelier::game
