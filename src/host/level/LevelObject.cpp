/*
 * Supplies the default work protocol and the animation playback shared by level objects and
 * characters. A click picks a worker and queues a work task on it; the task's start hook then
 * claims this object, sets the duration and animates the worker, and finish or cancel lets the
 * claim go. Replaceable steps are called through `ops::`, so that an override takes part. Playback
 * is a small state machine: `playAnimation` sets the state, `tick` counts a finite run down, and
 * `endAnimationRun` picks what follows.
 */
#include "host/level/LevelObject.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "host/Log.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

LevelObject::LevelObject(core::Runtime& rt, core::ClassInfo* cls) : SpriteExt(rt, cls) {}

Level* LevelObject::level() const { return Level::current(runtime()); }

core::Object* LevelObject::taskActor(const Value& task) {
    // A task may be a native `Task`, another object with an actor field, or a plain table;
    // anything else has no actor and gives null.
    if (auto* t = task.as<Task>()) return t->actor();
    if (core::Object* o = task.asObject()) return o->get(n::actor).asObject();
    if (const core::TablePtr t = task.asTable()) return t->get(n::actor).asObject();
    return nullptr;
}

// --- work protocol ---

void LevelObject::setAppearance(const Value& slot, const Value& value, bool required) {
    if (slot.isNil()) return;
    appearances_->set(slot, value);
    runtime().service<Log>().record("appearance", className().str() + "." + runtime().toText(slot),
                                    runtime().toText(value) + (required ? " (required)" : ""));
}

void LevelObject::removeAppearance(const Value& slot) {
    if (slot.isNil()) return;
    appearances_->set(slot, Value());
    runtime().service<Log>().record("appearance", className().str() + "." + runtime().toText(slot), "removed");
}

Value LevelObject::getWorkPos(const Value& /*actor*/) {
    const std::optional<Point> p = readPoint(workPos_);
    if (!p || (p->x == 0 && p->y == 0)) return {};
    return workPos_;
}

// A truthy answer from `cpp_onClick` ends the click there. Otherwise a worker is looked for and
// the falsy answer is still returned, so the result doesn't tell the caller whether work was
// queued.
Value LevelObject::onClick() {
    const Value handled = ops::cpp_onClick(*this);
    if (handled.truthy()) return handled;
    const Value worker = ops::getWorkCharacter(*this);
    if (worker.asObject()) ops::addWorkTaskFor(*this, worker, false);
    return handled;
}

Value LevelObject::cpp_onClick() { return {}; }

Value LevelObject::getWorkCharacter() {
    // `workCharacter` may hold an object's name. It is looked up once and the field overwritten
    // with the result; with no level yet, the name stays for a later call.
    if (workCharacter_.isString()) {
        if (Level* lv = level()) workCharacter_ = Value(lv->getObject(workCharacter_.asStr()));
    }
    if (auto* fixed = workCharacter_.as<Character>()) {
        // A blocked fixed worker means no worker at all, while one that is merely inactive falls
        // through to the engine's choice.
        if (fixed->blockWork) return {};
        if (fixed->isWorkActive()) return Value(fixed);
    }
    return cpp_getWorkCharacter();
}

Value LevelObject::cpp_getWorkCharacter() {
    Level* lv = level();
    if (!lv) return {};
    // The `chosen != this` test keeps a selected character from being sent to work on itself; the
    // click then goes to the heroine.
    if (auto* chosen = lv->selectedObject().as<Character>(); chosen && chosen != this && !chosen->blockWork && chosen->isWorkActive()) {
        return Value(chosen);
    }
    return lv->heroValue();
}

Value LevelObject::queueTask(core::Object& actor, const core::TablePtr& desc, bool atFront) {
    // The actor's own operation comes first and its first result is passed on. Only the task
    // system route writes the actor into `desc`, since there the description alone says whose task
    // it is.
    const core::Str& op = atFront ? n::addTaskAtFront : n::addTask;
    if (core::respondsTo(actor, op)) return core::first(actor.call(op, {desc}));
    TaskSystem* system = TaskSystem::of(runtime());
    if (!system) return {};
    desc->set(n::actor, &actor);
    return Value(atFront ? system->addTaskAtFront(desc) : system->addTask(desc));
}

Value LevelObject::addWorkTaskFor(const Value& worker, bool atFront) {
    core::Object* actor = worker.asObject();
    if (!actor) return {};
    // Announced before the target is chosen and the task queued, so listeners run while the task
    // doesn't exist yet.
    if (Level* lv = level()) lv->eventTrigger(n::onCharacterWorkAssigned, Value(this));
    const Value target = ops::getWorkTarget(*this, worker);
    core::TablePtr desc = core::Table::of({{n::class_, n::WorkTask}, {n::target, target}, {n::actor, worker}});
    return queueTask(*actor, desc, atFront);
}

Value LevelObject::getWorkTarget(const Value& /*worker*/) { return Value(this); }

// Both factors are read by name through `calcValue`, so a difficulty list works for either. A
// worker that isn't a `LevelObject` has its multiplier read as a plain field, and a multiplier
// that isn't a number counts as 1. A base of 500 ms with a multiplier of 0.5 gives 250 ms.
double LevelObject::workDurationFor(core::Object* worker) {
    double base = calcValue(n::workDuration, Value(workDuration_)).asNumber(workDuration_);
    if (!forceConstantWorkDuration_ && worker) {
        Value m;
        if (auto* obj = core::objectCast<LevelObject>(worker)) {
            m = obj->calcValue(n::actorWorkDurationMultiplier, Value(1));
        } else {
            m = worker->get(n::actorWorkDurationMultiplier);
        }
        base *= m.asNumber(1);
    }
    return base;
}

bool LevelObject::cpp_onWorkStart(const Value& task) {
    core::Object* actor = taskActor(task);
    core::Object* held = beingWorkedOnBy_.get();
    // The same actor may start again on an object it already holds. A task without an actor is
    // accepted on a free object but leaves no claim, and is refused on a held one.
    if (held && held != actor) return false;
    if (actor) beingWorkedOnBy_ = actor->ref();
    return true;
}

Value LevelObject::onWorkStart(const Value& task) {
    if (!cpp_onWorkStart(task)) {
        // The refused worker plays the animation twice, then returns to its default one because no
        // `whenFinished` is given. The object's claim and the task's duration are untouched.
        if (auto* actor = core::objectCast<LevelObject>(taskActor(task))) actor->playAnimation(n::shakeno, 2, -1, {});
        return Value(false);
    }
    core::Object* worker = taskActor(task);
    const double ms = workDurationFor(worker);
    if (auto* t = task.as<Task>()) t->setDuration(ms);
    if (auto* actor = core::objectCast<LevelObject>(worker); actor && ms > 0) {
        // The loop must be started before it is stretched, because `matchFrameTimeTo` works on the
        // current animation. With 10 frames and 500 ms of work, each frame lasts 50 ms and one
        // pass fills the work. Work of 0 ms leaves the worker's animation alone.
        actor->playAnimation(Value(workAnimation_), -1, kDefaultFrameTime, {});
        actor->matchFrameTimeTo(ms);
    }
    return Value(true);
}

void LevelObject::cpp_onWorkFinish(const Value& task) {
    core::Object* actor = taskActor(task);
    // A finish reported for an actor other than the holder leaves the holder's claim in place; the
    // reported actor still goes back to its default animation.
    if (beingWorkedOnBy_.get() == actor || !beingWorkedOnBy_) beingWorkedOnBy_ = {};
    if (auto* a = core::objectCast<LevelObject>(actor)) a->playDefaultAnimation();
}

void LevelObject::onWorkFinish(const Value& task) { cpp_onWorkFinish(task); }

void LevelObject::onWorkCancel(const Value& task) {
    core::Object* actor = taskActor(task);
    // Same claim rule as a finish, but the worker's animation isn't touched here.
    if (!beingWorkedOnBy_ || beingWorkedOnBy_.get() == actor) beingWorkedOnBy_ = {};
}

void LevelObject::onActorWorkStart(const Value& /*task*/, bool /*accepted*/) {}
void LevelObject::onActorWorkFinish(const Value& /*task*/) {}
void LevelObject::onActorWorkCancel(const Value& /*task*/) {}

void LevelObject::onLevelInitialized() { cpp_onLevelInitialized(); }

// Only a number gets through. A table with no level to resolve it, or a field of another type,
// gives the fallback.
Value LevelObject::calcValue(const core::Str& key, const Value& fallback) {
    Value v = get(key);
    if (v.isTable()) {
        if (Level* lv = level()) v = lv->resolveDifficulty(v);
    }
    return v.isNumber() ? v : fallback;
}

// --- animation ---

int LevelObject::animationFrames(const Value& name) const {
    if (const Level* lv = level()) {
        if (const core::TablePtr catalogue = lv->get(n::animationFrames).asTable()) {
            const Value frames = catalogue->get(name);
            // Counts below 1 are passed over for the default of 10, which keeps the divisor in
            // `matchFrameTimeTo` above zero.
            if (frames.isNumber() && frames.asNumber() >= 1) return static_cast<int>(frames.asInt(1));
        }
    }
    return kDefaultFrameCount;
}

double LevelObject::getAnimationDuration(const Value& name, double frameTime) const {
    const double ft = frameTime > 0 ? frameTime : currentFrameTime_;
    return animationFrames(name) * ft;
}

void LevelObject::playAnimation(const Value& name, double cycles, double frameTime, const Value& whenFinished) {
    // A name that isn't a string changes nothing: the current run and its pending `whenFinished`
    // go on.
    if (!name.isString()) return;
    currentAnimation_ = name;
    currentCycles_ = cycles;
    currentFrameTime_ = frameTime > 0 ? frameTime : kDefaultFrameTime;
    whenFinished_ = whenFinished;
    // Two cycles of 10 frames at 100 ms give 2000 ms. Zero or negative cycles give -1, which
    // `tick` takes as no countdown. A run cut short here has its `whenFinished` replaced without
    // being called.
    animationLeft_ = cycles > 0 ? cycles * getAnimationDuration(name, currentFrameTime_) : -1;
    if (baseAnimation_.isString()) setImage(imageFor(name.asStr()));
}

const core::Str& LevelObject::imageFor(const core::Str& animation) {
    const core::Str& base = baseAnimation_.asStr();
    // The cached names hold for one base only, and data can change `baseAnimation` at any time, so
    // a new base empties the cache. The returned reference points into `images_` and may dangle
    // after a later call adds or clears entries; use it at once.
    if (!(imagesBase_ == base)) {
        imagesBase_ = base;
        images_.clear();
    }
    for (const auto& [anim, image] : images_) {
        if (anim == animation) return image;
    }
    images_.emplace_back(animation, core::Str(base.str() + animation.str()));
    return images_.back().second;
}

void LevelObject::playDefaultAnimation() {
    // Tries the field first, then the object's `defaultAnim` value, then idle, so there is always
    // a name to play.
    Value anim = defaultAnimation_;
    if (!anim.isString()) anim = get(n::defaultAnim);
    if (!anim.isString()) anim = n::idle;
    playAnimation(anim, -1, kDefaultFrameTime, {});
}

void LevelObject::matchFrameTimeTo(double ms) {
    if (ms <= 0 || !currentAnimation_.isString()) return;
    // A loop counts as one run, so each pass lasts `ms`. Two cycles of 10 frames in 1000 ms give
    // 50 ms a frame. A finite run gets the full `ms` from now, however much of it had already
    // played.
    const double runs = currentCycles_ > 0 ? currentCycles_ : 1;
    currentFrameTime_ = ms / (runs * animationFrames(currentAnimation_));
    if (currentCycles_ > 0) animationLeft_ = ms;
}

void LevelObject::setCurrentCycles(double cycles) {
    currentCycles_ = cycles;
    // Turning a run into a loop drops its countdown. A positive count is only stored: the time
    // left stays as it was.
    if (cycles <= 0) animationLeft_ = -1;
}

void LevelObject::startMimic(const Value& actor) {
    mimic_ = actor.asObjectRef();
    followMimic();
}

void LevelObject::followMimic() {
    const auto* model = core::objectCast<const LevelObject>(mimic_.get());
    if (!model || model == this) return;
    // Without this check `playAnimation` would run on every tick and restart the countdown each
    // time, so a finite run would never end.
    if (currentAnimation_ == model->currentAnimation_ && currentCycles_ == model->currentCycles_ &&
        currentFrameTime_ == model->currentFrameTime_) {
        return;
    }
    playAnimation(model->currentAnimation_, model->currentCycles_, model->currentFrameTime_, {});
}

void LevelObject::init(const core::TablePtr& setup) {
    SpriteExt::init(setup);
    startDefaultAnimation();
}

void LevelObject::startDefaultAnimation() {
    // Acts only when nothing has played yet and the field is set. Unlike `playDefaultAnimation` it
    // never falls back to idle, so an object without a default animation keeps its image.
    if (!currentAnimation_.isString() && defaultAnimation_.isString()) playDefaultAnimation();
}

void LevelObject::tick(double dt) {
    SpriteExt::tick(dt);
    startDefaultAnimation();  // for classes that skip the engine's init
    if (mimic_.identity()) followMimic();
    if (animationLeft_ < 0) return;
    animationLeft_ -= dt;
    if (animationLeft_ > 0) return;
    endAnimationRun();
}

void LevelObject::endAnimationRun() {
    animationLeft_ = -1;
    // Copied and cleared before the call, because the callback may start another animation with
    // its own `whenFinished`, which clearing afterwards would erase. After a callback nothing
    // returns to the default animation; what plays next is up to the callback.
    const Value then = whenFinished_;
    whenFinished_ = {};
    if (then.isString() && then.asString() == "stay") return;
    if (core::isCallable(then)) {
        runtime().call(then, {this});
        return;
    }
    playDefaultAnimation();
}

namespace {

// cycles and frameTime may be left out: -1 each (loop, the default rate).
Values playAnimationFromData(LevelObject& o, const Values& a) {
    o.playAnimation(core::arg(a, 0), core::arg(a, 1).asNumber(-1), core::arg(a, 2).asNumber(-1), core::arg(a, 3));
    return {};
}

// frameTime may be left out: the current one.
Values animationDurationFromData(LevelObject& o, const Values& a) {
    return {o.getAnimationDuration(core::arg(a, 0), core::arg(a, 1).asNumber(-1))};
}

}  // namespace

void LevelObject::bind(core::ClassBuilder<LevelObject>& b) {
    using T = LevelObject;
    b.field<&T::workPos_>("workPos");
    b.field<&T::workDuration_>("workDuration");
    b.field<&T::forceConstantWorkDuration_>("forceConstantWorkDuration");
    b.field<&T::workAnimation_>("workAnimation");
    b.field<&T::beingWorkedOnBy_>("beingWorkedOnBy");
    b.field<&T::workCharacter_>("workCharacter");
    b.field<&T::station_>("station");
    b.field<&T::baseAnimation_>("baseAnimation");
    b.field<&T::defaultAnimation_>("defaultAnimation");
    b.getter<&T::currentAnimation>("currentAnimation");
    // Writes from data go through the setter so that a loop also loses its countdown. The frame
    // time below is read-only, as it changes only together with the rest of the playback state.
    b.property<&T::currentCycles, &T::setCurrentCycles>("currentCycles");
    b.readOnly<&T::currentFrameTime_>("currentFrameTime");
    b.field<&T::direction_>("direction");
    b.field<&T::emotion_>("emotion");

    b.op(ops::getWorkPos);
    b.method<&T::setAppearance>("setAppearance");
    b.method<&T::removeAppearance>("removeAppearance");
    b.getter<&T::appearances>("appearances");
    b.op(ops::cpp_onClick);
    b.op(ops::getWorkCharacter);
    b.method<&T::cpp_getWorkCharacter>("cpp_getWorkCharacter");
    b.op(ops::addWorkTaskFor);
    b.op(ops::getWorkTarget);
    b.method<&T::onWorkStart>("onWorkStart");
    b.method<&T::cpp_onWorkStart>("cpp_onWorkStart");
    b.method<&T::onWorkFinish>("onWorkFinish");
    b.method<&T::cpp_onWorkFinish>("cpp_onWorkFinish");
    b.method<&T::onWorkCancel>("onWorkCancel");
    b.method<&T::onActorWorkStart>("onActorWorkStart");
    b.method<&T::onActorWorkFinish>("onActorWorkFinish");
    b.method<&T::onActorWorkCancel>("onActorWorkCancel");
    b.method<&T::onLevelInitialized>("onLevelInitialized");
    b.method<&T::cpp_onLevelInitialized>("cpp_onLevelInitialized");
    b.method<&T::onProductsInitialized>("onProductsInitialized");
    b.method<&T::onLevelStart>("onLevelStart");
    b.method<&T::onLevelEnd>("onLevelEnd");
    b.method<&T::calcValue>("calcValue");
    // Bound raw to receive the argument list itself, so that left-out numbers become -1 instead of
    // 0.
    b.rawMethod<&playAnimationFromData>("playAnimation");
    b.method<&T::playDefaultAnimation>("playDefaultAnimation");
    b.method<&T::startMimic>("startMimic");
    b.method<&T::stopMimic>("stopMimic");
    b.method<&T::matchFrameTimeTo>("matchFrameTimeTo");
    b.rawMethod<&animationDurationFromData>("getAnimationDuration");
}

}  // namespace atelier::host
