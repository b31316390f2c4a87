/*
 * Gives the product buttons one shared constant for each field, operation and level name they look
 * up by text. The using directive also makes the general keys reachable through this namespace, so
 * code needs a single prefix for both sets. A constant declared here hides a general key of the
 * same identifier when it is looked up with that prefix. The constants are inline, so every source
 * file that includes them shares the same objects.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the game's product buttons read and bind, interned once.
namespace atelier::game::productButtonNames {
using namespace game::keys;
using core::Name;

// fields
inline const Name isUsed{"isUsed"};
// A misspelt text still compiles, because the compiler checks the identifier and not the string;
// change both together.
inline const Name prepareAnimation{"prepareAnimation"};
inline const Name prepareVisible{"prepareVisible"};
inline const Name prepareFrameTime{"prepareFrameTime"};
inline const Name prepareCycles{"prepareCycles"};
// The decay set mirrors the prepare set and adds a duration.
inline const Name decayAnimation{"decayAnimation"};
inline const Name decayDuration{"decayDuration"};
inline const Name decayVisible{"decayVisible"};
inline const Name decayFrameTime{"decayFrameTime"};
inline const Name decayCycles{"decayCycles"};
inline const Name inactiveFrameTime{"inactiveFrameTime"};
// A workstation button delivers this many units to its shelf per commit, cut to a whole number.
inline const Name worth{"worth"};
inline const Name blinkWhenAvailable{"blinkWhenAvailable"};
inline const Name restockableFromTray{"restockableFromTray"};
inline const Name amountOfRestock{"amountOfRestock"};
inline const Name ignoreCommitOnTray{"ignoreCommitOnTray"};
inline const Name hideWhenStockEmpty{"hideWhenStockEmpty"};
// This key and the next differ only by the Id suffix. Both are plain names, so the compiler won't
// notice a mix-up; the same holds for the dependsOnIngredient pair.
inline const Name notifyObjectId{"notifyObjectId"};
inline const Name notifyObject{"notifyObject"};
inline const Name dependsOnIngredientId{"dependsOnIngredientId"};
inline const Name dependsOnIngredient{"dependsOnIngredient"};
inline const Name initialState{"initialState"};
// The do prefix keeps this apart from prepareAnimation, which is a separate key.
inline const Name doPrepareAnimation{"doPrepareAnimation"};
inline const Name doDecayAnimation{"doDecayAnimation"};
inline const Name doInactiveAnimation{"doInactiveAnimation"};
inline const Name deactivateOnWorkFinish{"deactivateOnWorkFinish"};
inline const Name removeTrayHandler{"removeTrayHandler"};
// A workstation button turns a nil value into true during its init.
inline const Name dummyProducts{"dummyProducts"};
inline const Name onStockChangedCallback{"onStockChangedCallback"};
// A field; the operation is doAvailableBlink.
inline const Name availableBlink{"availableBlink"};
inline const Name attentionBlink{"attentionBlink"};
inline const Name endAlpha{"endAlpha"};
inline const Name fadeIn{"fadeIn"};
inline const Name fadeOut{"fadeOut"};
inline const Name loops{"loops"};

// operations
inline const Name getProductGlobalPositionCenter{"getProductGlobalPositionCenter"};
inline const Name getIngredientNameFromResource{"getIngredientNameFromResource"};
inline const Name getNotifyObject{"getNotifyObject"};
inline const Name onStartPreparing{"onStartPreparing"};
// The operation of this name is what a workstation button calls on a shelf that is already full,
// just before refusing the work.
inline const Name doAvailableBlink{"doAvailableBlink"};
inline const Name doAttentionBlink{"doAttentionBlink"};
inline const Name onDecay{"onDecay"};
inline const Name onDeactivate{"onDeactivate"};
inline const Name allowIngredientWork{"allowIngredientWork"};
// Not the same key as notify_onWorkStart: here the marker is a suffix, there a prefix.
inline const Name onWorkStart_doNotify{"onWorkStart_doNotify"};
inline const Name startIngredient{"startIngredient"};
inline const Name checkTrayAvailable{"checkTrayAvailable"};
inline const Name onWorkFinish_doNotify{"onWorkFinish_doNotify"};
// A workstation button calls the operation of this name when its work finishes, unless the station
// alone reports a lost minigame.
inline const Name onIngredientFinished{"onIngredientFinished"};
inline const Name startMiniGameFromFinish{"startMiniGameFromFinish"};
inline const Name onCommit{"onCommit"};
// Distinct from onCommit; a workstation button calls the operation of this name after it has
// handed over the stock.
inline const Name defaultOnCommit{"defaultOnCommit"};
inline const Name getProductToCommit{"getProductToCommit"};
inline const Name handleRemoveProductFromTray{"handleRemoveProductFromTray"};
inline const Name onStockChange{"onStockChange"};
inline const Name onCompoundInterrupt{"onCompoundInterrupt"};
inline const Name onStockEmpty{"onStockEmpty"};

// what the notify object is asked
inline const Name notify_onDecay{"notify_onDecay"};
// The prefix is part of the looked-up text, so notify_onDeactivate and onDeactivate are two
// different entries.
inline const Name notify_onDeactivate{"notify_onDeactivate"};
inline const Name notify_onClick{"notify_onClick"};
inline const Name notify_allowWork{"notify_allowWork"};
inline const Name notify_onWorkStart{"notify_onWorkStart"};
inline const Name notify_checkTrayAvailable{"notify_checkTrayAvailable"};
inline const Name notify_onWorkUpdate{"notify_onWorkUpdate"};
inline const Name notify_onWorkFinish{"notify_onWorkFinish"};
inline const Name notify_onCommit{"notify_onCommit"};

// elsewhere in the level
inline const Name self{"self"};
inline const Name baseAnimation{"baseAnimation"};
inline const Name inactive{"inactive"};
inline const Name prepare{"prepare"};
inline const Name restocker{"restocker"};
inline const Name deliverMinigame{"deliverMinigame"};
inline const Name posMinigame{"posMinigame"};
inline const Name anchorMinigame{"anchorMinigame"};
inline const Name hints{"hints"};
inline const Name revokeHint{"revokeHint"};
// The capital letter belongs to the text.
inline const Name Restock{"Restock"};
// The one constant here whose identifier differs from its text, since a path with slashes can't be
// an identifier.
inline const Name soundStockEmpty{"sound/gameplay/hero/stock_empty"};
}  // namespace atelier::game::productButtonNames
