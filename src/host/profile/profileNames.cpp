/*
 * Defines the shared names under which the profile code looks up classes, globals and table
 * fields. Code elsewhere uses them through the namespace, often under a short alias, so a constant
 * may carry the same name as a class without clashing with it. A const at namespace scope is local
 * to its file unless declared extern beforehand, so the include above is needed for the names to
 * be visible to other files.
 */
#include "host/profile/profileNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::profileNames {

// Profiles::create builds each profile from the class with this name. With init_priority, a lower
// number is set up earlier and objects without the attribute come later, so ordinary static
// objects can already use these names.
[[gnu::init_priority(1000)]] const Name MirtPlayer{"MirtPlayer"};
[[gnu::init_priority(1000)]] const Name TutorialManager{"TutorialManager"};
[[gnu::init_priority(1000)]] const Name AchievementManager{"AchievementManager"};
[[gnu::init_priority(1000)]] const Name ExperienceManager{"ExperienceManager"};
[[gnu::init_priority(1000)]] const Name HeroAbilityManager{"HeroAbilityManager"};
[[gnu::init_priority(1000)]] const Name UpgradeManager{"UpgradeManager"};
[[gnu::init_priority(1000)]] const Name HintManager{"HintManager"};
[[gnu::init_priority(1000)]] const Name experiencePerLevel{"experiencePerLevel"};
// The global table of shop data, from which UpgradeManager takes its chapters and upgrades.
[[gnu::init_priority(1000)]] const Name upgradesv2{"upgradesv2"};
[[gnu::init_priority(1000)]] const Name heroAbilities{"heroAbilities"};
[[gnu::init_priority(1000)]] const Name achievements{"achievements"};
[[gnu::init_priority(1000)]] const Name dailyChallengeTasks{"dailyChallengeTasks"};
// This and `prices` are fields of one upgrade's record: the first limits the level, the second is
// indexed by the level being bought.
[[gnu::init_priority(1000)]] const Name maxLevel{"maxLevel"};
[[gnu::init_priority(1000)]] const Name prices{"prices"};
// Used in two places: as the global registry of effects, and as the field of an upgrade or ability
// that lists its changes by level.
[[gnu::init_priority(1000)]] const Name effects{"effects"};
[[gnu::init_priority(1000)]] const Name effect{"effect"};
[[gnu::init_priority(1000)]] const Name activate{"activate"};
[[gnu::init_priority(1000)]] const Name args{"args"};
[[gnu::init_priority(1000)]] const Name multiply{"multiply"};
[[gnu::init_priority(1000)]] const Name min{"min"};
[[gnu::init_priority(1000)]] const Name max{"max"};
[[gnu::init_priority(1000)]] const Name description{"description"};
[[gnu::init_priority(1000)]] const Name counts{"counts"};
[[gnu::init_priority(1000)]] const Name targetProgress{"targetProgress"};
[[gnu::init_priority(1000)]] const Name appsflyerID{"appsflyerID"};
[[gnu::init_priority(1000)]] const Name onLevelWon{"onLevelWon"};
// The constant cannot be called after its text, because `Name` is already the type of these
// objects.
[[gnu::init_priority(1000)]] const Name NameKey{"Name"};
[[gnu::init_priority(1000)]] const Name ValueKey{"Value"};
[[gnu::init_priority(1000)]] const Name key{"key"};
[[gnu::init_priority(1000)]] const Name amount{"amount"};
[[gnu::init_priority(1000)]] const Name progress{"progress"};
[[gnu::init_priority(1000)]] const Name dueAt{"dueAt"};
[[gnu::init_priority(1000)]] const Name cooldownUntil{"cooldownUntil"};
[[gnu::init_priority(1000)]] const Name waitUntil{"waitUntil"};
[[gnu::init_priority(1000)]] const Name currentProgress{"currentProgress"};
[[gnu::init_priority(1000)]] const Name achieved{"achieved"};
[[gnu::init_priority(1000)]] const Name isRewardCollected{"isRewardCollected"};
[[gnu::init_priority(1000)]] const Name setRewardCollected{"setRewardCollected"};

[[gnu::init_priority(1000)]] const Name achievement_unlock{"achievement_unlock"};
[[gnu::init_priority(1000)]] const Name achievement_title{"achievement_title"};
}  // namespace atelier::host::profileNames
