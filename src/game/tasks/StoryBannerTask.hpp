#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// The story-start banner (dialog "banner") with `textId`, for `duration` ms (default 2000; -1:
// until the banner is gone). With `SKIP_STORY_START_DIALOGS` on, no banner and the task ends.
class StoryBannerTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    void skip() override;
    static void bind(core::ClassBuilder<StoryBannerTask>&) {}

private:
    core::ObjectRef banner_;
};

}  // namespace atelier::game
