#include "game/objects/StationaryCharacter.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/objects/objectNames.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Table;
using core::Value;
using core::Values;

void StationaryCharacter::init(const core::TablePtr& setup) {
    WorkObject::init(setup);
    originalPosition = Value(host::pointTable(position()));
}

bool StationaryCharacter::standsAt(const Value& point) const {
    const std::optional<host::Point> p = host::readPoint(point);
    return p && x() == p->x && y() == p->y;
}

void StationaryCharacter::parkAtWaitPosition() {
    WorkObject::onLevelInitialized();
    call(n::backToWaitPosition);
    doWalkToLock = true;
    positionLock = waitPosition;
}

void StationaryCharacter::onLevelInitialized() { parkAtWaitPosition(); }

void StationaryCharacter::onLevelEnd() {
    WorkObject::onLevelEnd();
    addTask(Value(Table::of({{Value(n::class_), Value(n::WalkToTask)}, {Value(n::target), originalPosition},
                             {Value(n::playDefaultOnFinish), Value(true)}})));
}

void StationaryCharacter::evaluateAtStationaryPosition() {
    if (standsAt(waitPosition)) {
        setAppearance(Value(n::stationary), Value(n::stationary), false);
    } else {
        removeAppearance(Value(n::stationary));
    }
}

void StationaryCharacter::backToWaitPosition() {
    const std::optional<host::Point> wait = host::readPoint(waitPosition);
    if (!wait) return;
    const std::optional<host::Point> heading = host::readPoint(wp);
    if ((heading && heading->x == wait->x && heading->y == wait->y) || standsAt(waitPosition)) {
        setAppearance(Value(n::stationary), Value(n::stationary), false);
        return;
    }
    wp = Value(host::pointTable(*wait));
    walkBackToStationaryPositionTask = addTask(Value(Table::of({{Value(n::class_), Value(n::WalkToTask)},
                                                                 {Value(n::target), Value(host::pointTable(*wait))},
                                                                 {Value(n::playDefaultOnFinish), Value(true)}})));
    const core::ObjectRef me = ref();
    const host::Point at = *wait;
    auto arrived = core::makeFunction(core::Str("arrivedAtWaitPosition"), [me, at](const Values&) -> Values {
        auto* self = me.as<StationaryCharacter>();
        if (!self) return {};
        self->call(n::evaluateAtStationaryPosition);
        if (const Value hook = self->get(n::arriveAtWaitPos); core::isCallable(hook)) {
            self->runtime().call(hook, {Value(self), Value(host::pointTable(at)), Value(self->x() == at.x && self->y() == at.y)});
        }
        self->wp = Value();
        return {};
    });
    addTask(Value(Table::of({{Value(n::class_), Value(n::CallTask)}, {Value(n::func), Value(arrived)}})));
}

void StationaryCharacter::bind(core::ClassBuilder<StationaryCharacter>& b) {
    using T = StationaryCharacter;
    b.field(n::originalPosition, &T::originalPosition);
    b.field(n::wp, &T::wp);
    b.field(n::walkBackToStationaryPositionTask, &T::walkBackToStationaryPositionTask);
    b.method(n::evaluateAtStationaryPosition, &T::evaluateAtStationaryPosition);
    b.method(n::backToWaitPosition, &T::backToWaitPosition);
}

}  // namespace atelier::game
