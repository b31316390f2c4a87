#include "host/products/Product.hpp"

#include "host/products/productNames.hpp"

namespace atelier::host {

void Product::bind(core::ClassBuilder<Product>& b) { b.field(productNames::source, &Product::source); }

}  // namespace atelier::host
