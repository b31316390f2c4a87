/*
 * Moves an actor to a target, in start() if there is no duration, or else step by step in
 * update(). The target is looked up again at each step, and finish() places the actor on it
 * exactly.
 */
#include "game/tasks/PositionTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

Value PositionTask::target() const {
    Value where = get(n::target);
    if (where.isNil()) where = get(n::position);
    if (where.isNil()) where = Value(host::pointTable({500, 500}));
    return where;
}

void PositionTask::place(host::Point p) {
    if (core::Object* who = actor()) host::ActorView(*who).moveTo(p);
}

Value PositionTask::start() {
    core::Runtime& rt = runtime();
    core::Object* who = actor();
    if (!who) {
        rt.assertion(false, "Actor not found for this task. " + rt.toText(get(n::debugInformation)));
        return Value(false);
    }
    const std::optional<host::Point> to = targetPoint(rt, target());
    if (!to) {
        rt.assertion(false, "Target not found for this task. (actor='" + host::logName(rt, actorValue()) + "') " + rt.toText(get(n::debugInformation)));
        return Value(false);
    }
    if (duration() <= 0) {
        place(*to);
        return Value(false);
    }
    // The start point is fixed here, as update() blends from it and not from the actor's current
    // place.
    from_ = host::ActorView(*who).position();
    gliding_ = true;
    return {};
}

bool PositionTask::update(double dt) {
    const bool done = host::LuaTask::update(dt);
    const double f = easeFraction(runtime(), get(n::ease), fraction());
    // With an eased fraction of 0.25, going from x 100 to x 300 gives 100 * 0.75 + 300 * 0.25 =
    // 150. If the target cannot be found in this step, the actor stays where it is.
    if (std::optional<host::Point> to = targetPoint(runtime(), target())) place({from_.x * (1 - f) + to->x * f, from_.y * (1 - f) + to->y * f});
    return done;
}

void PositionTask::finish() {
    host::LuaTask::finish();
    // Only a glide is completed here; a task that failed in start() must not move the actor.
    if (!gliding_) return;
    if (std::optional<host::Point> to = targetPoint(runtime(), target())) place(*to);
}

}  // namespace atelier::game
