/*
 * Passes a click on a product to the tray that holds it, and answers true even without one.
 */
#include "host/products/Product.hpp"

#include "host/products/Tray.hpp"

namespace atelier::host {

core::Value Product::onClick() {
    if (auto* tray = core::objectCast<Tray>(parent())) tray->offerRemoval(*this);
    return core::Value(true);
}

void Product::bind(core::ClassBuilder<Product>& b) { b.field<&Product::source>("source"); }

}  // namespace atelier::host
