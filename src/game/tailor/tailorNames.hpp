/*
 * Declares the tailor names and draws in the general keys, so that one alias, n, reaches both
 * sets. A name declared here hides a general key of the same name when it is written with that
 * alias.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the tailor levels' HUD, dialog, minigame and reveal read and call.
namespace atelier::game::tailorNames {
using namespace game::keys;
using core::Name;

// registries, globals and data tables
extern const Name miniGameTypes;
// The extern matters: a const object at namespace scope is otherwise private to its source file,
// and other files could not link to it. A new name therefore needs a declaration here and a
// definition in the source file.
extern const Name linkedFrameStrips;

// classes and dialog ids
extern const Name InTailorLevelUIDialog;
extern const Name MiniGameTailorDialog;
extern const Name MiniGameTailor;
extern const Name FinishedProductDialog;
extern const Name checkBox;
extern const Name moneyPointer;

// level calls and fields
extern const Name linkGuiBeforeTailor;
extern const Name linkAfterTailor;
extern const Name updateMasterTailorAchievement;
extern const Name calcCompletionState;
extern const Name displayScore;
extern const Name endLevelDelay;
extern const Name dressImage;
extern const Name rewardImage;
extern const Name shiftStats;
extern const Name addSmallPresent;

// entry and description keys
extern const Name minigameID;
// createMinigame copies this key and the coin counter keys below only when the entry has them.
extern const Name lastLevel;
extern const Name checkCounter;
extern const Name coinCounter;
extern const Name coinCounterLeftOffset;
extern const Name coinCounterRightOffset;
extern const Name showbigFrameBackgroundAfterStep;
extern const Name previousLinkedFrameStripAlwaysShown;
extern const Name difficulty;
extern const Name hideNotActive;
extern const Name substitute;
extern const Name minigamePreview;
extern const Name bigFrameBackground;
extern const Name defaultTrait;
extern const Name recipe;
extern const Name showAfterStep;
extern const Name linkedFrameStripHolder;
extern const Name preview;
extern const Name sewing;
extern const Name drawing;
extern const Name easy;

// nodes
extern const Name BigFrameBG;
extern const Name smallFrameBG;
extern const Name mannequin;
extern const Name CounterHolder;
extern const Name CounterGui;
extern const Name topSparkles;
extern const Name CounterBar;
// Names the coin picture inside the moneyPointer blueprint.
extern const Name CoinSign;
extern const Name beamParent;

}  // namespace atelier::game::tailorNames
