#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the product buttons, their groups, restockers and timer displays read by name, interned once.
namespace atelier::game::productNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name AutoRestocker{"AutoRestocker"};
inline const Name IngredientButtonBrowser{"IngredientButtonBrowser"};
inline const Name IngredientButtonGroup{"IngredientButtonGroup"};
inline const Name TimedIngredientButton{"TimedIngredientButton"};
inline const Name TimerDisk{"TimerDisk"};
inline const Name TimerParticleVisualisation{"TimerParticleVisualisation"};
inline const Name TimerVisualisation{"TimerVisualisation"};

// fields of product buttons, read on buttons and product sources of any class
inline const Name attentionBlink{"attentionBlink"};
inline const Name availableBlink{"availableBlink"};
inline const Name isUsed{"isUsed"};
inline const Name maxStock{"maxStock"};
inline const Name restocker{"restocker"};
inline const Name stock{"stock"};
inline const Name usesStock{"usesStock"};
inline const Name worth{"worth"};

// button states and pictures
inline const Name decay{"decay"};
inline const Name inactive{"inactive"};
inline const Name prepare{"prepare"};
inline const Name self{"self"};
inline const Name removeProductsToTarget{"removeProductsToTarget"};

// what a button asks its notify object, and a feeding button its target
inline const Name commitTo{"commitTo"};
inline const Name notify_allowWork{"notify_allowWork"};
inline const Name notify_checkTrayAvailable{"notify_checkTrayAvailable"};
inline const Name notify_getIngredientNameForHints{"notify_getIngredientNameForHints"};
inline const Name notify_getIngredientNameForLogic{"notify_getIngredientNameForLogic"};
inline const Name notify_isValidProductForCommit{"notify_isValidProductForCommit"};
inline const Name notify_onClick{"notify_onClick"};
inline const Name notify_onCommit{"notify_onCommit"};
inline const Name notify_onDeactivate{"notify_onDeactivate"};
inline const Name notify_onDecay{"notify_onDecay"};
inline const Name notify_onWorkFinish{"notify_onWorkFinish"};
inline const Name notify_onWorkStart{"notify_onWorkStart"};
inline const Name notify_onWorkUpdate{"notify_onWorkUpdate"};

// the commit: the tray's ingredients, the product's settings
inline const Name anchorMinigame{"anchorMinigame"};
inline const Name deliverMinigame{"deliverMinigame"};
inline const Name getProductToCommit{"getProductToCommit"};
inline const Name onCommit{"onCommit"};
inline const Name posMinigame{"posMinigame"};

// the stock delivery
inline const Name incStock{"incStock"};
inline const Name onReceiveNotifyCommit{"onReceiveNotifyCommit"};
inline const Name throwCopy{"throwCopy"};
inline const Name updateStockVisuals{"updateStockVisuals"};

// the work protocol of level objects and stations
inline const Name workDuration{"workDuration"};

// the level
inline const Name getGameplayStage{"getGameplayStage"};
inline const Name getObject{"getObject"};
inline const Name Restock{"Restock"};  // the restock hint
inline const Name storyFadeAlpha{"storyFadeAlpha"};

// the blink and the full-restock sparkle
inline const Name endAlpha{"endAlpha"};
inline const Name fadeIn{"fadeIn"};
inline const Name fadeOut{"fadeOut"};
inline const Name loops{"loops"};
inline const Name scaledSpriteCenter{"scaledSpriteCenter"};

// balloons and their open and close animations
inline const Name autorestockIngredientButton_{"autorestockIngredientButton_"};
inline const Name balloon{"balloon"};
inline const Name borders{"borders"};
inline const Name bottom{"bottom"};
inline const Name c0Suffix{"_c0"};
inline const Name ingButton{"ingButton"};
inline const Name ingredientButtonGroup{"ingredientButtonGroup"};
inline const Name scaleX{"scaleX"};
inline const Name scaleY{"scaleY"};
inline const Name searchbin{"searchbin"};

// the browser
inline const Name browseLeft{"browseLeft"};
inline const Name browseRight{"browseRight"};
inline const Name browsed{"browsed"};
inline const Name ingredientButtonBrowser{"ingredientButtonBrowser"};

// the timer: the timed button's setup and task mark, and what its displays are told
inline const Name availableTime{"availableTime"};
inline const Name coffee_timer{"coffee_timer"};
inline const Name cooldownTime{"cooldownTime"};
inline const Name setClickable{"setClickable"};
inline const Name startTimer{"startTimer"};
inline const Name stopTimer{"stopTimer"};
inline const Name updateProgress{"updateProgress"};
inline const Name waitTime{"waitTime"};

// sounds, animations and paths
inline const Name allowTrace{"allow ="};
inline const Name idle{"idle"};
inline const Name progressbar_big{"blueprints.progressbar_big"};
inline const Name soundShakeNo{"sound/gameplay/hero/shake_no"};
inline const Name soundStockEmpty{"sound/gameplay/hero/stock_empty"};
}  // namespace atelier::game::productNames
