#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the automatic player calls by name, interned once.
namespace atelier::host::autoplayNames {
using namespace host::keys;
using core::Name;
// A restocker's list of the sources it refills (the game's restockers hold it).
inline const Name restockObjects{"restockObjects"};
// The level's running minigame dialog and what a player does with one.
inline const Name started{"started"};
inline const Name finished{"finished"};
inline const Name win{"win"};
inline const Name fail{"fail"};
// The boosters the level offers, as the game files them, and their buttons.
inline const Name boosts{"boosts"};
inline const Name isReady{"isReady"};
inline const Name getAmount{"getAmount"};
inline const Name button{"button"};
inline const Name isInfiniteBoosts{"isInfiniteBoosts"};
// The HUD's next-customer button, and whether it is offered.
inline const Name nextCustomerButton{"nextCustomerButton"};
inline const Name hasNextCusotmer{"hasNextCusotmer"};
}  // namespace atelier::host::autoplayNames
