#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the automatic player calls by name, interned once.
namespace atelier::host::autoplayNames {
using namespace host::keys;
using core::Name;
// A restocker's list of the sources it refills (the game's restockers hold it).
inline const Name restockObjects{"restockObjects"};
// One that restocks by itself: the source it is refilling, its chooser balloon, and the
// chooser's buttons, each naming its source.
inline const Name restockObject{"restockObject"};
inline const Name groupBalloon{"groupBalloon"};
inline const Name balloonButtons{"balloonButtons"};
inline const Name ingButton{"ingButton"};
// The level's running minigame dialog and what a player does with one.
inline const Name started{"started"};
inline const Name finished{"finished"};
inline const Name win{"win"};
inline const Name fail{"fail"};
}  // namespace atelier::host::autoplayNames
