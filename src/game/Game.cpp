#include "game/Game.hpp"

namespace atelier::game {

void loadGame(host::Engine& /*engine*/) {}

}  // namespace atelier::game
