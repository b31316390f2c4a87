#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// The meta-game screens: their classes, their descriptions in `dialogs` and blueprints, and the
// economy's data tables (shop, abilities, achievements, presents, daily challenges and rewards,
// diamonds), loaded from the content's `script/economy` modules.
void registerMetaClasses(host::Engine& engine);

}  // namespace atelier::game
