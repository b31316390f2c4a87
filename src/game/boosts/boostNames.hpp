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
inline const Name boost_button{"boost_button"};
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
inline const Name boostButtonsShow{"boostButtonsShow"};
}  // namespace atelier::game::boostNames
