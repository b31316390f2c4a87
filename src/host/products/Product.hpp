#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A product on a tray ("Product"): its node name is the product id, `source` the object that
// made it, `image` its icon. A click on it takes it off its tray (`Tray::offerRemoval`).
class Product : public Sprite {
public:
    using Sprite::Sprite;

    core::Value source;

    core::Value onClick() override;

    static void bind(core::ClassBuilder<Product>& b);
};

}  // namespace atelier::host
