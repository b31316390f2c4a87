#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The booster module: the prototype `Boost`, the ten boosters in `boosts` (by type and store
// index, their times from the remote configuration), the booster column's class and the
// blueprints `BoostButtonsDialog`, `game_boost_button` and `ScoreMultiplierBoostPopup`. The remote configuration must be
// filled first: the boosters copy their times once, here.
void registerBoosts(core::Runtime& rt);

}  // namespace atelier::game
