/*
 * Links the engine's station to the game's work protocol by passing the start and finish of work
 * on to host::Station, and gives derived stations a lookup of level objects by name.
 */
#include "game/stations/Station.hpp"

#include "game/stations/stationNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = stationNames;
using core::Value;

void Station::init(const core::TablePtr& setup) {
    WorkObject::init(setup);
    soundOnOccupy = setup ? setup->get(n::soundOnOccupy) : Value();
}

bool Station::engineOnWorkStart(const Value& task) { return host::Station::onWorkStart(task).truthy(); }

void Station::engineOnWorkFinish(const Value& task) { host::Station::onWorkFinish(task); }

core::Object* Station::levelObject(const Value& name) const {
    host::Level* lv = host::Level::current(runtime());
    // Without a current level, or with a name that is not a string, the result is null.
    return lv && name.isString() ? lv->getObject(name.asStr()) : nullptr;
}

void Station::bind(core::ClassBuilder<Station>& b) { b.constant("isStation", true); }

}  // namespace atelier::game
