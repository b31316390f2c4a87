#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the product side of the level core reads and calls by name, interned once.
namespace atelier::host::productNames {
using namespace host::keys;
using core::Name;
extern const Name ProductManager;
extern const Name IngredientButton;
extern const Name Product;
extern const Name productManager;

// level description keys and values
extern const Name defaultProductValue;

// product buttons: their states, sounds and the hooks the game extends
extern const Name ingredientName;
extern const Name prepare;
extern const Name inactive;
extern const Name stockEmptySound;
extern const Name onStartPreparing;
extern const Name onDecay;
extern const Name onDeactivate;
extern const Name onStockChange;
extern const Name onCompoundInterrupt;
// a button's fields, read by name by the game's buttons on a button of any class
extern const Name stock;
extern const Name maxStock;
extern const Name usesStock;

// trays and products; the game reads a product's source by name
extern const Name source;
extern const Name onProductAdded;
extern const Name onRemoveProductFromTray;
}  // namespace atelier::host::productNames
