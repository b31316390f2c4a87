/*
 * Builds the engine a command runs on and decides how it ends. Flags are set after construction
 * but before the game loads, so they are already in place for loading code.
 */
#include "app/engineSetup.hpp"

#include "game/Game.hpp"
#include "host/settings/EngineFlags.hpp"

namespace atelier::app {

void EngineEnd::operator()(host::Engine* engine) const {
    if (!leave) delete engine;
}

EnginePtr makeEngine(const Invocation& inv, std::uint64_t seed, host::EngineScope scope) {
    EnginePtr engine(new host::Engine(seed, host::ContentSettings{inv.contentDir}, scope), EngineEnd{inv.processEnds});
    for (const std::string& flag : inv.flags) host::setEngineFlagFromText(engine->runtime(), flag);
    if (scope == host::EngineScope::whole) {
        game::loadGame(*engine);
    } else {
        game::loadCatalogueSupport(*engine);
    }
    return engine;
}

}  // namespace atelier::app
