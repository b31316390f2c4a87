#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// Loads the game's modules into an engine: extends engine classes, declares the game's
// classes and fills its registries, in load order.
void loadGame(host::Engine& engine);

}  // namespace atelier::game
