#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// Loads the game's modules into an engine: extends engine classes, declares the game's
// classes and fills its registries, in load order.
void loadGame(host::Engine& engine);

// Loads only what reading the level catalogue needs, for a command that only lists it.
void loadCatalogueSupport(host::Engine& engine);

}  // namespace atelier::game
