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
// A challenge whose rule the player minds: customers checked out one at a time.
inline const Name DontMakeAnyCheckoutCombosEvent{"DontMakeAnyCheckoutCombosEvent"};
}  // namespace atelier::host::autoplayNames
