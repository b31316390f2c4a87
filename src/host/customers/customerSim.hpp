#pragma once

#include <vector>

#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class Customer;
class Level;
class Station;

// The engine's side of stations and the level for customers: the station hooks' defaults,
// the register's checkout, the cleaning of a dirty station and the default group spawn.
namespace customerSim {

// A station hook by name: the station's own when it has one, else the engine's default.
core::Value stationHook(Station& st, const core::Str& hook, Customer& c);
// The stations a behaviour step names (by name or by `stationType`), in level order.
std::vector<Station*> stationsFor(const Level& level, const core::Value& name);
// Where a customer stands at a station when the station does not say.
core::Value defaultPosition(Station& st, Customer& c);
// Checks out every customer waiting at this checkout station; how many paid.
int checkout(Station& st);
bool hasCustomersToCheckOut(const Station& st);
void setDirty(Station& st, bool dirty);
bool isDirty(const Station& st);
// The engine's "spawn": a group built from a trigger entry, in the system layer, started.
core::Value spawnGroup(Level& level, const core::TablePtr& entry);
// Counts a served or lost customer on the level (`customersServed`, `customersLost`).
void countOnLevel(core::Runtime& rt, const core::Str& key, int n);

}  // namespace customerSim
}  // namespace atelier::host
