/*
 * Hands out spawn positions in rotation and holds back each arriving group member with a timed
 * task. One index kept on the station drives the rotation, and every request for a position
 * advances it, so asking twice for one customer uses up two turns.
 */
#include "game/stations/EntranceStation.hpp"

#include "core/Runtime.hpp"
#include "game/stations/stationNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = stationNames;
using core::Table;
using core::Value;

void EntranceStation::init(const core::TablePtr& setup) {
    Station::init(setup);
    if (!spawnPositions.isTable()) spawnPositions = Table::make();
    setMaxOccupants(100);
}

core::Values EntranceStation::getEntranceOverride(const Value& /*customer*/) {
    if (core::Object* hidden = levelObject(objectToBeInvisible)) hidden->set(n::visible, false);
    const core::TablePtr positions = spawnPositions.asTable();
    const double count = positions ? static_cast<double>(positions->length()) : 0;
    spawnIndex += 1;
    // Positions count from 1: with three of them the index runs 1, 2, 3, and the next step to 4
    // wraps to 1.
    if (spawnIndex > count) spawnIndex = 1;
    return {positions ? positions->get(Value(spawnIndex)) : Value(), 0};
}

void EntranceStation::behaviourOccupyTasks(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!c) return;
    host::levelLog(runtime(), "customer", "enters", host::logName(runtime(), customer) + " at " + name().str());
    const double index = c->get(n::customerIndex).asNumber();
    // The wait grows with the customer's index: at the default delay of 200, index 0 waits 0 and
    // index 2 waits 400.
    c->call(n::addTask, {Table::of({{n::class_, n::Task}, {n::duration, spawnDelay * index}})});
}

void EntranceStation::bind(core::ClassBuilder<EntranceStation>& b) {
    using T = EntranceStation;
    b.field<&T::spawnDelay>("spawnDelay");
    b.field<&T::spawnPositions>("spawnPositions");
    b.field<&T::spawnIndex>("spawnIndex");
    b.field<&T::objectToBeInvisible>("objectToBeInvisible");
    b.method<&T::getEntranceOverride>("getEntranceOverride");
    b.method<&T::behaviourOccupyTasks>("behaviourOccupyTasks");
}

}  // namespace atelier::game
