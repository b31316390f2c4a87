/*
 * Refills the running level in three passes over its objects: restockers, workstation buttons,
 * then product buttons. isReady looks at the product buttons alone, through the same hasRoom test
 * that the last pass uses, so a restocker that could take more does not make the booster ready by
 * itself.
 */
#include "game/boosts/FullRestockBoost.hpp"

#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/products/Restocker.hpp"
#include "game/products/WorkstationIngredientButton.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = boostNames;

namespace {

// False for a null node, for another type and for a button not in use.
bool hasRoom(const host::GameNode* node) {
    const auto* source = dynamic_cast<const IngredientButton*>(node);
    return source && source->isUsed && source->stock < source->maxStock;
}

void sparkle(host::GameNode& node) {
    boostHelpers::burst(node, {n::particlesEffects, n::eventScore, 0, host::Point{0, boostHelpers::scaledCenter(node).y - 100}, 2});
}

}  // namespace

void FullRestockBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    const core::TablePtr objects = level->getObjects();
    for (host::GameNode* node : boostHelpers::ofClass(objects, n::Restocker)) {
        auto* restocker = dynamic_cast<Restocker*>(node);
        if (!restocker || !restocker->visible()) continue;
        sparkle(*restocker);
        ops::increaseStock(*restocker, 999);
    }
    // The workstation button fills its shelf with a throw and sparkles it itself.
    for (host::GameNode* node : boostHelpers::ofClass(objects, n::WorkstationIngredientButton)) {
        auto* station = dynamic_cast<WorkstationIngredientButton*>(node);
        if (station && station->visible() && station->notifyObject.asObject()) station->restockNotifyObjectDirectly();
    }
    for (host::GameNode* node : boostHelpers::ofClass(objects, n::IngredientButton)) {
        // The stock is read at this point, so a button the earlier passes have already filled is
        // skipped and does not sparkle.
        if (!hasRoom(node)) continue;
        // The plain cast is sound because hasRoom has just checked the type.
        auto* source = static_cast<IngredientButton*>(node);
        // Adds just the gap: 2 for a stock of 3 with a maximum of 5.
        source->incStock(source->maxStock - source->stock, true);
        sparkle(*source);
    }
}

bool FullRestockBoost::isReady() {
    // The base class conditions come first and spare the search through the level when they fail.
    if (!Boost::isReady()) return false;
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return false;
    const std::vector<host::GameNode*> buttons = boostHelpers::ofClass(level->getObjects(), n::IngredientButton);
    return std::any_of(buttons.begin(), buttons.end(), hasRoom);
}

}  // namespace atelier::game
