#pragma once

#include <utility>
#include <vector>

#include "host/nodes/SpriteExt.hpp"

namespace atelier::host {

class Character;
class Level;

// The engine's level object, registered as "Object": everything a worker can be sent to. Its
// own behaviour is the engine's default work: a click sends the worker (`getWorkCharacter`)
// with a work task; the work starts when nobody else holds the object, lasts `workDuration`
// times the worker's `actorWorkDurationMultiplier` (unless `forceConstantWorkDuration`) and
// plays `workAnimation` on the worker. Game classes replace the hooks and reach these defaults
// as the `cpp_` operations. It also carries the animation state of anything that plays
// animations (objects and characters alike).
class LevelObject : public SpriteExt {
public:
    LevelObject(core::Runtime& rt, core::ClassInfo* cls);

    // --- work protocol ---
    // Where the worker stands; nothing when `workPos` is unset or (0, 0).
    virtual core::Value getWorkPos(const core::Value& actor);
    core::Value onClick() override;
    // The engine's own handling of a click: nothing for a plain object (the click goes on to work).
    virtual core::Value cpp_onClick();
    virtual core::Value getWorkCharacter();
    // The engine's choice of worker: the selected character when it can work, else the heroine.
    core::Value cpp_getWorkCharacter();
    virtual core::Value addWorkTaskFor(const core::Value& worker, bool atFront);
    virtual core::Value getWorkTarget(const core::Value& worker);
    virtual core::Value onWorkStart(const core::Value& task);
    // The engine's acceptance: refused only while another worker holds the object.
    bool cpp_onWorkStart(const core::Value& task);
    virtual void onWorkFinish(const core::Value& task);
    // The engine's part of a finish: the claim let go and the worker back on its default animation.
    void cpp_onWorkFinish(const core::Value& task);
    virtual void onWorkCancel(const core::Value& task);
    virtual void onActorWorkStart(const core::Value& task, bool accepted);
    virtual void onActorWorkFinish(const core::Value& task);
    virtual void onActorWorkCancel(const core::Value& task);
    // How long this object's work lasts for the worker, in ms.
    double workDurationFor(core::Object* worker);
    core::Object* holder() const { return beingWorkedOnBy_.get(); }

    // --- level hooks (the level broadcasts them) ---
    virtual void onLevelInitialized();
    void cpp_onLevelInitialized() {}
    virtual void onProductsInitialized() {}
    virtual void onLevelStart() {}
    virtual void onLevelEnd() {}

    // A value of the object: its field of that name (a difficulty list resolved by the level),
    // else the default.
    core::Value calcValue(const core::Str& key, const core::Value& fallback);

    // Appearance slots: what a character wears (hair, dress, ...) or the look an object shows
    // ("state"), by slot. A required appearance is one the object must not be shown without.
    void setAppearance(const core::Value& slot, const core::Value& value, bool required);
    void removeAppearance(const core::Value& slot);
    const core::TablePtr& appearances() const { return appearances_; }

    // --- animation ---
    // cycles -1 loops; 0 shows the animation's first frame and stays. When a finite run ends,
    // `whenFinished` decides: "stay" keeps the last frame, a function is called, anything else
    // goes back to the default animation.
    virtual void playAnimation(const core::Value& name, double cycles, double frameTime, const core::Value& whenFinished);
    virtual void playDefaultAnimation();
    // Stretches the current animation so that its run lasts `ms`.
    void matchFrameTimeTo(double ms);
    // One run of an animation at this frame time (the current one when frameTime <= 0), in ms.
    double getAnimationDuration(const core::Value& name, double frameTime) const;
    int animationFrames(const core::Value& name) const;
    const core::Value& currentAnimation() const { return currentAnimation_; }
    double currentCycles() const { return currentCycles_; }
    // A looping run (cycles <= 0) has no end of its own.
    void setCurrentCycles(double cycles);
    // Plays whatever the actor plays, tick by tick, until `stopMimic` (hands that copy a worker).
    void startMimic(const core::Value& actor);
    void stopMimic() { mimic_ = {}; }
    core::Object* mimicking() const { return mimic_.get(); }
    const core::Value& direction() const { return direction_; }
    void setDirection(core::Value d) { direction_ = std::move(d); }

    void init(const core::TablePtr& setup) override;
    void tick(double dt) override;

    static void bind(core::ClassBuilder<LevelObject>& b);

    static constexpr double kDefaultFrameTime = 100;
    static constexpr int kDefaultFrameCount = 10;

protected:
    Level* level() const;
    // The worker of a work task given to a hook.
    static core::Object* taskActor(const core::Value& task);
    // Queues a task on an actor through its own `addTask` (so game classes route it), else the task system.
    core::Value queueTask(core::Object& actor, const core::TablePtr& desc, bool atFront);
    void startDefaultAnimation();

private:
    core::Value workPos_;
    double workDuration_ = 500;
    bool forceConstantWorkDuration_ = false;
    core::Str workAnimation_{"work"};
    core::ObjectRef beingWorkedOnBy_;
    core::Value workCharacter_;
    core::Value station_;
    core::TablePtr appearances_ = core::Table::make();

    core::Value baseAnimation_;
    // The image of each animation played, made once: an animation starts often, its image text
    // is the same each time.
    core::Str imagesBase_;
    std::vector<std::pair<core::Str, core::Str>> images_;
    const core::Str& imageFor(const core::Str& animation);
    core::Value defaultAnimation_;
    core::Value currentAnimation_;
    double currentCycles_ = 0;
    double currentFrameTime_ = kDefaultFrameTime;
    double animationLeft_ = -1;  // ms until a finite run ends; -1: none running
    core::Value whenFinished_;
    core::Value direction_;
    core::Str emotion_;
    core::ObjectRef mimic_;

    void followMimic();
    // What a finite run does as it ends: out of the frame's path, which mostly has none ending.
    void endAnimationRun();
};

// The work protocol's steps that data or a game class may take over on one object.
namespace ops {
inline const core::Op<&LevelObject::getWorkPos> getWorkPos{"getWorkPos"};
inline const core::Op<&LevelObject::cpp_onClick> cpp_onClick{"cpp_onClick"};
inline const core::Op<&LevelObject::getWorkCharacter> getWorkCharacter{"getWorkCharacter"};
inline const core::Op<&LevelObject::addWorkTaskFor> addWorkTaskFor{"addWorkTaskFor"};
inline const core::Op<&LevelObject::getWorkTarget> getWorkTarget{"getWorkTarget"};
}  // namespace ops

}  // namespace atelier::host
