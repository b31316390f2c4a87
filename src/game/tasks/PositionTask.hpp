#pragma once

#include "host/nodes/geometry.hpp"
#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Places the actor at `target` (else `position`, default {500, 500}): a point, an object or a
// node's name. Without a duration at once; with one it glides there in a straight line,
// eased by `ease`, following a target that moves, and stands on it when the task ends, skipped
// or not.
class PositionTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    static void bind(core::ClassBuilder<PositionTask>&) {}

private:
    core::Value target() const;
    void place(host::Point p);

    host::Point from_;
    bool gliding_ = false;
};

}  // namespace atelier::game
