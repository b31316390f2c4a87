#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::game {

// Shows the caption `textId` in the dialog `dialogId` (default "story_text_dialog"): it fades
// in over `fadeInTime` (1000 ms), stays `showingTime` (1500 ms), fades out over `fadeOutTime`
// (1000 ms) and goes; the task ends then. Skipped, it ends at once and the caption goes.
class LocationLabelTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void skip() override;
    void showingEnded();
    static void bind(core::ClassBuilder<LocationLabelTask>&) {}

    // The two caption dialogs, registered in `dialogs`.
    static void registerDialogs(core::Runtime& rt);

private:
    core::ObjectRef dialog_;
    bool showing_ = false;
};

}  // namespace atelier::game
