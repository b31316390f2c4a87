#include "game/Game.hpp"

#include "game/foundation/nodeModules.hpp"
#include "game/level/ChapterHelpers.hpp"

namespace atelier::game {

void loadGame(host::Engine& engine) {
    registerNodeModules(engine.runtime());
    installChapterHelpers(engine);
}

}  // namespace atelier::game
