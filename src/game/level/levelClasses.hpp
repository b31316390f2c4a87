#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// Extends the engine's level classes in place with the game's and installs the level globals
// `addLevelSpec(path, spec)` and `musicMoodString(mood)`.
void registerLevelClasses(host::Engine& engine);

}  // namespace atelier::game
