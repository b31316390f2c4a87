#include "game/foundation/nodeModules.hpp"

#include "game/foundation/animationProtocol.hpp"
#include "game/foundation/debugTrace.hpp"
#include "game/foundation/nodeModuleNames.hpp"
#include "game/objects/ProgressBar.hpp"

namespace atelier::game {

namespace {

// The engine classes modules reach through `Brim` as well as by name.
void aliasEngineClasses(core::Runtime& rt) {
    const core::TablePtr brim = rt.ensureTable(nodeModuleNames::Brim.view());
    for (const core::Name* cls : {&nodeModuleNames::LuaObject, &nodeModuleNames::GameNode, &nodeModuleNames::Sprite, &nodeModuleNames::Button,
                                  &nodeModuleNames::Label, &nodeModuleNames::Dialog, &nodeModuleNames::ParticleEffect}) {
        if (core::ClassInfo* info = rt.registry().getClass(*cls)) brim->set(*cls, info);
    }
}

}  // namespace

void registerNodeModules(core::Runtime& rt) {
    aliasEngineClasses(rt);
    registerAnimationProtocol(rt);
    trace::registerDebugTrace(rt);
    rt.registry().defineGameClass<ProgressBar>("ProgressBar", "SpriteExt");
}

}  // namespace atelier::game
