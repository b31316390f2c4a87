#include "host/products/Product.hpp"

namespace atelier::host {

void Product::bind(core::ClassBuilder<Product>& b) { b.field<&Product::source>("source"); }

}  // namespace atelier::host
