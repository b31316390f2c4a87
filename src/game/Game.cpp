#include "game/Game.hpp"

#include "game/level/ChapterHelpers.hpp"

namespace atelier::game {

void loadGame(host::Engine& engine) { installChapterHelpers(engine); }

}  // namespace atelier::game
