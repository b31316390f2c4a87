/*
 * Clears the current level's `timerActive` flag and later restores it on that same level, which
 * `level_` remembers between the two calls.
 */
#include "game/boosts/TimeStopBoost.hpp"

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;

void TimeStopBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    level_ = level->ref();
    // Read before the flag is cleared: read afterwards it would be false, and the clock would
    // never be started again.
    wasRunning_ = level->get(n::timerActive).truthy();
    level->set(n::timerActive, false);
    if (host::GameNode* lock = level->getChild(n::clock_lock)) {
        lock->setVisible(true);
        boostHelpers::burst(*lock, {n::particlesEffects, n::map_star_unlock, 100, std::nullopt, std::nullopt});
    }
}

void TimeStopBoost::deactivationEffect() {
    auto* level = level_.as<host::Level>();
    level_ = {};
    if (!level) return;
    if (wasRunning_) level->set(n::timerActive, true);
    if (host::GameNode* lock = level->getChild(n::clock_lock)) lock->setVisible(false);
}

}  // namespace atelier::game
