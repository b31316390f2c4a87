#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the in-level HUD reads and calls by name, interned once.
namespace atelier::game::hudNames {
using namespace game::keys;
using core::Name;

inline const Name InGameUIDialog{"InGameUIDialog"};
inline const Name BoostButtonsDialog{"BoostButtonsDialog"};
inline const Name tray{"tray"};
inline const Name forceMaxTraySize{"forceMaxTraySize"};
inline const Name maxTraySize{"maxTraySize"};
}  // namespace atelier::game::hudNames
