/*
 * Chooses the spot a departing customer heads for and, when the leave step runs, shows an optional
 * level object and marks the customer obsolete.
 */
#include "game/stations/ExitStation.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/stations/stationNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = stationNames;
using core::Value;

void ExitStation::init(const core::TablePtr& setup) {
    Station::init(setup);
    setMaxOccupants(100);
}

core::Values ExitStation::getEntranceOverride(const Value& customer) {
    core::Object* c = customer.asObject();
    // Every condition must hold, and the mood must equal exactly 0: a customer at mood 1, or one
    // whose mood drop is off, gets the default position.
    if (!angryLeavePosition.isNil() && c && c->get(n::moodDropEnabled).truthy() && core::askIfBound(c, n::getMood) == Value(0)) {
        return {angryLeavePosition, 0};
    }
    return {defaultEntrancePosition, 0};
}

bool ExitStation::behaviourLeaveTasks(const Value& customer) {
    if (core::Object* shown = levelObject(objectToBeVisible)) shown->set(n::visible, true);
    if (core::Object* c = customer.asObject()) {
        host::levelLog(runtime(), "customer", "exits", host::logName(runtime(), customer) + " at " + name().str());
        // The customer is only flagged here, not deleted, so the pointer stays usable for the rest
        // of this call.
        c->set(n::obsolete, true);
    }
    return true;
}

void ExitStation::bind(core::ClassBuilder<ExitStation>& b) {
    using T = ExitStation;
    b.field<&T::objectToBeVisible>("objectToBeVisible");
    b.field<&T::angryLeavePosition>("angryLeavePosition");
    b.method<&T::getEntranceOverride>("getEntranceOverride");
    b.method<&T::behaviourLeaveTasks>("behaviourLeaveTasks");
}

}  // namespace atelier::game
