#include "app/engineSetup.hpp"

#include "game/Game.hpp"
#include "host/settings/EngineFlags.hpp"

namespace atelier::app {

std::unique_ptr<host::Engine> makeEngine(const Invocation& inv, std::uint64_t seed) {
    auto engine = std::make_unique<host::Engine>(seed, host::ContentSettings{inv.contentDir});
    for (const std::string& flag : inv.flags) host::setEngineFlagFromText(engine->runtime(), flag);
    game::loadGame(*engine);
    return engine;
}

}  // namespace atelier::app
