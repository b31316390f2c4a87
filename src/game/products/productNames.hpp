#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the product buttons, their groups, restockers and timer displays read by name, interned once.
namespace atelier::game::productNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name AutoRestocker;
extern const Name IngredientButtonBrowser;
extern const Name IngredientButtonGroup;
extern const Name TimedIngredientButton;
extern const Name TimerDisk;
extern const Name TimerParticleVisualisation;
extern const Name TimerVisualisation;

// fields of product buttons, read on buttons and product sources of any class
extern const Name attentionBlink;
extern const Name availableBlink;
extern const Name isUsed;
extern const Name maxStock;
extern const Name restocker;
extern const Name stock;
extern const Name usesStock;
extern const Name worth;

// button states and pictures
extern const Name decay;
extern const Name inactive;
extern const Name prepare;
extern const Name self;
extern const Name removeProductsToTarget;

// what a button asks its notify object, and a feeding button its target
extern const Name commitTo;
extern const Name notify_allowWork;
extern const Name notify_checkTrayAvailable;
extern const Name notify_getIngredientNameForHints;
extern const Name notify_getIngredientNameForLogic;
extern const Name notify_isValidProductForCommit;
extern const Name notify_onClick;
extern const Name notify_onCommit;
extern const Name notify_onDeactivate;
extern const Name notify_onDecay;
extern const Name notify_onWorkFinish;
extern const Name notify_onWorkStart;
extern const Name notify_onWorkUpdate;

// the commit: the tray's ingredients, the product's settings
extern const Name anchorMinigame;
extern const Name deliverMinigame;
extern const Name getProductToCommit;
extern const Name onCommit;
extern const Name posMinigame;

// the stock delivery
extern const Name incStock;
extern const Name onReceiveNotifyCommit;
extern const Name throwCopy;
extern const Name updateStockVisuals;


// the level
extern const Name getGameplayStage;
extern const Name getObject;
extern const Name Restock;  // the restock hint
extern const Name storyFadeAlpha;

// the blink and the full-restock sparkle
extern const Name endAlpha;
extern const Name loops;
extern const Name scaledSpriteCenter;

// balloons and their open and close animations
extern const Name autorestockIngredientButton_;
extern const Name balloon;
extern const Name borders;
extern const Name c0Suffix;
extern const Name ingButton;
extern const Name ingredientButtonGroup;
extern const Name scaleX;
extern const Name scaleY;
extern const Name searchbin;

// the browser
extern const Name browseLeft;
extern const Name browseRight;
extern const Name browsed;
extern const Name ingredientButtonBrowser;

// the timer: the timed button's setup and task mark, and what its displays are told
extern const Name availableTime;
extern const Name coffee_timer;
extern const Name cooldownTime;
extern const Name setClickable;
extern const Name startTimer;
extern const Name stopTimer;
extern const Name updateProgress;
extern const Name waitTime;

// sounds, animations and paths
extern const Name allowTrace;
extern const Name idle;
extern const Name progressbar_big;
extern const Name soundShakeNo;
extern const Name soundStockEmpty;
}  // namespace atelier::game::productNames
