#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A product on a tray ("Product"): its node name is the product id, `source` the object that
// made it, `image` its icon.
class Product : public Sprite {
public:
    using Sprite::Sprite;

    core::Value source;

    static void bind(core::ClassBuilder<Product>& b);
};

}  // namespace atelier::host
