/*
 * Declares the map's shared string keys and pulls in the frontend ones, so that code can reach
 * both sets through this one namespace. A name declared directly here takes precedence over a
 * frontend name of the same spelling. Each declaration needs its definition in the source file, or
 * its use fails to link.
 */
#pragma once

#include "core/Str.hpp"
#include "game/frontend/frontendNames.hpp"

// Names the map reads from its nodes, setups and data tables.
namespace atelier::game::mapNames {
using namespace game::frontendNames;
using core::Name;
extern const Name World;
extern const Name additive;
extern const Name blockAnimations;
extern const Name canBuyAnyUpgrade;
extern const Name chapterArt;
extern const Name chapterLabel;
extern const Name chapters;
extern const Name choosenBorder;
extern const Name count;
extern const Name cumulativeLevelID;
extern const Name endlessNodeFx;
extern const Name exp_label;
extern const Name getChapterUpgradesLevel;
extern const Name hasEvent;
extern const Name heroButton;
extern const Name levelText;
extern const Name lock;
extern const Name lockedImage;
extern const Name normalBorder;
extern const Name number;
extern const Name onShopCloseCallback;
extern const Name plus;
extern const Name prevXp;
extern const Name shopButton;
extern const Name skillArrow;
extern const Name timer;
extern const Name tryAchieveNextLevel;
extern const Name unlockedImage;
}  // namespace atelier::game::mapNames
