#pragma once

#include "core/Str.hpp"
#include "game/shop/shopNames.hpp"

// Names the meta-game screens read and build by, interned once (with the shop's).
namespace atelier::game::metaNames {
using namespace game::shopNames;
using core::Name;

inline const Name saveToDisk{"saveToDisk"};
}  // namespace atelier::game::metaNames
