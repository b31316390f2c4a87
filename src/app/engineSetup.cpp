#include "app/engineSetup.hpp"

#include "game/Game.hpp"
#include "host/settings/EngineFlags.hpp"

namespace atelier::app {

void EngineEnd::operator()(host::Engine* engine) const {
    if (!leave) delete engine;
}

EnginePtr makeEngine(const Invocation& inv, std::uint64_t seed) {
    EnginePtr engine(new host::Engine(seed, host::ContentSettings{inv.contentDir}), EngineEnd{inv.processEnds});
    for (const std::string& flag : inv.flags) host::setEngineFlagFromText(engine->runtime(), flag);
    game::loadGame(*engine);
    return engine;
}

}  // namespace atelier::app
