#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the level effects read and call by name, interned once.
namespace atelier::game::effectNames {
using namespace game::keys;
using core::Name;

extern const Name activate;
extern const Name stationaryActive;

// the fan-out operations
extern const Name modify;
extern const Name modifyObject;
extern const Name modifyLevelObject;
extern const Name modifyLevelObjects;
}  // namespace atelier::game::effectNames
