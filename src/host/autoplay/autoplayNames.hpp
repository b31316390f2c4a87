#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the automatic player calls by name, interned once.
namespace atelier::host::autoplayNames {
using namespace host::keys;
using core::Name;
// A restocker's list of the sources it refills (the game's restockers hold it).
extern const Name restockObjects;
// One that restocks by itself: the source it is refilling, its chooser balloon, and the
// chooser's buttons, each naming its source.
extern const Name restockObject;
extern const Name groupBalloon;
extern const Name balloonButtons;
extern const Name ingButton;
// A product button kept in a bin's balloon names its bin, which says whether it is open.
extern const Name ingredientButtonGroup;
extern const Name groupIsOpen;
// A control whose click a UI tutorial waits on keeps its own click here meanwhile.
extern const Name oldClick;
// The minigame being played (the global its gesture elements report to) and what a player
// sees of it: whether it runs, its steps, and each step's kind and state.
extern const Name CallBackActive;
extern const Name started;
extern const Name finished;
// The boosters the level offers, as the game files them, and their buttons.
extern const Name boosts;
extern const Name isReady;
extern const Name getAmount;
extern const Name isInfiniteBoosts;
extern const Name sequence;
extern const Name done;
extern const Name ordinal;
extern const Name holdTime;
extern const Name meter;
extern const Name greenStart;
extern const Name radius;
extern const Name length;
extern const Name colourName;
extern const Name correct;
extern const Name sliderButton;
extern const Name button;
extern const Name rubCircle;
extern const Name endPos;
extern const Name sliderContainer;
// The element classes, as the player tells the steps apart.
extern const Name MiniGameButton;
extern const Name MiniGameHold;
extern const Name MiniGameCircle;
extern const Name MiniGameRub;
extern const Name MiniGameRange;
extern const Name MiniGameDragAndDrop;
extern const Name MiniGameSlider;
extern const Name MiniGamePicking;
// A challenge whose rule the player minds: customers checked out one at a time.
extern const Name DontMakeAnyCheckoutCombosEvent;
// A request event's answer to what the player can do: the node to click, the product asked for.
extern const Name getRequestClick;
extern const Name getRequestProduct;
// An event task's request that runs against a clock.
extern const Name attentionBarTime;
// The level's hidden mice, and whether one is out of its hole.
extern const Name mice;
extern const Name showing;
// The HUD's next-customer button, and whether it is offered.
extern const Name nextCustomerButton;
extern const Name hasNextCusotmer;
// A tailor level's last picture, clicked to go on.
extern const Name FinishedProductDialog;
// The game's runner of the tutorials over its screens, and whether one runs.
extern const Name UITutorial;
extern const Name hasActiveTutorial;
// What the challenge events that work through objects show: a broken object waiting for its
// repair, an object to find, the mouse a mouse event has out.
extern const Name isBroken;
extern const Name HiddenObject;
extern const Name MouseEvent;
extern const Name currentMouse;
extern const Name eventState;
// A saboteur of a sabotage event, whether it sneaks, and what it is after.
extern const Name SabotageEvent;
extern const Name saboteur;
extern const Name sneaking;
extern const Name sabotagedProduct;
}  // namespace atelier::host::autoplayNames
