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
// A product button kept in a bin's balloon names its bin, which says whether it is open.
inline const Name ingredientButtonGroup{"ingredientButtonGroup"};
inline const Name groupIsOpen{"groupIsOpen"};
// The minigame being played (the global its gesture elements report to) and what a player
// sees of it: whether it runs, its steps, and each step's kind and state.
inline const Name CallBackActive{"CallBackActive"};
inline const Name started{"started"};
inline const Name finished{"finished"};
// The boosters the level offers, as the game files them, and their buttons.
inline const Name boosts{"boosts"};
inline const Name isReady{"isReady"};
inline const Name getAmount{"getAmount"};
inline const Name isInfiniteBoosts{"isInfiniteBoosts"};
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
// A challenge whose rule the player minds: customers checked out one at a time.
inline const Name DontMakeAnyCheckoutCombosEvent{"DontMakeAnyCheckoutCombosEvent"};
// A request event's answer to what the player can do: the node to click, the product asked for.
inline const Name getRequestClick{"getRequestClick"};
inline const Name getRequestProduct{"getRequestProduct"};
// An event task's request that runs against a clock.
inline const Name attentionBarTime{"attentionBarTime"};
// The level's hidden mice, and whether one is out of its hole.
inline const Name mice{"mice"};
inline const Name showing{"showing"};
// The HUD's next-customer button, and whether it is offered.
inline const Name nextCustomerButton{"nextCustomerButton"};
inline const Name hasNextCusotmer{"hasNextCusotmer"};
// A tailor level's last picture, clicked to go on.
inline const Name FinishedProductDialog{"FinishedProductDialog"};
// What the challenge events that work through objects show: a broken object waiting for its
// repair, an object to find, the mouse a mouse event has out.
inline const Name isBroken{"isBroken"};
inline const Name HiddenObject{"HiddenObject"};
inline const Name MouseEvent{"MouseEvent"};
inline const Name currentMouse{"currentMouse"};
inline const Name eventState{"eventState"};
// A saboteur of a sabotage event, whether it sneaks, and what it is after.
inline const Name SabotageEvent{"SabotageEvent"};
inline const Name saboteur{"saboteur"};
inline const Name sneaking{"sneaking"};
inline const Name sabotagedProduct{"sabotagedProduct"};
}  // namespace atelier::host::autoplayNames
