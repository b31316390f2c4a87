/*
 * Keeps one level on the stage and drives it from the frame. The constructor installs phase hooks,
 * click handlers and a pause filter once; each looks up the current level when it fires, so they
 * carry over from level to level. The stage owns the level node, and this class holds just a
 * reference to it. A level arrives either through `load` directly or through `play`, which hands
 * this host to a scene runner.
 */
#include "host/level/LevelHost.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/Frame.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/level/Level.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/story/SceneRunner.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {

LevelHost::LevelHost(core::Runtime& rt) : rt_(rt) {
    Frame& frame = rt.service<Frame>();
    frame.setHook(Frame::Phase::Triggers, [this](double dt) { triggerPhase(dt); });
    frame.setHook(Frame::Phase::Tasks, [this](double dt) { taskPhase(dt); });
    // A tutorial's hint holds back clicks elsewhere while it waits for its own.
    rt.service<Input>().addClickInterceptor([this](GameNode* node, Point) {
        const Level* level = current();
        return level && level->tutorial() && level->tutorial()->interceptClick(node);
    });
    // Every click is offered to the level's listeners (the game's `handleClick`), then to its tutorial.
    rt.service<Input>().addClickListener([this](GameNode* node, Point at) {
        Level* level = current();
        // Held as a reference, since `handleClick` runs game code that may remove the clicked node
        // before the tutorial hears of the click.
        const core::ObjectRef clicked = node ? node->ref() : core::ObjectRef();
        core::callIfBound(level, levelNames::handleClick, {node ? core::Value(node) : core::Value(), at.x, at.y});
        // Looked up again because the handler may have left or replaced the level.
        level = current();
        if (Tutorial* t = level ? level->tutorial() : nullptr) t->clickHeard(clicked.as<GameNode>());
    });
    // Holds only nodes under the game layer; nodes elsewhere on the stage keep animating during a
    // pause.
    rt.service<AnimationEngine>().setPauseFilter([this](const GameNode& node) {
        const Level* level = current();
        return level && level->isPaused() && level->gameLayer().isAncestorOf(node);
    });
}

LevelHost::~LevelHost() = default;

Level* LevelHost::current() const { return level_.as<Level>(); }

void LevelHost::leave() {
    // The scenes go first, so the next trigger phase has no runner to advance. With both gone,
    // `finished` gives true and `result` gives nothing.
    scenes_.reset();
    if (Level* level = current()) level->removeFromParent();
    level_ = core::ObjectRef();
}

Level& LevelHost::play(const LevelRequest& request, ModuleLoader& loader) {
    scenes_ = std::make_unique<SceneRunner>(rt_, *this, loader, request);
    return scenes_->begin();
}

bool LevelHost::finished() {
    if (scenes_) return scenes_->finished();
    const Level* level = current();
    return !level || level->sceneOver();
}

std::optional<LevelResult> LevelHost::result() const {
    if (scenes_ && scenes_->result()) return scenes_->result();
    const Level* level = current();
    return level ? level->result() : std::nullopt;
}

Level& LevelHost::load(const LevelRequest& request, ModuleLoader& loader) {
    if (Level* old = current()) old->removeFromParent();
    std::unique_ptr<Level> built = LevelBuilder(rt_, loader).build(request);
    Level& level = *built;
    // The stage takes ownership here, and `level` stays usable because the object itself doesn't
    // move. `level_` is set before `start`, so start-up code that asks for `current` finds this
    // level.
    rt_.service<NodeWorld>().stage().addChild(std::unique_ptr<GameNode>(built.release()));
    level_ = level.ref();
    levelLog(rt_, "level", "built", level.className().str() + " at " + level.locationName().str());
    level.start();
    return level;
}

void LevelHost::triggerPhase(double dt) {
    // The scenes advance first because that may change the level; reading `current` afterwards
    // advances the level now on stage.
    if (scenes_) scenes_->advance();
    if (Level* level = current()) level->advance(dt);
}

void LevelHost::taskPhase(double dt) {
    const Level* level = current();
    if (level && level->isPaused()) return;
    if (TaskSystem* system = TaskSystem::of(rt_)) system->tick(dt);
}

}  // namespace atelier::host
