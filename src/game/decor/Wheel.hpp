#pragma once

#include "core/Bind.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// A wheel that rolls with its carrier: it turns by how far its origin moved along x on screen,
// one way moving right and the other moving left.
class Wheel : public host::Sprite {
public:
    using Sprite::Sprite;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;

    double rotSpeed = 1;  // degrees per unit moved
    double previousX = 0;

    static void bind(core::ClassBuilder<Wheel>& b);

private:
    double originX() const { return toGlobal({0, 0}).x; }

    bool placed_ = false;
};

}  // namespace atelier::game
