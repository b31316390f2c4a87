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
}  // namespace atelier::host::profileNames
