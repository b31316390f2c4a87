#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the profile reads and builds by, interned once.
namespace atelier::host::profileNames {
using namespace host::keys;
using core::Name;
// the classes each slot and its managers are built from (a game class on the name takes over)
inline const Name MirtPlayer{"MirtPlayer"};
inline const Name TutorialManager{"TutorialManager"};
inline const Name AchievementManager{"AchievementManager"};
inline const Name ExperienceManager{"ExperienceManager"};
inline const Name HeroAbilityManager{"HeroAbilityManager"};
inline const Name UpgradeManager{"UpgradeManager"};
inline const Name HintManager{"HintManager"};
inline const Name experiencePerLevel{"experiencePerLevel"};

// the economy's data tables, and the keys the profile reads of them
inline const Name upgradesv2{"upgradesv2"};
inline const Name heroAbilities{"heroAbilities"};
inline const Name achievements{"achievements"};
inline const Name dailyChallengeTasks{"dailyChallengeTasks"};
inline const Name maxLevel{"maxLevel"};
inline const Name prices{"prices"};
inline const Name effects{"effects"};
inline const Name effect{"effect"};
inline const Name activate{"activate"};
inline const Name args{"args"};
inline const Name multiply{"multiply"};
inline const Name value{"value"};
inline const Name min{"min"};
inline const Name max{"max"};
inline const Name description{"description"};
inline const Name counts{"counts"};
inline const Name targetProgress{"targetProgress"};
inline const Name appsflyerID{"appsflyerID"};
inline const Name onLevelWon{"onLevelWon"};
inline const Name chapterID{"chapterID"};
inline const Name levelID{"levelID"};

// what the profile hands out
inline const Name NameKey{"Name"};
inline const Name ValueKey{"Value"};
inline const Name key{"key"};
inline const Name amount{"amount"};
inline const Name progress{"progress"};
inline const Name dueAt{"dueAt"};
inline const Name cooldownUntil{"cooldownUntil"};
inline const Name waitUntil{"waitUntil"};
inline const Name currentProgress{"currentProgress"};
inline const Name achieved{"achieved"};
inline const Name isRewardCollected{"isRewardCollected"};
inline const Name setRewardCollected{"setRewardCollected"};
}  // namespace atelier::host::profileNames
