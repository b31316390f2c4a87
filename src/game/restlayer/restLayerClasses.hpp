#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The remote-service status pieces: their classes and blueprints `RestLayerConnectionStatus`,
// `RestLayerConnectionFailDialog` and `RestLayerDebugDialog`, and the two instance globals,
// empty until the remote-service layer sets them up.
void registerRestLayerClasses(core::Runtime& rt);

}  // namespace atelier::game
