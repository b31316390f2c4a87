#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

// A cover over the whole screen that fades in over `fadeIn`, holds `fadeDelay` and fades out
// over `fadeOut` ms (0 each), then goes unless `removeAtEnd` is false; the task lasts the three
// (`wait` false: it ends at once). The cover is the scene's node `spriteName`, a node of
// `blueprint`, or a plain sprite of `color` (black) or `image`. Skipped, it goes at once;
// during a skip it is not made at all.
class FadeScreenTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    void skip() override;
    host::GameNode* cover() const;
    static void bind(core::ClassBuilder<FadeScreenTask>& b);

    static constexpr double kGuiWidth = 300;

private:
    host::GameNode* makeCover();
    bool removeAtEnd() const { return !get(removeAtEndKey()).isFalse(); }
    static const core::Str& removeAtEndKey();

    core::ObjectRef cover_;
};

}  // namespace atelier::game
