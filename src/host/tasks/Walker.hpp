#pragma once

#include "core/Object.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {

// A straight-line walk of one actor to a point, shared by the walk and work tasks.
class Walker {
public:
    // Starts the walk: faces the way, loops the walk animation.
    void begin(core::Object& actor, Point target, double speed, const core::Value& animation);
    // Moves the actor by dt ms; true once it stands on the target (or is gone).
    bool step(double dt);
    // Puts the actor on the target at once.
    void arriveNow();
    // Leaves the actor where it stands, back on its default animation.
    void stop();
    bool walking() const { return walking_; }
    Point target() const { return target_; }

private:
    core::ObjectRef actor_;
    Point target_;
    double speed_ = 0;
    bool walking_ = false;
};

}  // namespace atelier::host
