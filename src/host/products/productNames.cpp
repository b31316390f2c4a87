#include "host/products/productNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::productNames {

[[gnu::init_priority(1000)]] const Name ProductManager{"ProductManager"};
[[gnu::init_priority(1000)]] const Name IngredientButton{"IngredientButton"};
[[gnu::init_priority(1000)]] const Name Product{"Product"};
[[gnu::init_priority(1000)]] const Name productManager{"productManager"};
[[gnu::init_priority(1000)]] const Name defaultProductValue{"defaultProductValue"};
[[gnu::init_priority(1000)]] const Name ingredientName{"ingredientName"};
[[gnu::init_priority(1000)]] const Name prepare{"prepare"};
[[gnu::init_priority(1000)]] const Name inactive{"inactive"};
[[gnu::init_priority(1000)]] const Name stockEmptySound{"sound/gameplay/hero/stock_empty"};
[[gnu::init_priority(1000)]] const Name onStartPreparing{"onStartPreparing"};
[[gnu::init_priority(1000)]] const Name onDecay{"onDecay"};
[[gnu::init_priority(1000)]] const Name onDeactivate{"onDeactivate"};
[[gnu::init_priority(1000)]] const Name onStockChange{"onStockChange"};
[[gnu::init_priority(1000)]] const Name onCompoundInterrupt{"onCompoundInterrupt"};
[[gnu::init_priority(1000)]] const Name stock{"stock"};
[[gnu::init_priority(1000)]] const Name maxStock{"maxStock"};
[[gnu::init_priority(1000)]] const Name usesStock{"usesStock"};
[[gnu::init_priority(1000)]] const Name source{"source"};
[[gnu::init_priority(1000)]] const Name onProductAdded{"onProductAdded"};
[[gnu::init_priority(1000)]] const Name onRemoveProductFromTray{"onRemoveProductFromTray"};

}  // namespace atelier::host::productNames
