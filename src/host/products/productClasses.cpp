/*
 * Defines the engine classes of the product side with their base names, then asks for the product
 * catalogue, which comes last because its class has to be defined before an object of it can be
 * made.
 */
#include "host/products/productClasses.hpp"

#include "core/Runtime.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"

namespace atelier::host {

void registerProductClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<IngredientButton>("IngredientButton", "Object");
    reg.defineEngineClass<Tray>("Tray", "Sprite");
    reg.defineEngineClass<Product>("Product", "Sprite");
    reg.defineEngineClass<ProductManager>("ProductManager", "LuaObject");
    ProductManager::of(rt);
}

}  // namespace atelier::host
