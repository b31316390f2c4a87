/*
 * Defines the fixed strings that the automatic player looks up in the game, each as one shared
 * constant that the whole program links to. The header declares them extern and this file holds
 * their single definition, so a file that includes the header refers to the same object and
 * constructs nothing itself. The constants don't change after start-up and don't refer to one
 * another.
 */
#include "host/autoplay/autoplayNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::autoplayNames {

// Priorities run from low to high, and objects without one come last, so a static initialiser of
// default priority in another file can already use these names. Within this file equal priorities
// run from top to bottom; between files that share the number 1000 the order is unspecified. The
// attribute is a GNU extension.
[[gnu::init_priority(1000)]] const Name restockObjects{"restockObjects"};
[[gnu::init_priority(1000)]] const Name restockObject{"restockObject"};
[[gnu::init_priority(1000)]] const Name groupBalloon{"groupBalloon"};
[[gnu::init_priority(1000)]] const Name balloonButtons{"balloonButtons"};
[[gnu::init_priority(1000)]] const Name ingButton{"ingButton"};
[[gnu::init_priority(1000)]] const Name ingredientButtonGroup{"ingredientButtonGroup"};
[[gnu::init_priority(1000)]] const Name groupIsOpen{"groupIsOpen"};
[[gnu::init_priority(1000)]] const Name oldClick{"oldClick"};
[[gnu::init_priority(1000)]] const Name CallBackActive{"CallBackActive"};
[[gnu::init_priority(1000)]] const Name started{"started"};
[[gnu::init_priority(1000)]] const Name finished{"finished"};
[[gnu::init_priority(1000)]] const Name boosts{"boosts"};
[[gnu::init_priority(1000)]] const Name isReady{"isReady"};
[[gnu::init_priority(1000)]] const Name getAmount{"getAmount"};
[[gnu::init_priority(1000)]] const Name isInfiniteBoosts{"isInfiniteBoosts"};
[[gnu::init_priority(1000)]] const Name sequence{"sequence"};
// Plain words such as this one are easily hidden: a local variable called done or length in a
// function that uses these names takes their place without an error.
[[gnu::init_priority(1000)]] const Name done{"done"};
[[gnu::init_priority(1000)]] const Name ordinal{"ordinal"};
[[gnu::init_priority(1000)]] const Name holdTime{"holdTime"};
[[gnu::init_priority(1000)]] const Name meter{"meter"};
[[gnu::init_priority(1000)]] const Name greenStart{"greenStart"};
[[gnu::init_priority(1000)]] const Name radius{"radius"};
[[gnu::init_priority(1000)]] const Name length{"length"};
[[gnu::init_priority(1000)]] const Name colourName{"colourName"};
[[gnu::init_priority(1000)]] const Name correct{"correct"};
[[gnu::init_priority(1000)]] const Name sliderButton{"sliderButton"};
[[gnu::init_priority(1000)]] const Name button{"button"};
[[gnu::init_priority(1000)]] const Name rubCircle{"rubCircle"};
[[gnu::init_priority(1000)]] const Name endPos{"endPos"};
[[gnu::init_priority(1000)]] const Name sliderContainer{"sliderContainer"};
// The eight names from here to MiniGamePicking run in the same order as GesturePlayer's Kind, for
// example MiniGameHold beside Kind::Hold.
[[gnu::init_priority(1000)]] const Name MiniGameButton{"MiniGameButton"};
[[gnu::init_priority(1000)]] const Name MiniGameHold{"MiniGameHold"};
[[gnu::init_priority(1000)]] const Name MiniGameCircle{"MiniGameCircle"};
[[gnu::init_priority(1000)]] const Name MiniGameRub{"MiniGameRub"};
[[gnu::init_priority(1000)]] const Name MiniGameRange{"MiniGameRange"};
[[gnu::init_priority(1000)]] const Name MiniGameDragAndDrop{"MiniGameDragAndDrop"};
[[gnu::init_priority(1000)]] const Name MiniGameSlider{"MiniGameSlider"};
[[gnu::init_priority(1000)]] const Name MiniGamePicking{"MiniGamePicking"};
[[gnu::init_priority(1000)]] const Name DontMakeAnyCheckoutCombosEvent{"DontMakeAnyCheckoutCombosEvent"};
[[gnu::init_priority(1000)]] const Name getRequestClick{"getRequestClick"};
[[gnu::init_priority(1000)]] const Name getRequestProduct{"getRequestProduct"};
[[gnu::init_priority(1000)]] const Name attentionBarTime{"attentionBarTime"};
[[gnu::init_priority(1000)]] const Name mice{"mice"};
[[gnu::init_priority(1000)]] const Name showing{"showing"};
[[gnu::init_priority(1000)]] const Name nextCustomerButton{"nextCustomerButton"};
// The quoted text is what counts in a lookup, letter for letter: respelling it makes a different
// name, while respelling only the identifier breaks the code that uses it.
[[gnu::init_priority(1000)]] const Name hasNextCusotmer{"hasNextCusotmer"};
[[gnu::init_priority(1000)]] const Name FinishedProductDialog{"FinishedProductDialog"};
[[gnu::init_priority(1000)]] const Name UITutorial{"UITutorial"};
[[gnu::init_priority(1000)]] const Name hasActiveTutorial{"hasActiveTutorial"};
[[gnu::init_priority(1000)]] const Name isBroken{"isBroken"};
[[gnu::init_priority(1000)]] const Name HiddenObject{"HiddenObject"};
[[gnu::init_priority(1000)]] const Name MouseEvent{"MouseEvent"};
[[gnu::init_priority(1000)]] const Name currentMouse{"currentMouse"};
[[gnu::init_priority(1000)]] const Name eventState{"eventState"};
[[gnu::init_priority(1000)]] const Name SabotageEvent{"SabotageEvent"};
[[gnu::init_priority(1000)]] const Name saboteur{"saboteur"};
[[gnu::init_priority(1000)]] const Name sneaking{"sneaking"};
// A new name needs its extern line in the header too: a namespace-level const without one is
// private to this file, and other files could not link to it.
[[gnu::init_priority(1000)]] const Name sabotagedProduct{"sabotagedProduct"};

}  // namespace atelier::host::autoplayNames
