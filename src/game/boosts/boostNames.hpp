#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the boosters and their button column read and call by name, interned once.
namespace atelier::game::boostNames {
using namespace game::keys;
using core::Name;

// registries and globals
inline const Name boosts{"boosts"};
inline const Name Boost{"Boost"};
inline const Name isInfiniteBoosts{"isInfiniteBoosts"};
inline const Name achievementManager{"achievementManager"};
inline const Name addProgress{"addProgress"};
inline const Name UseBoosters{"UseBoosters"};
inline const Name levelBoosts{"levelBoosts"};

// the column and its buttons
inline const Name game_boost_button{"game_boost_button"};
inline const Name icon{"icon"};
inline const Name cooldown_fill{"cooldown_fill"};
inline const Name amount_bg{"amount_bg"};
inline const Name outline_small{"outline_small"};
inline const Name amount_label{"amount_label"};
inline const Name amountLabel{"amountLabel"};
inline const Name cooldownFill{"cooldownFill"};
inline const Name clipFanPointAmount{"clipFanPointAmount"};
inline const Name clipFanRadius{"clipFanRadius"};
inline const Name readyBackground{"readyBackground"};
inline const Name activeBackground{"activeBackground"};
inline const Name onStateChanged{"onStateChanged"};

// what the ten types act on, and how they show it
inline const Name cleanPrefix{"clean_"};
inline const Name mood_lock{"mood_lock"};
inline const Name preBoosterOnClick{"preBoosterOnClick"};
inline const Name ScoreMultiplierBoostPopup{"ScoreMultiplierBoostPopup"};
inline const Name extra_tray{"extra_tray"};
inline const Name extraTrayImage{"images/gui/level_boosters/extra_tray"};
inline const Name moodLockImage{"images/gui/level_boosters/boost_moodFreeze"};
inline const Name moodLockIcon{"moodLockIcon"};
inline const Name defaultMoodDropSpeed{"defaultMoodDropSpeed"};
inline const Name particlesEffectsUI{"particles/effectsUI"};
inline const Name scoreScreen2Star{"scoreScreen2Star"};
inline const Name scoreMultiplier{"scoreMultiplier"};
inline const Name timerActive{"timerActive"};
inline const Name map_star_unlock{"map_star_unlock"};
inline const Name product_unlock{"product_unlock"};
inline const Name boostButtonsShow{"boostButtonsShow"};
}  // namespace atelier::game::boostNames
