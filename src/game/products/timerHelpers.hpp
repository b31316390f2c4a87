#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The level's sprite of that id (`level:getSpriteExt`), or nothing when there is no level, the
// id is not a text or no sprite has it.
core::Value levelSprite(core::Runtime& rt, const core::Value& id);

}  // namespace atelier::game
