#include "game/stations/ExitStation.hpp"

#include "core/Runtime.hpp"
#include "game/objects/objectNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Value;
using core::Values;

void ExitStation::init(const core::TablePtr& setup) {
    Station::init(setup);
    setMaxOccupants(100);
}

std::pair<Value, double> ExitStation::getEntranceOverride(const Value& customer) {
    core::Object* c = customer.asObject();
    if (!angryLeavePosition.isNil() && c && c->get(n::moodDropEnabled).truthy() && host::hasOp(*c, n::getMood) &&
        core::first(c->call(n::getMood)) == Value(0)) {
        return {angryLeavePosition, 0};
    }
    return {defaultEntrancePosition, 0};
}

bool ExitStation::behaviourLeaveTasks(const Value& customer) {
    if (core::Object* shown = levelObject(objectToBeVisible)) shown->set(n::visible, Value(true));
    if (core::Object* c = customer.asObject()) {
        host::levelLog(runtime(), "customer", "exits", host::logName(runtime(), customer) + " at " + name().str());
        c->set(core::Str("obsolete"), Value(true));
    }
    return true;
}

void ExitStation::bind(core::ClassBuilder<ExitStation>& b) {
    using T = ExitStation;
    b.field(n::objectToBeVisible, &T::objectToBeVisible);
    b.field(n::angryLeavePosition, &T::angryLeavePosition);
    b.rawMethod(n::getEntranceOverride, [](T& s, const Values& a) -> Values {
        const auto [position, second] = s.getEntranceOverride(core::arg(a, 0));
        return {position, Value(second)};
    });
    b.method(n::behaviourLeaveTasks, &T::behaviourLeaveTasks);
}

}  // namespace atelier::game
