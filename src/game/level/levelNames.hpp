/*
 * Declares the shared key constants, which code reaches through a short namespace alias such as
 * `n`. The using directive makes the names of `game::keys` available through the same alias, so a
 * key not listed here may come from there. Each declaration needs its definition in the source
 * file, or code using it fails to link.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the level reads from tables, globals and objects of unknown class, interned once.
namespace atelier::game::levelNames {
using namespace game::keys;
using core::Name;
// `extern` is required: a namespace-scope `const` would otherwise have internal linkage, giving
// every including file its own object.
extern const Name difficultyFrac;
extern const Name metaDifficultyFrac;
extern const Name skipAllStory;
extern const Name SKIP_STORY;
extern const Name shuffleGroup;
extern const Name triggers_;
extern const Name startShift;
extern const Name finishShift;
extern const Name hasWon;
extern const Name musicMood;
extern const Name shiftStart;
extern const Name closeDelay;
extern const Name defaultProductSettings;
extern const Name defaultProductValue;
extern const Name possibleProducts;
extern const Name isPostShiftAnimLevel;
extern const Name stopAllSoundLoopsOnLevelEnd;
extern const Name onDeliver;
extern const Name clockSprite;
extern const Name onInitialized;
extern const Name showTray;
extern const Name hideTray;
extern const Name spawnMouse;
extern const Name onShiftFinishEnd;
extern const Name shiftPendingFinish;
extern const Name createDialog;
extern const Name openDialog;
extern const Name createdInAnimation;
extern const Name isTestingAnimation;
extern const Name validPosition;
extern const Name game;
extern const Name musicMoodEnd_original;
extern const Name resetEmotionsOnFinish;
extern const Name getActors;
extern const Name emotion;
extern const Name all;
extern const Name none;
extern const Name stopAllSoundLoops;
extern const Name shuffleTriggers;
extern const Name mood;
}  // namespace atelier::game::levelNames
