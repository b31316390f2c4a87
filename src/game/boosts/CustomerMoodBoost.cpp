/*
 * On activation shifts the mood of the running level's customers by boostValue, with a particle
 * burst at each one, and leaves nothing to undo when the active time ends.
 */
#include "game/boosts/CustomerMoodBoost.hpp"

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;

void CustomerMoodBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    for (host::GameNode* node : boostHelpers::ofClass(level->getCharacters(), n::Customer)) {
        auto* customer = dynamic_cast<host::Customer*>(node);
        if (!customer) continue;
        customer->changeMood(boostValue);
        // The mood position is read after the change.
        boostHelpers::burst(*customer, {n::particlesEffects, n::product_unlock, 100, customer->getMoodPos(), std::nullopt});
    }
}

}  // namespace atelier::game
