#pragma once

#include "host/nodes/geometry.hpp"
#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

// Moves and zooms the level's camera (the node "camera", whatever the task's actor) from where it
// stands to `position` and `scale` (default 1) over its duration, eased by an ease name; without
// a duration it takes them at its first update. It stands exactly on them when the task ends.
class CameraTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    static void bind(core::ClassBuilder<CameraTask>&) {}

private:
    host::GameNode* camera() const;
    void apply(double f);

    core::ObjectRef camera_;
    host::Point fromPosition_;
    host::Point toPosition_;
    double fromScale_ = 1;
    double toScale_ = 1;
    bool moving_ = false;
};

}  // namespace atelier::game
