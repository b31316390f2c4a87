/*
 * Sets a helper up as the fixed worker of its work places when the level is initialized, and
 * restarts the stationary timer after each finished or cancelled job.
 */
#include "game/objects/HelperCharacter.hpp"

#include "core/Runtime.hpp"
#include "game/objects/objectNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Value;

void HelperCharacter::init(const core::TablePtr& setup) {
    StationaryCharacter::init(setup);
    // Done after the base `init`, so a table already in place is kept and later code finds a
    // table.
    if (!workPlaceIds.isTable()) workPlaceIds = core::Table::make();
}

void HelperCharacter::onLevelInitialized() {
    if (!stationaryActive) return;
    parkAtWaitPosition();
    host::Level* lv = host::Level::current(runtime());
    if (const core::TablePtr ids = workPlaceIds.asTable(); ids && lv) {
        for (const Value& id : ids->array()) {
            // Ids that are not text, or that lead to no object, are passed over.
            // `ObjectWork::getWorkCharacter` looks at the `workCharacter` set here before other
            // workers.
            if (!id.isString()) continue;
            const Value sprite = core::first(lv->call(n::getSpriteExt, {id}));
            if (core::Object* s = sprite.asObject()) s->set(n::workCharacter, this);
        }
    }
    runtime().setGlobal(n::CurrentHelper, this);
}

void HelperCharacter::onActorWorkFinish(const Value& task) {
    StationaryCharacter::onActorWorkFinish(task);
    resetStationaryTimer();
}

void HelperCharacter::onActorWorkCancel(const Value& task) {
    StationaryCharacter::onActorWorkCancel(task);
    resetStationaryTimer();
}

void HelperCharacter::bind(core::ClassBuilder<HelperCharacter>& b) {
    b.field<&HelperCharacter::helpCustomers>("helpCustomers");
    b.field<&HelperCharacter::workPlaceIds>("workPlaceIds");
}

}  // namespace atelier::game
