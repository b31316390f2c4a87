#pragma once

#include "game/tasks/StoryModeTask.hpp"

namespace atelier::game {

// Enters story mode through the level's `startStory(barsAnimated, showBars)`.
class StartStoryTask : public StoryModeTask {
public:
    using StoryModeTask::StoryModeTask;
    core::Value start() override;
    static void bind(core::ClassBuilder<StartStoryTask>&) {}
};

}  // namespace atelier::game
