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
// classes
inline const Name TaskSystem{"TaskSystem"};
inline const Name LuaTask{"LuaTask"};
inline const Name StoryModeTask{"StoryModeTask"};
inline const Name StartStoryTask{"StartStoryTask"};
inline const Name EndStoryTask{"EndStoryTask"};
}  // namespace atelier::game::taskNames
