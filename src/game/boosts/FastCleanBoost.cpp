/*
 * Multiplies the clean duration of the level's table stations on activation and divides it out
 * again at the end, for the tables remembered in tables_.
 */
#include "game/boosts/FastCleanBoost.hpp"

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/stations/TableStation.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;

void FastCleanBoost::activationEffect() {
    tables_.clear();
    host::Level* level = boostHelpers::level(runtime());
    // A factor of zero is refused, as it could not be divided out again.
    if (!level || boostValue == 0) return;
    // Kept apart from boostValue so that both steps use the same number: 100 * 0.5 gives 50, and
    // 50 / 0.5 gives 100.
    factor_ = boostValue;
    for (host::GameNode* node : boostHelpers::ofClass(level->getStations(), n::TableStation)) {
        auto* table = dynamic_cast<TableStation*>(node);
        if (!table) continue;
        table->cleanDuration *= factor_;
        tables_.push_back(table->ref());
        for (double delay : {100.0, 200.0, 300.0}) {
            boostHelpers::burst(*table, {n::particlesEffectsUI, n::scoreScreen2Star, delay, boostHelpers::scaledCenter(*table), 1.5});
        }
    }
}

void FastCleanBoost::deactivationEffect() {
    for (const core::ObjectRef& ref : tables_) {
        if (auto* table = ref.as<TableStation>()) table->cleanDuration /= factor_;
    }
    tables_.clear();
}

}  // namespace atelier::game
