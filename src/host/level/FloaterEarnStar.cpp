/*
 * Finds the HUD indicator that belongs to the floater's `starId` and makes it visible during init.
 */
#include "host/level/FloaterEarnStar.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {

namespace n = levelNames;

void FloaterEarnStar::init(const core::TablePtr& setup) {
    Sprite::init(setup);
    if (GameNode* indicator = target()) indicator->setVisible(true);
}

GameNode* FloaterEarnStar::target() const {
    auto* hud = runtime().global(n::guiBar).as<GameNode>();
    // Written as a negation so that a NaN is turned away along with ids below 1.
    if (!hud || !(starId >= 1)) return nullptr;
    // A fraction is cut off: 2.7 looks for "2star_image".
    return hud->getChild(core::Str(core::numberToString(std::floor(starId)) + "star_image"));
}

void FloaterEarnStar::bind(core::ClassBuilder<FloaterEarnStar>& b) {
    b.field<&FloaterEarnStar::starId>("starId");
    b.field<&FloaterEarnStar::type>("type");
    b.getter<&FloaterEarnStar::target>("target");
}

}  // namespace atelier::host
