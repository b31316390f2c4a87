#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the game's task system and task classes read from descriptions, entries and globals.
namespace atelier::game::taskNames {
using namespace game::keys;
using core::Name;
// globals
inline const Name animationsList{"animationsList"};
inline const Name debug{"debug"};
// animation entries
inline const Name actors{"actors"};
inline const Name list{"list"};
inline const Name tree{"tree"};
inline const Name idx{"idx"};
inline const Name taskEnabled{"taskEnabled"};
inline const Name exclusive{"exclusive"};
inline const Name allowAutoSkip{"allowAutoSkip"};
// set on the tasks of a tree
inline const Name animationID{"animationID"};
inline const Name debugInformation{"debugInformation"};
// the player's level, for diagnostics
inline const Name currentLevel{"currentLevel"};
inline const Name chapterID{"chapterID"};
inline const Name levelID{"levelID"};
// level and tray operations
inline const Name resolveActor{"resolveActor"};
inline const Name getTray{"getTray"};
inline const Name isMakingCompound{"isMakingCompound"};
inline const Name checkCompoundIngredients{"checkCompoundIngredients"};
inline const Name onAnimationStarted{"onAnimationStarted"};
inline const Name onAnimationFinished{"onAnimationFinished"};
inline const Name evaluateActorSetting{"evaluateActorSetting"};
// story mode
inline const Name storyBarsDuration{"storyBarsDuration"};
inline const Name startStory{"startStory"};
inline const Name endStory{"endStory"};
inline const Name barsAnimated{"barsAnimated"};
inline const Name showBars{"showBars"};
inline const Name emptyCutscene{"emptyCutscene"};
inline const Name wait{"wait"};
// sound, music and particles
inline const Name sound{"sound"};
inline const Name volume{"volume"};
inline const Name loopSample{"loopSample"};
inline const Name music{"music"};
inline const Name particleNode{"particleNode"};
inline const Name topLayer{"topLayer"};
inline const Name effect{"effect"};
inline const Name position{"position"};
inline const Name maxIdleTime{"maxIdleTime"};
inline const Name neverIdle{"neverIdle"};
inline const Name unnamedParticleTaskEffect{"unnamed particle task effect"};
inline const Name particlesEffects{"particles/effects"};
// setters and staging
inline const Name tgt{"tgt"};
inline const Name values{"values"};
inline const Name value{"value"};
inline const Name appearanceId{"appearanceId"};
inline const Name appearanceValue{"appearanceValue"};
inline const Name selectionId{"selectionId"};
inline const Name required{"required"};
inline const Name setAppearance{"setAppearance"};
inline const Name removeAppearance{"removeAppearance"};
inline const Name getUpgradeSelection{"getUpgradeSelection"};
inline const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
inline const Name overrideWalkSpeed{"overrideWalkSpeed"};
inline const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
inline const Name interpolate{"interpolate"};
inline const Name startValue{"startValue"};
inline const Name endValue{"endValue"};
inline const Name useStartValue{"useStartValue"};
// story frame
inline const Name transitionId{"transitionId"};
inline const Name fadeBlackTransition{"fadeBlackTransition"};
// what a task description carries for the task itself, never for the node a setter writes on
inline const Name comment{"comment"};
inline const Name condition{"condition"};
inline const Name skippable{"skippable"};
inline const Name cppLink{"__cpp"};
// classes
inline const Name TaskSystem{"TaskSystem"};
inline const Name LuaTask{"LuaTask"};
inline const Name StoryModeTask{"StoryModeTask"};
inline const Name StartStoryTask{"StartStoryTask"};
inline const Name EndStoryTask{"EndStoryTask"};
inline const Name SetSceneTransitionTask{"SetSceneTransitionTask"};
inline const Name PlaySoundTask{"PlaySoundTask"};
inline const Name LoopSoundTask{"LoopSoundTask"};
inline const Name StopLoopSoundTask{"StopLoopSoundTask"};
inline const Name PlayMusicTask{"PlayMusicTask"};
inline const Name ParticleTask{"ParticleTask"};
inline const Name SetTask{"SetTask"};
inline const Name CloneValueTask{"CloneValueTask"};
inline const Name VisibleTask{"VisibleTask"};
inline const Name SetAppearanceTask{"SetAppearanceTask"};
inline const Name RemoveAppearanceTask{"RemoveAppearanceTask"};
inline const Name SetAnimationWalkSpeedTask{"SetAnimationWalkSpeedTask"};
inline const Name ResetAnimationWalkSpeedTask{"ResetAnimationWalkSpeedTask"};
inline const Name PlayDefaultAnimationTask{"PlayDefaultAnimationTask"};
inline const Name PositionTask{"PositionTask"};
inline const Name InterpolateTask{"InterpolateTask"};
inline const Name CameraTask{"CameraTask"};
}  // namespace atelier::game::taskNames
