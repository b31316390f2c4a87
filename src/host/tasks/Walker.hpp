#pragma once

#include "core/Object.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {

class TaskNode;

// A straight-line walk of one actor to a point, shared by the walk and work tasks. A walk begun
// for the actor by a task of another sequence (or by a work) takes it over, and this one ends
// where the actor stands: two walks pulling one actor apart would hold it for ever. Walks of
// one sequence side by side walk on together.
class Walker {
public:
    // Starts the walk for the task `by`: faces the way, loops the walk animation.
    void begin(core::Object& actor, Point target, double speed, const core::Value& animation, const TaskNode& by);
    // Moves the actor by dt ms; true once it stands on the target, is gone, or walks for
    // another sequence.
    bool step(double dt);
    bool takenOver() const { return takenOver_; }
    // Puts the actor on the target at once.
    void arriveNow();
    // Leaves the actor where it stands, back on its default animation.
    void stop();
    bool walking() const { return walking_; }
    Point target() const { return target_; }

private:
    // Another walk, of another sequence, has begun for the actor since this one.
    bool takenOverIn(const core::Object& actor) const;

    core::ObjectRef actor_;
    Point target_;
    double speed_ = 0;
    bool walking_ = false;
    core::ObjectRef by_;
    bool takenOver_ = false;
};

}  // namespace atelier::host
