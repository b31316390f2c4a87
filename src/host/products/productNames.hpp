#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the product side of the level core reads and calls by name, interned once.
namespace atelier::host::productNames {
using namespace host::keys;
using core::Name;
inline const Name ProductManager{"ProductManager"};
inline const Name IngredientButton{"IngredientButton"};
inline const Name Product{"Product"};
inline const Name productManager{"productManager"};

// level description keys and values
inline const Name defaultProductValue{"defaultProductValue"};

// product buttons: their states, sounds and the hooks the game extends
inline const Name ingredientName{"ingredientName"};
inline const Name prepare{"prepare"};
inline const Name inactive{"inactive"};
inline const Name stockEmptySound{"sound/gameplay/hero/stock_empty"};
inline const Name onStartPreparing{"onStartPreparing"};
inline const Name onDecay{"onDecay"};
inline const Name onDeactivate{"onDeactivate"};
inline const Name onStockChange{"onStockChange"};
inline const Name onCompoundInterrupt{"onCompoundInterrupt"};
// a button's fields, read by name by the game's buttons on a button of any class
inline const Name stock{"stock"};
inline const Name maxStock{"maxStock"};
inline const Name usesStock{"usesStock"};

// trays and products; the game reads a product's source by name
inline const Name source{"source"};
inline const Name onProductAdded{"onProductAdded"};
inline const Name onRemoveProductFromTray{"onRemoveProductFromTray"};
}  // namespace atelier::host::productNames
