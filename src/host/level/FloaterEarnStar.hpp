#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// The floater that announces a star (or diamond) newly reached: it flies to the HUD's indicator
// of its `starId` (the node named by the number followed by "star_image", below `guiBar`) and
// lights it. The flight is not drawn, so the indicator lights as the floater sets off.
class FloaterEarnStar : public Sprite {
public:
    using Sprite::Sprite;

    double starId = 0;
    core::Str type;  // "star" or "diamond"

    void init(const core::TablePtr& setup) override;
    // The indicator it flies to, or null when the HUD has none.
    GameNode* target() const;

    static void bind(core::ClassBuilder<FloaterEarnStar>& b);
};

}  // namespace atelier::host
