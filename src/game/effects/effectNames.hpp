#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the level effects read and call by name, interned once.
namespace atelier::game::effectNames {
using namespace game::keys;
using core::Name;

inline const Name activate{"activate"};
inline const Name resolveActor{"resolveActor"};
inline const Name stationaryActive{"stationaryActive"};

// the fan-out operations
inline const Name modify{"modify"};
inline const Name modifyObject{"modifyObject"};
inline const Name modifyLevelObject{"modifyLevelObject"};
inline const Name modifyLevelObjects{"modifyLevelObjects"};
}  // namespace atelier::game::effectNames
