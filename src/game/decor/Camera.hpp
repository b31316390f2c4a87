#pragma once

#include "core/Bind.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// The level's invisible camera: while active, every tick it places the level's game layer so
// that the level point it stands on shows at `levelCenter`, zoomed by 1 / its scale. Tasks move
// it by its name "camera". Its class link stays its class: the text "camera" is its name.
class Camera : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void RepositionLevel();

    core::Value levelCenter;
    bool active = true;

    static void bind(core::ClassBuilder<Camera>& b);
};

}  // namespace atelier::game
