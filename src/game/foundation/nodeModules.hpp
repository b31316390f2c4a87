#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// What the foundation adds to the engine's nodes, in load order: the animation protocol, the
// debug trace and the progress bar class.
void registerNodeModules(core::Runtime& rt);

}  // namespace atelier::game
