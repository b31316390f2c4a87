#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Registers "Restocker" and "AutoRestocker" on "Object", in place of the engine's stand-ins.
void registerRestockerClasses(core::Runtime& rt);

}  // namespace atelier::game
