#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Dims the scene around one figure with the level's focus layer: `focusType` ("Angel"),
// `focusScale` (1), `focusAlpha` (1), `followTarget` (the heroine by default), `focusOffset`,
// `customImage`, `showInFront`. The focus stays until a RemoveFocusTask; while a story is being
// skipped nothing is shown.
class SetFocusTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<SetFocusTask>&) {}
};

}  // namespace atelier::game
