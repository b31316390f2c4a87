#include "game/Game.hpp"

#include "game/foundation/nodeModules.hpp"

namespace atelier::game {

void loadGame(host::Engine& engine) { registerNodeModules(engine.runtime()); }

}  // namespace atelier::game
