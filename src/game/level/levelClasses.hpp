#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// Extends the engine's level classes in place with the game's and installs the level globals
// `addLevelSpec(path, spec)` and `musicMoodString(mood)`.
void registerLevelClasses(host::Engine& engine);

// Installs only `addLevelSpec(path, spec)`: all the level catalogue needs of the game.
void installLevelCatalogue(host::Engine& engine);

}  // namespace atelier::game
