#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the product sources, trays, products and the product catalogue (after the level
// classes: a product source is a level object) and installs `productManager`.
void registerProductClasses(core::Runtime& rt);

}  // namespace atelier::host
