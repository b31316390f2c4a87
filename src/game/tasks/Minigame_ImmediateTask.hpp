#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Opens a gesture minigame (`minigameName` at `minigameLocation`, queued behind a running one)
// and holds its sequence until the minigame is won (`minigameDelivered`). A minigame lost by
// its time-out (`minigameFailed`) fails one step of the running animation-playing event and
// ends the rest of the sequence, whose later steps were meant for a won minigame.
class Minigame_ImmediateTask : public host::LuaTask {
public:
    using LuaTask::LuaTask;

    core::Value start() override;
    bool update(double) override { return false; }
    void minigameDelivered();
    void minigameFailed();

    core::Value minigameName;
    core::Value minigameLocation;
    core::Value minigameAnchor;
    core::Value trait{""};
    core::Value product{""};
    core::Value minigame;

    static void bind(core::ClassBuilder<Minigame_ImmediateTask>& b);
};

}  // namespace atelier::game
