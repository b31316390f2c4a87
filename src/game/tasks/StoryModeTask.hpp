#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// What the two story-mode tasks share: they last `duration`, by default the time the story
// bars take (`storyBarsDuration`), so the next task starts once the bars are in place or gone;
// `wait` false ends them at once.
class StoryModeTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    void init(const core::TablePtr& setup) override;
    static void bind(core::ClassBuilder<StoryModeTask>&) {}

protected:
    // What `start` answers: `wait` as given (nil keeps the task for its duration).
    core::Value waitAnswer() const;
    // Any value but false counts as true.
    bool settingOn(const core::Str& key) const { return !get(key).isFalse(); }
};

}  // namespace atelier::game
