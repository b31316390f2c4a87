#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the automatic player calls by name, interned once.
namespace atelier::host::autoplayNames {
using namespace host::keys;
using core::Name;
// A restocker's list of the sources it refills (the game's restockers hold it).
inline const Name restockObjects{"restockObjects"};
// The minigame being played (the global its gesture elements report to) and what a player
// sees of it: whether it runs, its steps, and each step's kind and state.
inline const Name CallBackActive{"CallBackActive"};
inline const Name started{"started"};
inline const Name finished{"finished"};
inline const Name sequence{"sequence"};
inline const Name done{"done"};
inline const Name ordinal{"ordinal"};
inline const Name holdTime{"holdTime"};
inline const Name meter{"meter"};
inline const Name greenStart{"greenStart"};
inline const Name radius{"radius"};
inline const Name length{"length"};
inline const Name colourName{"colourName"};
inline const Name correct{"correct"};
inline const Name sliderButton{"sliderButton"};
inline const Name button{"button"};
inline const Name rubCircle{"rubCircle"};
inline const Name endPos{"endPos"};
inline const Name sliderContainer{"sliderContainer"};
// The element classes, as the player tells the steps apart.
inline const Name MiniGameButton{"MiniGameButton"};
inline const Name MiniGameHold{"MiniGameHold"};
inline const Name MiniGameCircle{"MiniGameCircle"};
inline const Name MiniGameRub{"MiniGameRub"};
inline const Name MiniGameRange{"MiniGameRange"};
inline const Name MiniGameDragAndDrop{"MiniGameDragAndDrop"};
inline const Name MiniGameSlider{"MiniGameSlider"};
inline const Name MiniGamePicking{"MiniGamePicking"};
// A tailor level's last picture, clicked to go on.
inline const Name FinishedProductDialog{"FinishedProductDialog"};
}  // namespace atelier::host::autoplayNames
