#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the product side of the level core reads and binds, interned once.
namespace atelier::host::productNames {
using namespace host::keys;
using core::Name;
inline const Name ProductManager{"ProductManager"};
inline const Name IngredientButton{"IngredientButton"};
inline const Name Tray{"Tray"};
inline const Name Product{"Product"};
inline const Name productManager{"productManager"};

// product manager
inline const Name isValidProduct{"isValidProduct"};
inline const Name getProductSettings{"getProductSettings"};
inline const Name getProductIconId{"getProductIconId"};
inline const Name getProductButtonId{"getProductButtonId"};
inline const Name getProductMainCustomization{"getProductMainCustomization"};
inline const Name getProductWithCustomization{"getProductWithCustomization"};
inline const Name determineFirstDressCustomizations{"determineFirstDressCustomizations"};

// product buttons
inline const Name ingredientName{"ingredientName"};
inline const Name stock{"stock"};
inline const Name maxStock{"maxStock"};
inline const Name usesStock{"usesStock"};
inline const Name available{"available"};
inline const Name prepare{"prepare"};
inline const Name inactive{"inactive"};
inline const Name decayDelay{"decayDelay"};
inline const Name prepareDuration{"prepareDuration"};
inline const Name restocker{"restocker"};
inline const Name allowRestockOverload{"allowRestockOverload"};
inline const Name compoundPosition{"compoundPosition"};
inline const Name compoundTipType{"compoundTipType"};
inline const Name isUsed{"isUsed"};
inline const Name shownStock{"shownStock"};
inline const Name checkStock{"checkStock"};
inline const Name incStock{"incStock"};
inline const Name decStock{"decStock"};
inline const Name updateStockVisuals{"updateStockVisuals"};
inline const Name setIngredientState{"setIngredientState"};
inline const Name onStartPreparing{"onStartPreparing"};
inline const Name onDecay{"onDecay"};
inline const Name onDeactivate{"onDeactivate"};
inline const Name onStockChange{"onStockChange"};
inline const Name onCompoundInterrupt{"onCompoundInterrupt"};
inline const Name getIngredientNameForLogic{"getIngredientNameForLogic"};
inline const Name getIngredientNameForHints{"getIngredientNameForHints"};
inline const Name isValidProductForCommit{"isValidProductForCommit"};

// trays and products
inline const Name products{"products"};
inline const Name maxSize{"maxSize"};
inline const Name full{"full"};
inline const Name hasExtraBoosterPlace{"hasExtraBoosterPlace"};
inline const Name isDefaultTray{"isDefaultTray"};
inline const Name isMakingCompound{"isMakingCompound"};
inline const Name owner{"owner"};
inline const Name source{"source"};
inline const Name getProducts{"getProducts"};
inline const Name doBlink{"doBlink"};
inline const Name startIngredient{"startIngredient"};
inline const Name makesValidProductOrStart{"makesValidProductOrStart"};
inline const Name makesValidProduct{"makesValidProduct"};
inline const Name commitIngredient{"commitIngredient"};
inline const Name getCurrentIngredients{"getCurrentIngredients"};
inline const Name getCurrentIngredientList{"getCurrentIngredientList"};
inline const Name clearCurrentIngredients{"clearCurrentIngredients"};
inline const Name checkCompoundIngredients{"checkCompoundIngredients"};
inline const Name commitProduct{"commitProduct"};
inline const Name removeProduct{"removeProduct"};
inline const Name destroyProduct{"destroyProduct"};
inline const Name removeIconToTarget{"removeIconToTarget"};
inline const Name removeProductsToTarget{"removeProductsToTarget"};
inline const Name createDropProductEffect{"createDropProductEffect"};
inline const Name getProductGlobalPositionCenter{"getProductGlobalPositionCenter"};
inline const Name onProductAdded{"onProductAdded"};
}  // namespace atelier::host::productNames
