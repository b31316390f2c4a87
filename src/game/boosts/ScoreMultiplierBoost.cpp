/*
 * Multiplies the score multiplier of the running level on activation and shows a popup that grows
 * and then fades. The level and the factor are remembered, so the end step divides the same level
 * by the same number. The popup node is kept by reference and reused while it still resolves.
 */
#include "game/boosts/ScoreMultiplierBoost.hpp"

#include "core/Runtime.hpp"
#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;

host::GameNode* ScoreMultiplierBoost::popup() const { return popup_.as<host::GameNode>(); }

void ScoreMultiplierBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    // Zero is refused because it could not be divided out. level_ then stays empty, and the end
    // step changes no multiplier.
    if (!level || boostValue == 0) return;
    level_ = level->ref();
    factor_ = boostValue;
    // A level without a multiplier counts as 1. With a factor of 2 it becomes 2; if something else
    // then triples it to 6, the end step leaves 3.
    level->set(n::scoreMultiplier, level->get(n::scoreMultiplier).asNumber(1) * factor_);
    playActivationEffect();
}

void ScoreMultiplierBoost::playActivationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    host::GameNode* shown = popup();
    if (shown) {
        shown->setVisible(true);
    } else {
        const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
        const core::TablePtr setup = blueprints ? blueprints->get(n::ScoreMultiplierBoostPopup).asTable() : nullptr;
        if (!setup) return;
        shown = &level->guiLayer().newChild(setup);
        popup_ = shown->ref();
    }
    // A reused popup was faded to zero by its last run, so the alpha must be set again.
    shown->setAlpha(1);
    shown->setScale(shown->scaleX() / 2);
    animate(*shown, {Table::of({{n::scale, 1}, {n::duration, 300}, {n::ease, n::easeInOvershoot}}), Table::of({{n::delay, 500}}),
                     Table::of({{n::alpha, 0}, {n::duration, 500}, {n::ease, n::easeInOut}})});
    boostHelpers::burst(*shown, {n::particlesEffects, n::shop_bought, 0, host::Point{0, boostHelpers::scaledCenter(*shown).y + 20}, 8});
}

void ScoreMultiplierBoost::deactivationEffect() {
    if (auto* level = level_.as<host::Level>()) level->set(n::scoreMultiplier, level->get(n::scoreMultiplier).asNumber(1) / factor_);
    level_ = {};
    if (host::GameNode* shown = popup()) shown->setVisible(false);
}

}  // namespace atelier::game
