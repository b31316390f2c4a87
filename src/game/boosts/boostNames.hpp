#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the boosters and their button column read and call by name, interned once.
namespace atelier::game::boostNames {
using namespace game::keys;
using core::Name;

// registries and globals
extern const Name Boost;
extern const Name addProgress;
extern const Name UseBoosters;

// the column and its buttons
extern const Name game_boost_button;
extern const Name cooldown_fill;
extern const Name amount_bg;
extern const Name amount_label;
extern const Name amountLabel;
extern const Name cooldownFill;
extern const Name clipFanPointAmount;
extern const Name clipFanRadius;
extern const Name readyBackground;
extern const Name activeBackground;
extern const Name onStateChanged;

// what the ten types act on, and how they show it
extern const Name cleanPrefix;
extern const Name mood_lock;
extern const Name preBoosterOnClick;
extern const Name ScoreMultiplierBoostPopup;
extern const Name extra_tray;
extern const Name extraTrayImage;
extern const Name moodLockImage;
extern const Name moodLockIcon;
extern const Name defaultMoodDropSpeed;
extern const Name scoreScreen2Star;
extern const Name timerActive;
extern const Name product_unlock;
extern const Name boostButtonsShow;
}  // namespace atelier::game::boostNames
