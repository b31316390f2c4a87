#pragma once

#include "core/Str.hpp"
#include "game/frontend/frontendNames.hpp"

// Names the map reads from its nodes, setups and data tables.
namespace atelier::game::mapNames {
using namespace game::frontendNames;
using core::Name;
inline const Name World{"World"};
inline const Name additive{"additive"};
inline const Name blockAnimations{"blockAnimations"};
inline const Name canBuyAnyUpgrade{"canBuyAnyUpgrade"};
inline const Name chapterArt{"chapterArt"};
inline const Name chapterLabel{"chapterLabel"};
inline const Name chapters{"chapters"};
inline const Name check{"check"};
inline const Name choosenBorder{"choosenBorder"};
inline const Name count{"count"};
inline const Name cumulativeLevelID{"cumulativeLevelID"};
inline const Name endlessNodeFx{"endlessNodeFx"};
inline const Name exp_label{"exp_label"};
inline const Name flipHorizontal{"flipHorizontal"};
inline const Name getChapterUpgradesLevel{"getChapterUpgradesLevel"};
inline const Name hasEvent{"hasEvent"};
inline const Name heroButton{"heroButton"};
inline const Name levelText{"levelText"};
inline const Name lock{"lock"};
inline const Name lockedImage{"lockedImage"};
inline const Name maxLevel{"maxLevel"};
inline const Name normalBorder{"normalBorder"};
inline const Name number{"number"};
inline const Name onShopCloseCallback{"onShopCloseCallback"};
inline const Name plus{"plus"};
inline const Name prevXp{"prevXp"};
inline const Name shopButton{"shopButton"};
inline const Name skillArrow{"skillArrow"};
inline const Name timer{"timer"};
inline const Name tryAchieveNextLevel{"tryAchieveNextLevel"};
inline const Name unlockedImage{"unlockedImage"};
inline const Name upgradesv2{"upgradesv2"};
}  // namespace atelier::game::mapNames
