/*
 * Runs a movie, an optional looped movie after it and an optional subtitle as one waiting task.
 * Movie nodes report their end through hooks to firstEnded() or loopEnded(), which together with
 * click() set `looping_`, `ended_` and `clickNeeded_`. update() reads the last two and lets the
 * task end once the movie is over and no click is awaited. finish() clears away the movie,
 * subtitle and prompt, whichever way the task ended.
 */
#include "game/tasks/PlayMovieTask.hpp"

#include "core/Function.hpp"
#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/TheoraVideo.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;
using core::Values;

namespace {

// Calls a member of the task when the movie node reaches a point, if the task is still there.
core::FunctionPtr taskCall(const core::ObjectRef& task, void (PlayMovieTask::*member)()) {
    return core::makeFunction(n::movieHook, [task, member](const Values&) -> Values {
        if (auto* t = task.as<PlayMovieTask>()) (t->*member)();
        return {};
    });
}

}  // namespace

host::TheoraVideo* PlayMovieTask::makeMovie(const Value& resource, bool looped) {
    host::Level* level = host::Level::current(runtime());
    if (!level) return nullptr;
    auto& movie = dynamic_cast<host::TheoraVideo&>(
        level->guiLayer().newChild(core::Table::of({{n::class_, n::TheoraVideo}, {n::resourceID, resource}, {n::looped, looped}})));
    // How long a movie runs is the content's to say; the engine's default stands otherwise.
    if (const core::TablePtr lengths = runtime().global(n::movieLengths).asTable()) {
        // A length that is missing, not a number, zero or negative is ignored.
        if (const Value ms = lengths->get(resource); ms.isNumber() && ms.asNumber() > 0) movie.set(n::duration, ms);
    }
    // Fills the screen's height in level units, centred on the screen.
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    // A zero scale is read as 1 to keep the divisions below valid. Screen units divided by the
    // scale give level units: a screen of 800 by 600 at scale 2 covers 400 by 300, so with its
    // corner at {100, 0} the movie's centre lies at {300, 150}.
    const double sx = level->scaleX() != 0 ? level->scaleX() : 1;
    const double sy = level->scaleY() != 0 ? level->scaleY() : 1;
    core::callIfBound(&movie, n::scaleVideo, {world.unitHeight() / sy, true});
    const host::Point corner = level->toLocal({0, 0});
    movie.setPosition({corner.x + world.unitWidth() / sx / 2, corner.y + world.unitHeight() / sy / 2});
    // The hook is in place before play() starts the movie, and `looped` decides which of the two
    // endings it reports.
    movie.rawset(n::onEndReached, Value(taskCall(ref(), looped ? &PlayMovieTask::loopEnded : &PlayMovieTask::firstEnded)));
    movie_ = movie.ref();
    movie.play();
    return &movie;
}

Value PlayMovieTask::start() {
    if (skipped()) return Value(true);  // the skip run ends it; nothing is shown
    const Value movie = get(n::movie);
    if (!movie.isString() || movie.asString().empty()) {
        runtime().assertion(false, "PlayMovieTask : Need to add movie");
        return Value(false);
    }
    host::TheoraVideo* node = makeMovie(movie, false);
    if (!node) return Value(false);
    if (get(n::subtitleId).isString()) scheduleSubtitle(*node);
    return Value(true);
}

// Queues the subtitle as steps on the movie node's own animation. With a delay of 1000 and a
// duration of 3000 it opens at 1000 ms and is removed at 4000 ms. A missing or negative duration
// queues no removal, which leaves that to finish().
void PlayMovieTask::scheduleSubtitle(host::TheoraVideo& movie) {
    const double delay = get(n::subtitleDelay).asNumber(0);
    const double shows = get(n::subtitleDuration).asNumber(-1);
    movie.beginAnimation(n::subtitles);
    if (delay > 0) movie.addSequentialAnimation(0, core::Table::of({{n::delay, delay}}));
    movie.addSequentialAnimation(0, core::Table::of({{n::call, taskCall(ref(), &PlayMovieTask::openSubtitle)}}));
    if (shows < 0) return;
    if (shows > 0) movie.addSequentialAnimation(0, core::Table::of({{n::delay, shows}}));
    movie.addSequentialAnimation(0, core::Table::of({{n::call, taskCall(ref(), &PlayMovieTask::removeSubtitle)}}));
}

void PlayMovieTask::openSubtitle() {
    // Without a time of its own, a subtitle due after the movie has ended does not show.
    if (ended_ && get(n::subtitleDuration).asNumber(-1) < 0) return;
    host::Dialog* dialog = makeStoryDialog(runtime(), n::subtitle_dialog);
    if (!dialog) return;
    dialog->set(n::textId, get(n::subtitleId));
    subtitle_ = dialog->ref();
    host::levelLog(runtime(), "movie", "subtitle", runtime().toText(get(n::subtitleId)));
    showStoryDialog(runtime(), *dialog);
}

void PlayMovieTask::removeSubtitle() {
    closeStoryDialog(runtime(), subtitle_.as<host::Dialog>());
    subtitle_ = {};
}

// With a looped movie the task is not over yet: `ended_` stays false and a click is required
// whatever `needClick` says. Without one, `needClick` alone decides whether update() can end the
// task now.
void PlayMovieTask::firstEnded() {
    if (const Value loop = get(n::loopedMovie); loop.isString() && !loop.asString().empty()) {
        dropMovie();
        makeMovie(loop, true);
        looping_ = true;
        clickNeeded_ = true;
    } else {
        ended_ = true;
        clickNeeded_ = get(n::needClick).truthy();
    }
    if (clickNeeded_) showPrompt();
}

// After a click `clickNeeded_` is already false, so setting `ended_` ends the task. Should the
// loop end without a click, the task still waits for one, and click() then takes its `ended_`
// branch.
void PlayMovieTask::loopEnded() {
    if (auto* movie = movie_.as<host::GameNode>()) {
        movie->beginAnimation(n::movieFade);
        movie->addSequentialAnimation(0, core::Table::of({{n::duration, 500}, {n::alpha, 0}}));
        movie->addSequentialAnimation(0, core::Table::of({{n::obsolete, true}}));
    }
    looping_ = false;
    ended_ = true;
    hidePrompt();
}

bool PlayMovieTask::click() {
    if (!clickNeeded_) return false;
    // During the loop a click only turns looping off, and the task goes on until the movie reports
    // its end to loopEnded(). After the end, the click itself removes the movie and frees the
    // task.
    if (looping_) {
        if (auto* movie = movie_.as<host::TheoraVideo>()) movie->set(n::looped, false);
        clickNeeded_ = false;
        hidePrompt();
    } else if (ended_) {
        clickNeeded_ = false;
        dropMovie();
        hidePrompt(300);
    }
    return false;  // the click goes on to the rest of the level
}

bool PlayMovieTask::update(double) { return ended_ && !clickNeeded_; }

// Clearing the reference makes a repeated call harmless and leaves `movie_` free for the looped
// movie.
void PlayMovieTask::dropMovie() {
    if (auto* movie = movie_.as<host::GameNode>()) movie->setObsolete(true);
    movie_ = {};
}

// Sets the very state update() takes for the end; the subtitle and the prompt are left for
// finish() to remove.
void PlayMovieTask::skip() {
    ended_ = true;
    clickNeeded_ = false;
    dropMovie();
}

void PlayMovieTask::finish() {
    host::LuaTask::finish();
    ended_ = true;
    clickNeeded_ = false;
    dropMovie();
    removeSubtitle();
    hidePrompt();
}

void PlayMovieTask::showPrompt() { core::callIfBound(host::Level::current(runtime()), n::showClickToContinue, {300}); }

void PlayMovieTask::hidePrompt(double ms) { core::callIfBound(host::Level::current(runtime()), n::hideClickToContinue, {ms}); }

}  // namespace atelier::game
