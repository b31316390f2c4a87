/*
 * Cleans the dirty tables of the running level, then releases those who may have been busy with
 * them: first the hero, then the current helper. Nothing is kept for later, as the effect has no
 * end step.
 */
#include "game/boosts/InstantCleanBoost.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/stations/TableStation.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Value;

void InstantCleanBoost::activationEffect() {
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    for (host::GameNode* node : boostHelpers::ofClass(level->getStations(), n::TableStation)) {
        auto* table = dynamic_cast<TableStation*>(node);
        if (!table || !table->isDirty) continue;
        ops::clean(*table, false);
        for (double delay : {50.0, 100.0, 150.0}) {
            boostHelpers::burst(*table, {n::particlesEffects, n::map_star_unlock, delay, boostHelpers::scaledCenter(*table), std::nullopt});
        }
    }
    if (host::Character* hero = level->hero()) {
        const Value playing = hero->get(n::currentAnimation);
        // The search matches the text anywhere in the animation name, and a hero playing something
        // else is left alone.
        if (playing.isString() && playing.asString().find(n::cleanPrefix.view()) != std::string::npos) core::callIfBound(hero, n::playDefaultAnimation);
    }
    auto* helper = runtime().global(n::CurrentHelper).as<host::GameNode>();
    host::TaskSystem* tasks = host::TaskSystem::of(runtime());
    // The helper is recognised by its name, and one without a task stays where it is.
    if (helper && tasks && helper->name().view().find(n::cleaner.view()) != std::string_view::npos && tasks->hasTaskFor(Value(helper))) {
        // The tasks go first, so no old one is still queued when the helper is sent back.
        tasks->cancelAllTasksFor(Value(helper));
        core::callIfBound(helper, n::backToWaitPosition);
    }
}

}  // namespace atelier::game
