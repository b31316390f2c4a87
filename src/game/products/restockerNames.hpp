/*
 * Holds the texts by which the restockers and the code around them find fields, operations and
 * assets at run time. Each constant is inline, so the files that include the header share one
 * object. Names missing here, such as Object, are found in game::keys through the using-directive,
 * and a declaration here hides one of the same spelling there. Several texts are also defined in
 * productNames and productGroupNames as separate constants, so a changed text has to be changed in
 * each of them.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the notify protocol, the stock delivery and the restockers read and bind, interned once.
namespace atelier::game::restockerNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name Restocker{"Restocker"};
// Spelled like the C++ class in the enclosing namespace; registration code uses the constant and
// the type side by side and tells them apart by the namespace prefix.
inline const Name AutoRestocker{"AutoRestocker"};
inline const Name BorderSprite{"BorderSprite"};

// the notify protocol
inline const Name getIngredientNameForLogic{"getIngredientNameForLogic"};
// The name with the prefix is the question put to the notify object, and the plain one is the
// operation on the asking button. The pairs below follow the same pattern.
inline const Name notify_getIngredientNameForLogic{"notify_getIngredientNameForLogic"};
inline const Name getIngredientNameForHints{"getIngredientNameForHints"};
inline const Name notify_getIngredientNameForHints{"notify_getIngredientNameForHints"};
inline const Name isValidProductForCommit{"isValidProductForCommit"};
inline const Name notify_isValidProductForCommit{"notify_isValidProductForCommit"};
// Called on the feeding button with the notify object as its argument, so it has no partner with
// the notify_ prefix.
inline const Name allowIngredientWork_forNotifyObject{"allowIngredientWork_forNotifyObject"};
inline const Name notify_allowWork{"notify_allowWork"};
inline const Name notify_onWorkStart{"notify_onWorkStart"};
inline const Name notify_onWorkFinish{"notify_onWorkFinish"};
inline const Name notify_onCommit{"notify_onCommit"};
// Called on the source from within notify_onCommit, which turns the direction round: the source
// then delivers to the button that was notified.
inline const Name commitTo{"commitTo"};
inline const Name onReceiveNotifyCommit{"onReceiveNotifyCommit"};
inline const Name getProductGlobalPositionCenter{"getProductGlobalPositionCenter"};
inline const Name defaultOnCommit{"defaultOnCommit"};
inline const Name doAttentionBlink{"doAttentionBlink"};
inline const Name doAvailableBlink{"doAvailableBlink"};

// the stock delivery
inline const Name throwCopy{"throwCopy"};
// Raises the count at once in a delivery, while updateStockVisuals is left until the copy lands.
inline const Name incStock{"incStock"};
inline const Name updateStockVisuals{"updateStockVisuals"};
inline const Name mod{"mod"};

// product-button fields
inline const Name isUsed{"isUsed"};
inline const Name restocker{"restocker"};
inline const Name baseAnimation{"baseAnimation"};
// Has the same text as Restock_ further down, so both constants stand for one name.
inline const Name Restock{"Restock"};
// The text is "allow =" with a space and an equals sign, not the bare word.
inline const Name allow{"allow ="};

// restocker fields
inline const Name restockObjectIds{"restockObjectIds"};
inline const Name restockAmount{"restockAmount"};
inline const Name stockFullSound{"stockFullSound"};
inline const Name showProgressBar{"showProgressBar"};
inline const Name progressBarOffset{"progressBarOffset"};
inline const Name customizationImage{"customizationImage"};
// The plural key is separate from restockObject below, and restockObjectIds above is a third.
inline const Name restockObjects{"restockObjects"};
inline const Name progressBar{"progressBar"};
inline const Name isRestockAvailable{"isRestockAvailable"};
inline const Name increaseStock{"increaseStock"};
inline const Name throwRestockObjectCopies{"throwRestockObjectCopies"};
// The text is "_c0"; the identifier does not appear in it.
inline const Name c0Suffix{"_c0"};
// A slash-separated sound path; productNames defines the same text as soundShakeNo.
inline const Name shakeNoSound{"sound/gameplay/hero/shake_no"};
// A dotted path that starts at "blueprints", to be resolved step by step and not used as one key.
inline const Name progressbar_big{"blueprints.progressbar_big"};

// auto-restocker fields and operations
inline const Name balloonPosition{"balloonPosition"};
inline const Name balloonRowsMax{"balloonRowsMax"};
inline const Name balloonColumnsMax{"balloonColumnsMax"};
inline const Name buttonPadding{"buttonPadding"};
inline const Name restockingCharacter{"restockingCharacter"};
inline const Name restockCharacterAnimation{"restockCharacterAnimation"};
inline const Name idleCharacterAnimation{"idleCharacterAnimation"};
inline const Name closeOnClickOutside{"closeOnClickOutside"};
inline const Name restockObject{"restockObject"};
inline const Name restocking{"restocking"};
inline const Name groupBalloon{"groupBalloon"};
inline const Name balloonButtons{"balloonButtons"};
inline const Name balloonRoot{"balloonRoot"};
inline const Name progressBarRoot{"progressBarRoot"};
inline const Name ingButton{"ingButton"};
inline const Name createChooseBalloon{"createChooseBalloon"};
inline const Name openRestockChooser{"openRestockChooser"};
inline const Name closeRestockChooser{"closeRestockChooser"};
inline const Name endOpenCloseAnimation{"endOpenCloseAnimation"};
inline const Name onBalloonButtonClick{"onBalloonButtonClick"};
inline const Name startRestocking{"startRestocking"};
inline const Name restockingEnded{"restockingEnded"};
// The underscore is only in the identifier. In autorestockIngredientButton_ below it is part of
// the text too.
inline const Name Restock_{"Restock"};
inline const Name getGameplayStage{"getGameplayStage"};
inline const Name autorestockIngredientButton_{"autorestockIngredientButton_"};
inline const Name button{"button"};
inline const Name balloon{"balloon"};
inline const Name searchbin{"searchbin"};

// node setup keys
inline const Name borders{"borders"};
inline const Name bottom{"bottom"};
// Hides the C math function of the same name for unqualified use inside this namespace.
inline const Name floor{"floor"};
inline const Name ease{"ease"};
inline const Name easeIn{"easeIn"};
inline const Name easeInOvershoot{"easeInOvershoot"};
inline const Name workDuration{"workDuration"};
inline const Name idle{"idle"};
}  // namespace atelier::game::restockerNames
