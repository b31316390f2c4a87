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
    if (!customerSim::isDirty(*this) && !get(core::Str("checkout")).truthy()) {
        for (const Value& v : occupants_->array()) {
            if (auto* c = v.as<Customer>(); c && c->isOrdering()) return v;
        }
    }
    return LevelObject::getWorkTarget(worker);
}

Value Station::onWorkStart(const Value& task) {
    const bool dirty = customerSim::isDirty(*this);
    if (!dirty && get(core::Str("checkout")).truthy() && !customerSim::hasCustomersToCheckOut(*this)) return Value(false);
    const Value accepted = LevelObject::onWorkStart(task);
    if (accepted.truthy() && dirty) {
        if (auto* t = task.as<Task>()) t->setDuration(calcValue(core::Str("cleanDuration"), Value(2000)).asNumber(2000));
    }
    return accepted;
}

void Station::onWorkFinish(const Value& task) {
    if (customerSim::isDirty(*this)) {
        customerSim::setDirty(*this, false);
    } else if (get(core::Str("checkout")).truthy()) {
        customerSim::checkout(*this);
    }
    LevelObject::onWorkFinish(task);
}

void Station::bind(core::ClassBuilder<Station>& b) {
    using T = Station;
    b.field(n::maxOccupants, &T::maxOccupants);
    b.method(n::setMaxOccupants, &T::setMaxOccupants);
    b.field(n::defaultEntrancePosition, &T::defaultEntrancePosition);
    b.field(n::soundOnOccupy, &T::soundOnOccupy);
    b.field(n::stationType, &T::stationType);
    b.field(n::moodDropSpeed, &T::moodDropSpeed);
    b.getter(n::occupants, [](const T& s) { return Value(s.occupants_); });
    b.method(core::Str("blink"), &T::blink);
    b.getter(core::Str("isBlinking"), [](const T& s) { return Value(s.blinking_); });
}

}  // namespace atelier::host
