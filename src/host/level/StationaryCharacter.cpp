/*
 * Sends a parked character back to its lock point. Each tick either clears the idle timer or adds
 * to it, and a full timer queues one walk task.
 */
#include "host/level/StationaryCharacter.hpp"

#include "core/Runtime.hpp"
#include "host/level/levelNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

bool StationaryCharacter::isWorkActive() { return stationaryActive && Character::isWorkActive(); }

void StationaryCharacter::tick(double dt) {
    Character::tick(dt);
    if (!doWalkToLock) return;
    const std::optional<Point> lock = readPoint(positionLock);
    TaskSystem* system = TaskSystem::of(runtime());
    if (!lock || !system) return;
    // The comparison is exact, so the timer rests only on the very coordinates of the lock or
    // while a task exists for the character.
    if (system->hasTaskFor(Value(this)) || (x() == lock->x && y() == lock->y)) {
        idleFor_ = 0;
        return;
    }
    // With ticks of 16 ms, 93 of them give 1488 and still wait; the 94th gives 1504 and starts the
    // walk.
    idleFor_ += dt;
    if (idleFor_ < kReturnDelay) return;
    idleFor_ = 0;
    addTask(core::Table::of({{n::class_, n::WalkToTask}, {n::target, pointTable(*lock)}, {n::playDefaultOnFinish, true}}));
}

void StationaryCharacter::bind(core::ClassBuilder<StationaryCharacter>& b) {
    using T = StationaryCharacter;
    b.field<&T::waitPosition>("waitPosition");
    b.field<&T::stationaryActive>("stationaryActive");
    b.field<&T::doWalkToLock>("doWalkToLock");
    b.field<&T::positionLock>("positionLock");
    b.method<&T::resetStationaryTimer>("resetStationaryTimer");
}

}  // namespace atelier::host
