/*
 * Adapts the work protocol to stations that customers occupy. Dirt takes precedence at every step:
 * a dirty station is cleaned, a clean checkout station checks customers out, and other stations
 * send the worker to an ordering customer.
 */
#include "host/level/Station.hpp"

#include "host/customers/Customer.hpp"
#include "host/customers/customerSim.hpp"
#include "host/level/levelNames.hpp"
#include "host/tasks/Task.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

Station::Station(core::Runtime& rt, core::ClassInfo* cls) : LevelObject(rt, cls), occupants_(core::Table::make()) {}

Value Station::getWorkTarget(const Value& worker) {
    if (!customerSim::isDirty(*this) && !get(n::checkout).truthy()) {
        // The first ordering occupant in the list becomes the target; with none, the station
        // itself is.
        for (const Value& v : occupants_->array()) {
            if (auto* c = v.as<Customer>(); c && c->isOrdering()) return v;
        }
    }
    return LevelObject::getWorkTarget(worker);
}

Value Station::onWorkStart(const Value& task) {
    const bool dirty = customerSim::isDirty(*this);
    // Refused before the base hook runs, so no claim is taken and the worker plays no refusal
    // animation.
    if (!dirty && get(n::checkout).truthy() && !customerSim::hasCustomersToCheckOut(*this)) return Value(false);
    const Value accepted = LevelObject::onWorkStart(task);
    if (accepted.truthy() && dirty) {
        // Must follow the base hook, which sets the ordinary work duration that this replaces.
        if (auto* t = task.as<Task>()) t->setDuration(calcValue(n::cleanDuration, Value(2000)).asNumber(2000));
    }
    return accepted;
}

void Station::onWorkFinish(const Value& task) {
    // One task does one job: a dirty checkout station is only cleaned, and checking out takes
    // another task. The base call then releases the claim in either case.
    if (customerSim::isDirty(*this)) {
        customerSim::setDirty(*this, false);
    } else if (get(n::checkout).truthy()) {
        customerSim::checkout(*this);
    }
    LevelObject::onWorkFinish(task);
}

void Station::bind(core::ClassBuilder<Station>& b) {
    using T = Station;
    b.field<&T::maxOccupants>("maxOccupants");
    b.method<&T::setMaxOccupants>("setMaxOccupants");
    b.field<&T::defaultEntrancePosition>("defaultEntrancePosition");
    b.field<&T::soundOnOccupy>("soundOnOccupy");
    b.field<&T::stationType>("stationType");
    b.field<&T::moodDropSpeed>("moodDropSpeed");
    b.getter<&T::occupants>("occupants");
    b.method<&T::blink>("blink");
    b.getter<&T::isBlinking>("isBlinking");
}

}  // namespace atelier::host
