/*
 * Multiplies the hero's `walkSpeed` at activation and divides it by the same factor at the end, if
 * `hero_` still finds the character.
 */
#include "game/boosts/WalkSpeedBoost.hpp"

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;

void WalkSpeedBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    host::Character* hero = level ? level->hero() : nullptr;
    // A factor of zero is refused, as the later division could not undo it.
    if (!hero || boostValue == 0) return;
    hero_ = hero->ref();
    // Kept apart from `boostValue`, so a change to that value meanwhile cannot unbalance the
    // division.
    factor_ = boostValue;
    hero->walkSpeed *= factor_;
    boostHelpers::burst(*hero, {n::particlesEffects, n::shop_bought, 100, host::Point{0, 0}, 2});
    boostHelpers::burst(*hero, {n::particlesEffects, n::sparkleEmitter, 100, host::Point{0, 0}, std::nullopt});
}

void WalkSpeedBoost::deactivationEffect() {
    if (auto* hero = hero_.as<host::Character>()) hero->walkSpeed /= factor_;
    hero_ = {};
}

}  // namespace atelier::game
