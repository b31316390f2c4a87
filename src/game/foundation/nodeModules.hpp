#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// What the foundation adds to the engine's nodes, in load order: the animation protocol, the
// debug trace, the bar and timer classes and the shared blueprints built from them.
void registerNodeModules(core::Runtime& rt);

}  // namespace atelier::game
