#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Sets one appearance layer of the actor: `setAppearance(appearanceId, value, required)`, the value
// being the player's shop choice for `selectionId` when there is one, else `appearanceValue`.
class SetAppearanceTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<SetAppearanceTask>&) {}
};

}  // namespace atelier::game
