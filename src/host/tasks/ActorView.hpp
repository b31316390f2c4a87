#pragma once

#include <optional>

#include "core/Object.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {

class GameNode;

// What the engine's task classes need of an actor, reached by name so that any object
// exposing these members can walk and animate: `x`, `y`, `walkSpeed`, `overriddenWalkSpeed`,
// `walkAnimation`, `direction`, `flipHorizontal`, `alpha`, `playAnimation(name, cycles, frameTime)`,
// `playDefaultAnimation()` and, to know how long one run of an animation lasts,
// `getAnimationDuration(name, frameTime)` in ms. Missing members are skipped.
class ActorView {
public:
    // Units per second when the actor gives no speed of its own.
    static constexpr double kDefaultWalkSpeed = 300;

    explicit ActorView(core::Object& object) : object_(object) {}

    core::Object& object() const { return object_; }
    Point position() const;
    void moveTo(Point p);
    // The walk speed for a walk: the walk's own setting, else `overriddenWalkSpeed`, else `walkSpeed`.
    double walkSpeed(const core::Value& forThisWalk = {}) const;
    // The walk animation: the walk's own, else the actor's `walkAnimation`, else "walk".
    core::Value walkAnimation(const core::Value& forThisWalk = {}) const;
    void playAnimation(const core::Value& name, double cycles, double frameTime);
    void playDefaultAnimation();
    void face(const core::Value& direction);
    void setFlipped(bool flipped);
    void setAlpha(double alpha);
    // One run of the animation in ms, when the actor can tell.
    std::optional<double> animationDuration(const core::Value& name, double frameTime) const;

    // The node whose `x` and `y` reads and writes by name reach through the node's own
    // accessors (its class binds them as the node does, no own field stands in front), else null:
    // such a node may be placed directly.
    static GameNode* placedNode(core::Object& object);

private:
    core::Object& object_;
};

}  // namespace atelier::host
