#pragma once

#include "game/tasks/StoryModeTask.hpp"

namespace atelier::game {

// Leaves story mode through the level's `endStory(barsAnimated, skipped, emptyCutscene)`.
class EndStoryTask : public StoryModeTask {
public:
    using StoryModeTask::StoryModeTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<EndStoryTask>&) {}
};

}  // namespace atelier::game
