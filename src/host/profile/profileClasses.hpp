#pragma once

#include "core/Runtime.hpp"

namespace atelier::host {

// Registers `Player`, `MirtPlayer` and the classes of the player's managers.
void registerProfileClasses(core::Runtime& rt);

}  // namespace atelier::host
