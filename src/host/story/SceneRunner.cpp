/*
 * Turns a level spec's scene list into a queue and loads the entries that are to be played, one at
 * a time, through the level host. The constructor fills the queue, begin() loads the first scene,
 * and advance() moves on once the level on stage says its scene is over. Loading and finished()
 * share one cursor, next_, which only moves forward.
 */
#include "host/story/SceneRunner.hpp"

#include <filesystem>

#include "core/Runtime.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/level/levelLog.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/story/storyNames.hpp"

namespace atelier::host {

namespace n = storyNames;
using core::Value;

SceneRunner::SceneRunner(core::Runtime& rt, LevelHost& host, ModuleLoader& loader, LevelRequest request)
    : rt_(rt), host_(host), loader_(loader), request_(std::move(request)) {
    core::TablePtr spec = request_.spec;
    if (!spec) {
        if (auto* catalogue = rt_.global(n::gameInfo).as<GameInfo>()) spec = catalogue->getLevelSpec(request_.info).asTable();
    }
    // Stored back so that the copies of the request made in loadNext() carry the resolved spec
    // too.
    request_.spec = spec;
    const core::TablePtr list = spec ? spec->get(n::scenes).asTable() : nullptr;
    if (!list) return;
    // With "shift" named here and the scenes intro, shift and outro, only the second is marked as
    // gameplay.
    const Value gameplay = spec->get(n::gameplayScene);
    for (const Value& entry : list->array()) {
        const core::TablePtr t = entry.asTable();
        if (!t || !t->get(n::name).isString()) continue;
        Scene scene{t->get(n::name).asString(), t->get(n::location).asString(), false};
        // Without a named gameplay scene (the endless levels) the one scene is played as it.
        scene.gameplay = gameplay.isString() ? gameplay.asString() == scene.name : list->length() == 1;
        scenes_.push_back(std::move(scene));
    }
}

bool SceneRunner::hasModule(const Scene& scene) const {
    LevelBuilder builder(rt_, loader_);
    std::error_code ec;
    // The error_code overload makes a failed file query count as no module instead of throwing.
    return std::filesystem::exists(loader_.fileFor(SceneAnimations::sceneModule(builder.levelFolderFor(request_.info), scene.name)), ec);
}

Level& SceneRunner::begin() {
    if (scenes_.empty()) {
        // With no scenes queued, next_ and the queue's size are both 0, so finished() waits only
        // for this level.
        Level& level = host_.load(request_, loader_);
        onStage_ = level.ref();
        return level;
    }
    if (!loadNext()) {
        // Nothing but story to skip: the gameplay scene is always played, so this needs a spec without one.
        throw core::Error("the level spec names no scene to play");
    }
    return *onStage_.as<Level>();
}

bool SceneRunner::plays(const Scene& scene) const {
    if (scene.gameplay) return true;
    return !rt_.global(n::SKIP_STORY).truthy() && hasModule(scene);
}

void SceneRunner::passUnplayed() {
    for (; next_ < scenes_.size() && !plays(scenes_[next_]); ++next_) {
        const bool skipping = rt_.global(n::SKIP_STORY).truthy();
        levelLog(rt_, "story", skipping ? "skipped" : "noModule", scenes_[next_].name);
    }
}

bool SceneRunner::loadNext() {
    passUnplayed();
    if (next_ >= scenes_.size()) return false;
    const Scene& scene = scenes_[next_++];
    // Only a gameplay scene gets here without a module, since plays() has held back such story
    // scenes.
    if (!hasModule(scene)) levelLog(rt_, "story", "noModule", scene.name);
    levelLog(rt_, "story", "scene", scene.name + " at " + scene.location);
    LevelRequest request = request_;
    request.scene = scene.name;
    request.location = scene.location;
    Level& level = host_.load(request, loader_);
    onStage_ = level.ref();
    return true;
}

void SceneRunner::keepResult() {
    const auto* level = onStage_.as<Level>();
    if (level && !level->isStoryScene() && level->result()) result_ = level->result();
}

bool SceneRunner::advance() {
    const auto* level = onStage_.as<Level>();
    if (!level || !level->sceneOver()) return false;
    // Taken before loadNext() points onStage_ at another level, after which this result could not
    // be read.
    keepResult();
    return loadNext();
}

bool SceneRunner::finished() {
    const auto* level = onStage_.as<Level>();
    if (level && !level->sceneOver()) return false;
    // Story scenes left at the end that will not play must count as done: with next_ at 2 of 3 and
    // the last one skipped, next_ becomes 3 and the answer is true.
    passUnplayed();
    return next_ >= scenes_.size();
}

}  // namespace atelier::host
