#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the profile reads and builds by, interned once.
namespace atelier::host::profileNames {
using namespace host::keys;
using core::Name;
// the classes each slot and its managers are built from (a game class on the name takes over)
extern const Name MirtPlayer;
extern const Name TutorialManager;
extern const Name AchievementManager;
extern const Name ExperienceManager;
extern const Name HeroAbilityManager;
extern const Name UpgradeManager;
extern const Name HintManager;
extern const Name experiencePerLevel;

// the economy's data tables, and the keys the profile reads of them
extern const Name upgradesv2;
extern const Name heroAbilities;
extern const Name achievements;
extern const Name dailyChallengeTasks;
extern const Name maxLevel;
extern const Name prices;
extern const Name effects;
extern const Name effect;
extern const Name activate;
extern const Name args;
extern const Name multiply;
extern const Name min;
extern const Name max;
extern const Name description;
extern const Name counts;
extern const Name targetProgress;
extern const Name appsflyerID;
extern const Name onLevelWon;

// what the profile hands out
extern const Name NameKey;
extern const Name ValueKey;
extern const Name key;
extern const Name amount;
extern const Name progress;
extern const Name dueAt;
extern const Name cooldownUntil;
extern const Name waitUntil;
extern const Name currentProgress;
extern const Name achieved;
extern const Name isRewardCollected;
extern const Name setRewardCollected;
// The pop-up of a newly achieved achievement, a blueprint the game registers.
extern const Name achievement_unlock;
extern const Name achievement_title;
}  // namespace atelier::host::profileNames
