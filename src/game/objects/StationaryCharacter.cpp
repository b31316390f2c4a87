/*
 * Moves a character between the place it had after init and its wait position by queueing tasks.
 * Level initialisation sends it to the wait position and then sets the position lock; the level's
 * end queues a walk to the original place. A walk back is followed by a call task that updates the
 * appearance, runs an optional hook and clears wp, the field that marks a walk under way.
 */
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
    // Read after the base init, so that it records the place the setup gave.
    originalPosition = host::pointTable(position());
}

// Compares exactly, without tolerance; a value that cannot be read as a point counts as not
// standing there.
bool StationaryCharacter::standsAt(const Value& point) const {
    const std::optional<host::Point> p = host::readPoint(point);
    return p && x() == p->x && y() == p->y;
}

void StationaryCharacter::parkAtWaitPosition() {
    WorkObject::onLevelInitialized();
    // Called by name, so a function stored on the object under that name can take over.
    call(n::backToWaitPosition);
    doWalkToLock = true;
    positionLock = waitPosition;
}

void StationaryCharacter::onLevelInitialized() { parkAtWaitPosition(); }

void StationaryCharacter::onLevelEnd() {
    WorkObject::onLevelEnd();
    addTask(Table::of({{n::class_, n::WalkToTask}, {n::target, originalPosition}, {n::playDefaultOnFinish, true}}));
}

void StationaryCharacter::evaluateAtStationaryPosition() {
    if (standsAt(waitPosition)) {
        setAppearance(n::stationary, n::stationary, false);
    } else {
        removeAppearance(n::stationary);
    }
}

void StationaryCharacter::backToWaitPosition() {
    const std::optional<host::Point> wait = host::readPoint(waitPosition);
    if (!wait) return;
    const std::optional<host::Point> heading = host::readPoint(wp);
    // When wp already holds this target, or the character is there, no second walk is queued.
    if ((heading && heading->x == wait->x && heading->y == wait->y) || standsAt(waitPosition)) {
        setAppearance(n::stationary, n::stationary, false);
        return;
    }
    wp = host::pointTable(*wait);
    walkBackToStationaryPositionTask =
        addTask(Table::of({{n::class_, n::WalkToTask}, {n::target, host::pointTable(*wait)}, {n::playDefaultOnFinish, true}}));
    // The callback runs later from a task, so it captures a reference and checks it instead of
    // relying on a raw this.
    const core::ObjectRef me = ref();
    const host::Point at = *wait;
    auto arrived = core::makeFunction(n::arrivedAtWaitPosition, [me, at](const Values&) -> Values {
        auto* self = me.as<StationaryCharacter>();
        if (!self) return {};
        self->call(n::evaluateAtStationaryPosition);
        if (const Value hook = self->get(n::arriveAtWaitPos); core::isCallable(hook)) {
            // The hook gets the character, the target as it was when the walk was queued, and
            // whether the character really stands on it.
            self->runtime().call(hook, {self, host::pointTable(at), self->x() == at.x && self->y() == at.y});
        }
        // Cleared last, so the hook still sees the target; while wp stayed set, later calls for
        // the same point would queue no walk.
        self->wp = Value();
        return {};
    });
    // Added after the walk task, because its checks are about where that walk ended.
    addTask(Table::of({{n::class_, n::CallTask}, {n::func, arrived}}));
}

void StationaryCharacter::bind(core::ClassBuilder<StationaryCharacter>& b) {
    using T = StationaryCharacter;
    b.field<&T::originalPosition>("originalPosition");
    b.field<&T::wp>("wp");
    b.field<&T::walkBackToStationaryPositionTask>("walkBackToStationaryPositionTask");
    b.method<&T::evaluateAtStationaryPosition>("evaluateAtStationaryPosition");
    b.method<&T::backToWaitPosition>("backToWaitPosition");
}

}  // namespace atelier::game
