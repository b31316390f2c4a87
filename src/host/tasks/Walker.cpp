/*
 * Moves an actor in a straight line towards a point, a bit further with each `step`. `begin` marks
 * the actor with the node that ordered the walk, and each step reads that mark back to notice a
 * later walk that has taken the actor over. The actor is held by a weak reference, so it may
 * vanish during the walk.
 */
#include "host/tasks/Walker.hpp"

#include <cmath>

#include "core/objectCast.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/TaskNode.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace {

// The facing for a move: the larger of the two axes decides.
const core::Name& directionOf(double dx, double dy) {
    // A tie goes to the horizontal axis: a move of (-3, 3) faces left.
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? taskNames::left : taskNames::right;
    return dy < 0 ? taskNames::up : taskNames::down;
}

}  // namespace

void Walker::begin(core::Object& actor, Point target, double speed, const core::Value& animation, const TaskNode& by) {
    actor_ = actor.ref();
    target_ = target;
    speed_ = speed;
    walking_ = true;
    takenOver_ = false;
    by_ = by.ref();
    actor.set(taskNames::walkedBy, core::Value(&by));
    ActorView view(actor);
    const Point from = view.position();
    // Already on the target there is no direction, and `directionOf` would answer right, so the
    // facing is kept.
    if (from.x != target.x || from.y != target.y) view.face(directionOf(target.x - from.x, target.y - from.y));
    if (!animation.isNil()) view.playAnimation(animation, -1, 0);
}

bool Walker::step(double dt) {
    if (!walking_) return true;
    core::Object* actor = actor_.get();
    if (!actor) {
        walking_ = false;
        return true;
    }
    if (takenOverIn(*actor)) {
        walking_ = false;
        takenOver_ = true;
        return true;
    }
    ActorView view(*actor);
    // Found once for the read and the write: nothing runs between them that could change it.
    GameNode* placed = ActorView::placedNode(*actor);
    const Point at = placed ? placed->position() : view.position();
    const auto moveTo = [&](Point p) {
        if (placed) {
            placed->setX(p.x);
            placed->setY(p.y);
        } else {
            view.moveTo(p);
        }
    };
    const double dx = target_.x - at.x;
    const double dy = target_.y - at.y;
    const double left = std::hypot(dx, dy);
    // Speed is per second and dt in ms: 200 at 16 ms reaches 3.2 units.
    const double reach = speed_ * dt / 1000.0;
    // Landing exactly on the target prevents overshooting, and a distance of zero ends here before
    // the division below.
    if (left <= reach) {
        moveTo(target_);
        walking_ = false;
        return true;
    }
    // From (0, 0) to (30, 40) the distance is 50, so a reach of 5 moves to (3, 4).
    moveTo({at.x + dx / left * reach, at.y + dy / left * reach});
    return false;
}

bool Walker::takenOverIn(const core::Object& actor) const {
    const auto* latest = core::objectCast<const TaskNode>(actor.get(taskNames::walkedBy).asObject());
    const auto* mine = by_.as<TaskNode>();
    if (latest == mine || !latest) return false;
    // A later walk of the same animation does not count as a takeover. When this walk's node is
    // gone or has no animation, any other node's mark does.
    return !mine || !mine->animation() || mine->animation() != latest->animation();
}

void Walker::arriveNow() {
    if (core::Object* actor = actor_.get()) ActorView(*actor).moveTo(target_);
    walking_ = false;
}

void Walker::stop() {
    // Once the walk has ended, the default animation must not replace what the actor is playing
    // now.
    if (!walking_) return;
    walking_ = false;
    if (core::Object* actor = actor_.get()) ActorView(*actor).playDefaultAnimation();
}

}  // namespace atelier::host
