/*
 * Provides the storage and the text for the constants that the header only declares, so that they
 * are initialised in one place. A constant at namespace scope is private to its file by default;
 * these are visible to other files because the included header has already declared them extern. A
 * new name therefore needs both lines: without the declaration other files cannot see it, and
 * without the definition a use of it fails at link time. Lookups at run time go by the quoted
 * text, which in a few entries differs from the identifier.
 */
#include "game/products/productNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::productNames {

// Lower priority numbers are initialised earlier, and objects without a priority come after those
// that have one. A new entry needs the attribute as well, or a static object in another file could
// read it before it is built. Entries that share the number 1000 are built in the order they stand
// in here.
[[gnu::init_priority(1000)]] const Name AutoRestocker{"AutoRestocker"};
[[gnu::init_priority(1000)]] const Name IngredientButtonBrowser{"IngredientButtonBrowser"};
[[gnu::init_priority(1000)]] const Name IngredientButtonGroup{"IngredientButtonGroup"};
[[gnu::init_priority(1000)]] const Name TimedIngredientButton{"TimedIngredientButton"};
[[gnu::init_priority(1000)]] const Name TimerDisk{"TimerDisk"};
[[gnu::init_priority(1000)]] const Name TimerParticleVisualisation{"TimerParticleVisualisation"};
[[gnu::init_priority(1000)]] const Name TimerVisualisation{"TimerVisualisation"};
[[gnu::init_priority(1000)]] const Name attentionBlink{"attentionBlink"};
[[gnu::init_priority(1000)]] const Name availableBlink{"availableBlink"};
// Read by usedButtonNamed, which answers null for a button that exists but whose value here is not
// truthy.
[[gnu::init_priority(1000)]] const Name isUsed{"isUsed"};
[[gnu::init_priority(1000)]] const Name maxStock{"maxStock"};
[[gnu::init_priority(1000)]] const Name restocker{"restocker"};
[[gnu::init_priority(1000)]] const Name stock{"stock"};
[[gnu::init_priority(1000)]] const Name usesStock{"usesStock"};
[[gnu::init_priority(1000)]] const Name worth{"worth"};
[[gnu::init_priority(1000)]] const Name decay{"decay"};
[[gnu::init_priority(1000)]] const Name inactive{"inactive"};
[[gnu::init_priority(1000)]] const Name prepare{"prepare"};
[[gnu::init_priority(1000)]] const Name self{"self"};
[[gnu::init_priority(1000)]] const Name removeProductsToTarget{"removeProductsToTarget"};
// notify_onCommit looks for this operation on the source before calling it, so a source of any
// class can deliver stock if it responds to this name.
[[gnu::init_priority(1000)]] const Name commitTo{"commitTo"};
[[gnu::init_priority(1000)]] const Name notify_allowWork{"notify_allowWork"};
[[gnu::init_priority(1000)]] const Name notify_checkTrayAvailable{"notify_checkTrayAvailable"};
// A nil answer to this question makes the button use its own ingredientName; the logic question
// below follows the same rule.
[[gnu::init_priority(1000)]] const Name notify_getIngredientNameForHints{"notify_getIngredientNameForHints"};
[[gnu::init_priority(1000)]] const Name notify_getIngredientNameForLogic{"notify_getIngredientNameForLogic"};
// Here a nil answer counts as a refusal, unlike the two name questions above.
[[gnu::init_priority(1000)]] const Name notify_isValidProductForCommit{"notify_isValidProductForCommit"};
[[gnu::init_priority(1000)]] const Name notify_onClick{"notify_onClick"};
[[gnu::init_priority(1000)]] const Name notify_onCommit{"notify_onCommit"};
[[gnu::init_priority(1000)]] const Name notify_onDeactivate{"notify_onDeactivate"};
[[gnu::init_priority(1000)]] const Name notify_onDecay{"notify_onDecay"};
[[gnu::init_priority(1000)]] const Name notify_onWorkFinish{"notify_onWorkFinish"};
[[gnu::init_priority(1000)]] const Name notify_onWorkStart{"notify_onWorkStart"};
[[gnu::init_priority(1000)]] const Name notify_onWorkUpdate{"notify_onWorkUpdate"};
[[gnu::init_priority(1000)]] const Name anchorMinigame{"anchorMinigame"};
[[gnu::init_priority(1000)]] const Name deliverMinigame{"deliverMinigame"};
[[gnu::init_priority(1000)]] const Name getProductToCommit{"getProductToCommit"};
[[gnu::init_priority(1000)]] const Name onCommit{"onCommit"};
[[gnu::init_priority(1000)]] const Name posMinigame{"posMinigame"};
// deliverStock calls this with the amount and false while the thrown copy is still on its way.
[[gnu::init_priority(1000)]] const Name incStock{"incStock"};
// Called when a thrown copy lands, before updateStockVisuals; the callback that does so is also
// created under this name.
[[gnu::init_priority(1000)]] const Name onReceiveNotifyCommit{"onReceiveNotifyCommit"};
// Called with the start x and y, the landing x and y and the layer, in that order; the first
// result is taken as the animation handle.
[[gnu::init_priority(1000)]] const Name throwCopy{"throwCopy"};
[[gnu::init_priority(1000)]] const Name updateStockVisuals{"updateStockVisuals"};
[[gnu::init_priority(1000)]] const Name getGameplayStage{"getGameplayStage"};
[[gnu::init_priority(1000)]] const Name getObject{"getObject"};
[[gnu::init_priority(1000)]] const Name Restock{"Restock"};
[[gnu::init_priority(1000)]] const Name storyFadeAlpha{"storyFadeAlpha"};
[[gnu::init_priority(1000)]] const Name endAlpha{"endAlpha"};
[[gnu::init_priority(1000)]] const Name loops{"loops"};
[[gnu::init_priority(1000)]] const Name scaledSpriteCenter{"scaledSpriteCenter"};
// The underscore at the end belongs to the text as well.
[[gnu::init_priority(1000)]] const Name autorestockIngredientButton_{"autorestockIngredientButton_"};
[[gnu::init_priority(1000)]] const Name balloon{"balloon"};
[[gnu::init_priority(1000)]] const Name borders{"borders"};
// The text is "_c0", without the word Suffix.
[[gnu::init_priority(1000)]] const Name c0Suffix{"_c0"};
[[gnu::init_priority(1000)]] const Name ingButton{"ingButton"};
// Not the class name IngredientButtonGroup: the first letter is lower case here.
[[gnu::init_priority(1000)]] const Name ingredientButtonGroup{"ingredientButtonGroup"};
[[gnu::init_priority(1000)]] const Name scaleX{"scaleX"};
[[gnu::init_priority(1000)]] const Name scaleY{"scaleY"};
[[gnu::init_priority(1000)]] const Name searchbin{"searchbin"};
[[gnu::init_priority(1000)]] const Name browseLeft{"browseLeft"};
[[gnu::init_priority(1000)]] const Name browseRight{"browseRight"};
[[gnu::init_priority(1000)]] const Name browsed{"browsed"};
[[gnu::init_priority(1000)]] const Name ingredientButtonBrowser{"ingredientButtonBrowser"};
// The timer names from here to waitTime are also defined in timedButtonNames.hpp, so a changed
// text has to be changed in both places.
[[gnu::init_priority(1000)]] const Name availableTime{"availableTime"};
[[gnu::init_priority(1000)]] const Name coffee_timer{"coffee_timer"};
[[gnu::init_priority(1000)]] const Name cooldownTime{"cooldownTime"};
[[gnu::init_priority(1000)]] const Name setClickable{"setClickable"};
[[gnu::init_priority(1000)]] const Name startTimer{"startTimer"};
[[gnu::init_priority(1000)]] const Name stopTimer{"stopTimer"};
[[gnu::init_priority(1000)]] const Name updateProgress{"updateProgress"};
[[gnu::init_priority(1000)]] const Name waitTime{"waitTime"};
// The text holds a space and an equals sign, so it could not serve as an identifier itself.
[[gnu::init_priority(1000)]] const Name allowTrace{"allow ="};
[[gnu::init_priority(1000)]] const Name idle{"idle"};
// A dotted path and not a single key: addHiddenProgressBar resolves it from the runtime and gives
// up with null if no table is found there.
[[gnu::init_priority(1000)]] const Name progressbar_big{"blueprints.progressbar_big"};
// This and the next are slash-separated sound paths, so the identifiers are only short forms of
// the text.
[[gnu::init_priority(1000)]] const Name soundShakeNo{"sound/gameplay/hero/shake_no"};
[[gnu::init_priority(1000)]] const Name soundStockEmpty{"sound/gameplay/hero/stock_empty"};

}  // namespace atelier::game::productNames
