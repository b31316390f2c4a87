/*
 * Defines the shared name constants that the header declares `extern`. Including that header here
 * matters: a `const` object at namespace scope would otherwise have internal linkage, and other
 * files could not link to it.
 */
#include "game/boosts/boostNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::boostNames {

// With `init_priority`, lower numbers are constructed first, and objects without the attribute
// come after those that have it. A new name needs the attribute too if other static objects use it
// while they are constructed.
[[gnu::init_priority(1000)]] const Name Boost{"Boost"};
[[gnu::init_priority(1000)]] const Name addProgress{"addProgress"};
[[gnu::init_priority(1000)]] const Name UseBoosters{"UseBoosters"};
[[gnu::init_priority(1000)]] const Name game_boost_button{"game_boost_button"};
[[gnu::init_priority(1000)]] const Name cooldown_fill{"cooldown_fill"};
[[gnu::init_priority(1000)]] const Name amount_bg{"amount_bg"};
// `amount_label` and `amountLabel` are different strings, as are `cooldown_fill` and
// `cooldownFill`. The forms with underscores name the child nodes in the button's blueprint.
[[gnu::init_priority(1000)]] const Name amount_label{"amount_label"};
[[gnu::init_priority(1000)]] const Name amountLabel{"amountLabel"};
[[gnu::init_priority(1000)]] const Name cooldownFill{"cooldownFill"};
[[gnu::init_priority(1000)]] const Name clipFanPointAmount{"clipFanPointAmount"};
[[gnu::init_priority(1000)]] const Name clipFanRadius{"clipFanRadius"};
[[gnu::init_priority(1000)]] const Name readyBackground{"readyBackground"};
[[gnu::init_priority(1000)]] const Name activeBackground{"activeBackground"};
[[gnu::init_priority(1000)]] const Name onStateChanged{"onStateChanged"};
[[gnu::init_priority(1000)]] const Name cleanPrefix{"clean_"};
[[gnu::init_priority(1000)]] const Name mood_lock{"mood_lock"};
[[gnu::init_priority(1000)]] const Name preBoosterOnClick{"preBoosterOnClick"};
[[gnu::init_priority(1000)]] const Name ScoreMultiplierBoostPopup{"ScoreMultiplierBoostPopup"};
[[gnu::init_priority(1000)]] const Name extra_tray{"extra_tray"};
// Holds an image path, so the constant's identifier and its text differ here.
[[gnu::init_priority(1000)]] const Name extraTrayImage{"images/gui/level_boosters/extra_tray"};
[[gnu::init_priority(1000)]] const Name moodLockImage{"images/gui/level_boosters/boost_moodFreeze"};
[[gnu::init_priority(1000)]] const Name moodLockIcon{"moodLockIcon"};
[[gnu::init_priority(1000)]] const Name defaultMoodDropSpeed{"defaultMoodDropSpeed"};
[[gnu::init_priority(1000)]] const Name scoreScreen2Star{"scoreScreen2Star"};
// The level field that `TimeStopBoost` clears and restores.
[[gnu::init_priority(1000)]] const Name timerActive{"timerActive"};
[[gnu::init_priority(1000)]] const Name product_unlock{"product_unlock"};
[[gnu::init_priority(1000)]] const Name boostButtonsShow{"boostButtonsShow"};

}  // namespace atelier::game::boostNames
