#include "game/stations/EntranceStation.hpp"

#include "core/Runtime.hpp"
#include "game/objects/objectNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Table;
using core::Value;
using core::Values;

void EntranceStation::init(const core::TablePtr& setup) {
    Station::init(setup);
    if (!spawnPositions.isTable()) spawnPositions = Value(Table::make());
    setMaxOccupants(100);
}

std::pair<Value, double> EntranceStation::getEntranceOverride(const Value& /*customer*/) {
    if (core::Object* hidden = levelObject(objectToBeInvisible)) hidden->set(n::visible, Value(false));
    const core::TablePtr positions = spawnPositions.asTable();
    const double count = positions ? static_cast<double>(positions->length()) : 0;
    spawnIndex += 1;
    if (spawnIndex > count) spawnIndex = 1;
    return {positions ? positions->get(Value(spawnIndex)) : Value(), 0};
}

void EntranceStation::behaviourOccupyTasks(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!c) return;
    host::levelLog(runtime(), "customer", "enters", host::logName(runtime(), customer) + " at " + name().str());
    const double index = c->get(n::customerIndex).asNumber();
    c->call(n::addTask, {Value(Table::of({{Value(n::class_), Value(n::Task)}, {Value(n::duration), Value(spawnDelay * index)}}))});
}

void EntranceStation::bind(core::ClassBuilder<EntranceStation>& b) {
    using T = EntranceStation;
    b.field(n::spawnDelay, &T::spawnDelay);
    b.field(n::spawnPositions, &T::spawnPositions);
    b.field(n::spawnIndex, &T::spawnIndex);
    b.field(n::objectToBeInvisible, &T::objectToBeInvisible);
    b.rawMethod(n::getEntranceOverride, [](T& s, const Values& a) -> Values {
        const auto [position, second] = s.getEntranceOverride(core::arg(a, 0));
        return {position, Value(second)};
    });
    b.method(n::behaviourOccupyTasks, &T::behaviourOccupyTasks);
}

}  // namespace atelier::game
