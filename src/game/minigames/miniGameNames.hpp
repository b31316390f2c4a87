#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the minigame dialog reads and calls on the level, its task and the event bus.
namespace atelier::game::miniGameNames {
using namespace game::keys;
using core::Name;
inline const Name sewingMinigame{"sewingMinigame"};
inline const Name onMinigameStarted{"onMinigameStarted"};
inline const Name minigameDelivered{"minigameDelivered"};
inline const Name minigameQuickBonusTime{"minigameQuickBonusTime"};
inline const Name minigameQuickBonus{"minigameQuickBonus"};
inline const Name sewingQuickBonus{"sewingQuickBonus"};
inline const Name createBonusFloater{"createBonusFloater"};
}  // namespace atelier::game::miniGameNames
