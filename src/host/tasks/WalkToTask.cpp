/*
 * Ties one Walker to the life of a task: `start` checks the actor and target and begins the walk,
 * `update` steps it, and `finish` settles a walk that was cut short. The arrival settings are
 * applied only when `arrived_` is set.
 */
#include "host/tasks/WalkToTask.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

core::Value WalkToTask::start() {
    core::Object* walker = actor();
    if (!walker) {
        runtime().assertion(false, "WalkToTask without an actor: " + runtime().toText(actorId()));
        return core::Value(false);
    }
    const std::optional<Point> target = readPoint(get(n::target));
    if (!target) {
        runtime().assertion(false, "WalkToTask without a target point: " + runtime().toText(get(n::target)));
        return core::Value(false);
    }
    const ActorView view(*walker);
    walker_.begin(*walker, *target, view.walkSpeed(get(n::newAnimationWalkSpeed)), view.walkAnimation(get(n::animation)), *this);
    return {};
}

bool WalkToTask::update(double dt) {
    if (!walker_.step(dt)) return false;
    // A walk taken over by another one ends this task too, but does not count as an arrival.
    arrived_ = !walker_.takenOver();
    return true;
}

void WalkToTask::finish() {
    Task::finish();
    // After a takeover the walker is no longer walking, so the actor is left to the other walk.
    if (!arrived_ && walker_.walking()) {
        if (skipped()) {
            walker_.arriveNow();
            arrived_ = true;
        } else {
            walker_.stop();
        }
    }
    if (arrived_) onArrival();
}

void WalkToTask::onArrival() {
    core::Object* walker = actor();
    // The actor may be gone: a step without one also reports the walk as done.
    if (!walker) return;
    ActorView view(*walker);
    if (get(n::playDefaultOnFinish).truthy()) view.playDefaultAnimation();
    view.face(get(n::directionOnFinish));
}

}  // namespace atelier::host
