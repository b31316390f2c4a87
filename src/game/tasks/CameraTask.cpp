/*
 * Blends the camera's place and scale, read once in `start`, with the targets from the setup,
 * weighted by the eased share of the task's time. `apply` does nothing until `start` has stored a
 * camera.
 */
#include "game/tasks/CameraTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

host::GameNode* CameraTask::camera() const { return camera_.as<host::GameNode>(); }

Value CameraTask::start() {
    auto* node = resolveSprite(runtime(), Value(n::camera)).as<host::GameNode>();
    if (!node) {
        runtime().assertion(false, "CameraTask: the level has no camera");
        return Value(false);
    }
    camera_ = node->ref();
    fromPosition_ = node->position();
    fromScale_ = node->scaleX();
    toPosition_ = host::readPoint(get(n::position)).value_or(fromPosition_);
    // Unlike the position, a missing scale does not keep the current one: a camera at 2 goes to 1.
    toScale_ = get(n::scale).asNumber(1);
    moving_ = true;
    return {};
}

void CameraTask::apply(double f) {
    host::GameNode* node = camera();
    if (!node) return;
    // With f 0.25, x going from 100 to 300 gives 75 + 75 = 150.
    node->setPosition({fromPosition_.x * (1 - f) + toPosition_.x * f, fromPosition_.y * (1 - f) + toPosition_.y * f});
    node->setScale(fromScale_ * (1 - f) + toScale_ * f);
}

bool CameraTask::update(double dt) {
    const bool done = host::LuaTask::update(dt);
    apply(easeFraction(runtime(), get(n::ease), fraction(), false));
    return done;
}

void CameraTask::finish() {
    host::LuaTask::finish();
    // `moving_` stays false when `start` found no camera.
    if (moving_) apply(1);
}

}  // namespace atelier::game
