#pragma once

#include "host/tasks/LuaTask.hpp"

namespace atelier::host {
class TheoraVideo;
}

namespace atelier::game {

// Plays `movie` over the level, filling the screen's height, with the subtitle `subtitleId`
// shown after `subtitleDelay` ms (for `subtitleDuration` ms, or until the task ends); a
// `loopedMovie` then loops until a click. With `needClick` the task waits for a click once the
// movie has ended. Started during a skip it shows nothing; skipped, the movie goes at once.
class PlayMovieTask : public host::LuaTask {
public:
    using host::LuaTask::LuaTask;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    void skip() override;
    bool click() override;
    static void bind(core::ClassBuilder<PlayMovieTask>&) {}

private:
    host::TheoraVideo* makeMovie(const core::Value& resource, bool looped);
    void scheduleSubtitle(host::TheoraVideo& movie);
    void openSubtitle();
    void removeSubtitle();
    void firstEnded();
    void loopEnded();
    void dropMovie();
    void showPrompt();
    void hidePrompt(double ms = 0);

    core::ObjectRef movie_;
    core::ObjectRef subtitle_;
    bool looping_ = false;
    bool ended_ = false;
    bool clickNeeded_ = false;
};

}  // namespace atelier::game
