/*
 * Passes one runtime through three registrations in a fixed order, so the protocol and the trace
 * are registered before `ProgressBar` is defined.
 */
#include "game/foundation/nodeModules.hpp"

#include "game/foundation/animationProtocol.hpp"
#include "game/foundation/debugTrace.hpp"
#include "game/objects/ProgressBar.hpp"

namespace atelier::game {

void registerNodeModules(core::Runtime& rt) {
    registerAnimationProtocol(rt);
    trace::registerDebugTrace(rt);
    rt.registry().defineGameClass<ProgressBar>("ProgressBar", "SpriteExt");
}

}  // namespace atelier::game
