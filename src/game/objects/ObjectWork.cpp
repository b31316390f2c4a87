/*
 * Runs jobs on level objects. A click picks a worker and queues a `WorkTask`; when the task
 * starts, the object checks its availability, is claimed through `beingWorkedOnBy`, and sets the
 * duration and animation; the finish gives the claim back and returns a worker with nothing left
 * to do to its default pose. The claim keeps two actors off one object, so an accepted start has
 * to be followed by a finish or cancel for the same actor. The worker's side of a job, the refusal
 * animation and the start of minigames are handled here too.
 */
#include "game/objects/ObjectWork.hpp"

#include <unordered_map>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/objects/objectNames.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

using core::askIfBound;
using core::callIfBound;
using core::fieldOf;

using host::setTaskDuration;

namespace {

// Takes an engine object or a plain table, so callers need not know which one an actor is; other
// values, nil included, are left alone without an error.
void setFieldOf(const Value& v, const Str& name, Value x) {
    if (core::Object* o = v.asObject()) {
        o->set(name, std::move(x));
    } else if (const TablePtr& t = v.asTable()) {
        t->set(name, std::move(x));
    }
}

// A real task hands out its actor itself; anything else, such as the bare table from
// `doWrongAnimationOnCharacter`, is read by its `actor` field.
Value taskActor(const Value& task) {
    if (auto* t = task.as<host::Task>()) return t->actorValue();
    return fieldOf(task, n::actor);
}

std::string nameOf(const Value& v) {
    const Value name = fieldOf(v, n::name);
    return name.isString() ? name.asString() : std::string();
}

bool nonEmptyText(const Value& v) { return v.isString() && !v.asString().empty(); }

// The keys of a keyword animation: the keyword followed by each suffix.
struct KeywordKeys {
    // For the keyword text "work" the duration key is "workDuration" and the sound key
    // "workSound".
    Str direction, animation, cycles, frameTime, whenFinished, duration, sound, loop;
    explicit KeywordKeys(const std::string& k)
        : direction(k + "Direction"), animation(k + "Animation"), cycles(k + "Cycles"), frameTime(k + "FrameTime"),
          whenFinished(k + "WhenFinished"), duration(k + "Duration"), sound(k + "Sound"), loop(k + "Loop") {}
};

// The keys of each keyword, made once: the same few keywords come back at every work start.
const KeywordKeys& keysFor(const Str& keyword) {
    // References to elements of an `unordered_map` stay valid when it grows, so the returned entry
    // can be kept while other keywords are added.
    static std::unordered_map<std::string, KeywordKeys> known;  // immutable entries of interned names
    auto it = known.find(keyword.str());
    if (it == known.end()) it = known.emplace(keyword.str(), KeywordKeys(keyword.str())).first;
    return it->second;
}

}  // namespace

ObjectWork* ObjectWork::of(core::Object* object) { return core::objectCast<ObjectWork>(object); }

host::Level* ObjectWork::level() { return host::Level::current(self().runtime()); }

void ObjectWork::applyWorkDefaults(const TablePtr& setup) {
    if (!setup) return;
    // `startWithWorkAvailable` wins over `hasWorkAvailable`. When both are absent the value stays
    // nil, which means the object does not track availability: `hasWorkAvailableFor` then says yes
    // and `setWorkAvailable` does nothing.
    const Value start = setup->get(n::startWithWorkAvailable);
    hasWorkAvailable = start.isNil() ? setup->get(n::hasWorkAvailable) : start;
    // `initialClickable` is remembered and applied at once; a plain `clickable` is just
    // remembered, for `setWorkAvailable` to fall back on.
    if (const Value initial = setup->get(n::initialClickable); !initial.isNil()) {
        initialClickable = initial;
        self().setClickable(initial.truthy());
    } else if (const Value clickable = setup->get(n::clickable); !clickable.isNil()) {
        initialClickable = clickable;
    }
    if (!workMiniGameLocation.isTable()) workMiniGameLocation = Table::of({{n::x, 0}, {n::y, 0}});
    if (!idleAnimations.isTable()) idleAnimations = Table::list({Table::of({{n::a, n::idle1}, {n::f, 150}, {n::c, 1}})});
}

// --- level hooks ---

void ObjectWork::onLevelInitialized() {
    engineOnLevelInitialized();
    if (workParticleId.isString()) {
        // The id is turned into the node once, and the worker's start and finish hooks then play
        // and stop it through the `workParticle` field.
        if (host::Level* lv = level()) workParticle = Value(lv->getChild(workParticleId.asStr()));
    }
}

// Passing the object's own value looks idle, but the call is what brings clickability and the
// exclamation mark in line with it.
void ObjectWork::onLevelStart() { ops::setWorkAvailable(*this, hasWorkAvailable); }

void ObjectWork::onLevelEnd() {
    // Needs its own call, because `setWorkAvailable` returns early for an object that does not
    // track availability.
    callIfBound(&self(), n::removeOverhead, {true});
    ops::setWorkAvailable(*this, false);
}

Value ObjectWork::getWorkPos(const Value& actor) {
    // The relative position is converted afresh on each request, so `workPos` follows an object
    // that has moved. It has to be written before the engine's own lookup is called.
    if (const std::optional<host::Point> rel = host::readPoint(workPosRelative)) {
        if (host::Level* lv = level()) {
            self().set(n::workPos, host::pointTable(lv->toLocal(self().toGlobal(*rel))));
        }
    }
    return engineGetWorkPos(actor);
}

void ObjectWork::setWorkAvailable(const Value& flag) {
    if (flag.isNil() || hasWorkAvailable.isNil()) return;
    hasWorkAvailable = flag.truthy();
    // An object that was clickable from the start stays so without work: with `initialClickable`
    // true and a false flag the result is true.
    self().setClickable(flag.truthy() || initialClickable.truthy());
    const Value me(&self());
    if (showWorkExclamationMark && flag.truthy()) {
        callIfBound(me, n::createOverhead, {Table::of({{n::id, n::exclamation}, {n::parent, me}})});
    } else {
        callIfBound(me, n::removeOverhead, {true});
    }
}

// --- worker choice and the work task ---

Value ObjectWork::getWorkCharacter() {
    // Tries the fixed `workCharacter` first, then a selected entertainer if the station allows
    // one, and leaves the rest to the engine's choice.
    host::LevelObject& me = self();
    Value fixed = me.get(n::workCharacter);
    // A worker given by name is resolved on first use and stored back, so later calls find the
    // character itself.
    if (fixed.isString()) {
        host::Level* lv = level();
        fixed = lv ? core::first(lv->call(n::resolveSprite, {fixed})) : Value();
        me.set(n::workCharacter, fixed);
    }
    if (auto* character = fixed.as<host::Character>()) {
        // A blocked fixed worker ends the search with nil instead of passing the job to someone
        // else, so a click then adds no task.
        if (character->blockWork) return {};
        // `isWorkActive` may be a value or a function of the character. Just an explicit false
        // rules the worker out; nil counts as active.
        Value active = character->get(n::isWorkActive);
        if (core::isCallable(active)) active = core::first(me.runtime().call(active, {fixed}));
        if (!active.isFalse()) return fixed;
    }
    if (host::Level* lv = level()) {
        const Value entertainer = lv->get(n::entertainer);
        if (entertainer.asObject() && fieldOf(entertainer, n::selected).truthy() &&
            fieldOf(me.get(n::station), n::entertainable).truthy()) {
            return entertainer;
        }
    }
    return engineGetWorkCharacter();
}

Value ObjectWork::onClick() {
    // The engine's click handler goes first, and a work task is added only when it did not handle
    // the click.
    const Value handled = host::ops::cpp_onClick(self());
    if (!handled.truthy()) ops::onClickAddWorkTask(*this);
    return handled;
}

Value ObjectWork::onClickAddWorkTask() {
    host::LevelObject& me = self();
    const Value worker = ops::getWorkCharacter(*this);
    if (!worker.asObject()) return {};
    const Value task = ops::addWorkTaskFor(*this, worker, false);
    // Reached only when a worker was found, so a click that nobody can serve stays silent.
    me.playSample(n::soundProductClicked);
    return task;
}

Value ObjectWork::addWorkTaskFor(const Value& worker, bool atFront) {
    host::LevelObject& me = self();
    core::Object* actor = worker.asObject();
    if (!actor) return {};
    // Triggered before the task is built, so listeners cannot find the new task yet.
    host::EventManager::of(me.runtime()).eventTrigger(n::onCharacterWorkAssigned, &me);
    const Value target = ops::getWorkTarget(*this, worker);
    const TablePtr desc = Table::of({{n::class_, n::WorkTask}, {n::target, target}});
    const bool front = atFront || addWorkTasksAtFront;
    const Str& op = front ? n::addTaskAtFront : n::addTask;
    // A worker with its own task method is asked directly. The `actor` is filled in just for the
    // task system below, which has no other way to know whose task it is.
    if (core::respondsTo(*actor, op)) return core::first(actor->call(op, {desc}));
    host::TaskSystem* system = host::TaskSystem::of(me.runtime());
    if (!system) return {};
    desc->set(n::actor, worker);
    return Value(front ? system->addTaskAtFront(desc) : system->addTask(desc));
}

// Counterpart of the entertainer case in `getWorkCharacter`: the entertainer is sent to the
// station, while other workers get the engine's target.
Value ObjectWork::getWorkTarget(const Value& worker) {
    const host::LevelObject& me = self();
    if (host::Level* lv = level()) {
        const Value entertainer = lv->get(n::entertainer);
        const Value station = me.get(n::station);
        if (entertainer.asObject() && worker == entertainer && fieldOf(station, n::entertainable).truthy()) return station;
    }
    return engineGetWorkTarget(worker);
}

// --- the claim and availability ---

bool ObjectWork::hasWorkAvailableFor(const Value& /*actor*/) { return hasWorkAvailable.isNil() || hasWorkAvailable.truthy(); }

// A claim already held by the same actor counts as allowed, so asking again during the job does no
// harm.
bool ObjectWork::allowWorkOnBy(const Value& actor) {
    self().runtime().assertion(actor.asObject() != nullptr, "Requires a character");
    core::Object* holder = self().holder();
    return !holder || holder == actor.asObject();
}

bool ObjectWork::allowWork(const Value& actor) {
    host::LevelObject& me = self();
    me.runtime().assertion(actor.asObject() != nullptr, "Requires a character");
    return ops::hasWorkAvailableFor(*this, actor) && ops::allowWorkOnBy(*this, actor);
}

// Sets the claim without looking at availability, which `allowWork` covers; `onWorkStart`
// therefore asks both.
bool ObjectWork::canOrStartWorkOnBy(const Value& actor) {
    host::LevelObject& me = self();
    if (!ops::allowWorkOnBy(*this, actor)) return false;
    me.set(n::beingWorkedOnBy, actor);
    return true;
}

// Strict release: an object without a claim, or one claimed by another actor, raises an assertion
// naming both sides. The returns keep the claim as it is if the run goes on after that.
void ObjectWork::endWorkOnBy(const Value& actor) {
    host::LevelObject& me = self();
    core::Object* holder = me.holder();
    const std::string who = "Actor '" + nameOf(actor) + "' cannot end work on because '" + nameOf(Value(&me)) + "' was being ";
    if (!holder) {
        me.runtime().assertion(false, who + "not worked on.");
        return;
    }
    if (holder != actor.asObject()) {
        me.runtime().assertion(false, who + "worked on by '" + nameOf(Value(holder)) + "'.");
        return;
    }
    me.set(n::beingWorkedOnBy, Value());
}

// Quiet release for a refused start: a claim held by someone else is left alone and nothing is
// asserted.
void ObjectWork::releaseClaimOf(core::Object* actor) {
    if (actor && self().holder() == actor) self().set(n::beingWorkedOnBy, Value());
}

// --- work start ---

Value ObjectWork::onWorkStart(const Value& task) {
    // The start has to pass several gates in turn: availability and claim, the `triggeredBy`
    // object, then the engine. The result tells the caller whether the job really began.
    host::LevelObject& me = self();
    const Value actor = taskActor(task);
    // Must be read before the claim is taken, as afterwards the actor is the holder either way. If
    // the actor held the object already, a refusal keeps that older claim; if the claim is new, it
    // is taken back.
    const bool heldBefore = actor.asObject() && me.holder() == actor.asObject();
    auto refuse = [&] { ops::doWrongAnimation(*this, task, Value()); };
    bool accepted = false;
    if (ops::allowWork(*this, actor) && ops::canOrStartWorkOnBy(*this, actor)) {
        callIfBound(actor, n::playDefaultAnimation);
        accepted = true;
        const Value rider = fieldOf(task, n::triggeredBy);
        // The object that triggered the task may veto the start. The check against `me` stops the
        // object from calling its own start handler again without end.
        if (core::Object* r = rider.asObject(); r && r != &me && core::respondsTo(*r, n::onWorkStart)) {
            if (!core::first(r->call(n::onWorkStart, {task})).truthy()) {
                refuse();
                accepted = false;
            }
        }
    } else {
        refuse();
    }
    if (accepted) {
        // Instances of the plain `Object` class get the default duration and animation here; for
        // other class names this step is left out.
        if (me.className() == n::Object) {
            ops::defaultOnWorkStart(*this, task, Value(), Value());
        }
        accepted = engineOnWorkStart(task);
    }
    if (accepted) {
        // Availability is cleared only after all gates have passed, so refused work can still be
        // clicked.
        ops::setWorkAvailable(*this, false);
    } else if (!heldBefore) {
        releaseClaimOf(actor.asObject());  // a refused start leaves no claim behind
    }
    return Value(accepted);
}

// Sets the task's duration from the keyword or the given number, then plays the matching animation
// for that long. The work of a `triggeredBy` object is added on top: 1000 ms here and 500 ms there
// make a task of 1500 ms.
void ObjectWork::defaultOnWorkStart(const Value& task, const Value& keywordArg, const Value& durationArg) {
    host::LevelObject& me = self();
    const Value keyword = keywordArg.isNil() ? Value(n::work) : keywordArg;
    const Value actor = taskActor(task);
    double ms = durationArg.isNumber() ? durationArg.asNumber() : ops::getWorkDurationWith(*this, actor, keyword);
    const Value rider = fieldOf(task, n::triggeredBy);
    if (core::Object* r = rider.asObject(); r && ObjectWork::of(r)) {
        ms += core::first(r->call(n::getWorkDurationWith, {actor, keyword})).asNumber();
    }
    setTaskDuration(task, ms);
    // Work without duration plays no animation and needs no actor, so this comes before the actor
    // check.
    if (ms == 0) return;
    if (!actor.asObject()) {
        me.runtime().assertion(false, "A work of " + me.runtime().toText(Value(ms)) + " ms on '" + nameOf(Value(&me)) + "' needs an actor");
        return;
    }
    ops::playAnimationWithKeyword(*this, keyword, actor, ms);
}

// Base duration times the worker's multiplier: 2000 ms with a multiplier of 0.5 gives 1000 ms.
// `forceConstantWorkDuration`, or a worker without `calcValue`, keeps the multiplier at 1, and an
// object without a duration key starts from 0.
double ObjectWork::getWorkDurationWith(const Value& actor, const Value& keyword) {
    host::LevelObject& me = self();
    if (!keyword.isString()) {
        me.runtime().assertion(false, "A work duration needs a keyword text, got " + keyword.describe());
        return 0;
    }
    const double base = me.calcValue(keysFor(keyword.asStr()).duration, 0).asNumber();
    double multiplier = 1;
    core::Object* worker = actor.asObject();
    if (!me.get(n::forceConstantWorkDuration).truthy() && worker && core::respondsTo(*worker, n::calcValue)) {
        multiplier = core::first(worker->call(n::calcValue, {n::actorWorkDurationMultiplier, 1})).asNumber(1);
    }
    return base * multiplier;
}

void ObjectWork::playAnimationWithKeyword(const Value& keywordArg, const Value& actorArg, const Value& durationArg) {
    host::LevelObject& me = self();
    if (!keywordArg.isString()) return;
    const KeywordKeys keys = keysFor(keywordArg.asStr());
    // Without an actor the object plays the animation itself.
    const Value actor = actorArg.asObject() ? actorArg : Value(&me);
    if (Value dir = me.get(keys.direction); !dir.isNil()) {
        if (dir.isString() && dir.asStr() == n::auto_) dir = getDirectionBetween(actor, &me);
        setFieldOf(actor, n::direction, dir);
    }
    if (const Value anim = me.get(keys.animation); !anim.isNil()) {
        const Value frameTime = me.get(keys.frameTime);
        callIfBound(actor, n::playAnimation, {anim, me.get(keys.cycles), frameTime, me.get(keys.whenFinished)});
        const Value duration = durationArg.isNil() ? me.get(keys.duration) : durationArg;
        // The frames are fitted to the duration only when the frame time is absent or negative; a
        // given frame time is kept, even if the animation then ends sooner or later than the work.
        if (duration.isNumber() && (frameTime.isNil() || frameTime.asNumber() < 0)) callIfBound(actor, n::matchFrameTimeTo, {duration});
    }
    // A single sound wins over a loop when both are set. The object plays it, not the actor, so it
    // is the object's own `stopLoopSample` that ends the loop.
    if (const Value sound = me.get(keys.sound); nonEmptyText(sound)) {
        me.playSample(sound);
    } else if (const Value loop = me.get(keys.loop); nonEmptyText(loop)) {
        me.loopSample(loop);
    }
}

// --- refusal ---

bool ObjectWork::doWrongAnimation(const Value& task, const Value& animation) {
    // Shows the actor's refusal and returns true only when that refusal is blocking. Without a
    // positive `wrongDuration` nothing is shown at all.
    host::LevelObject& me = self();
    if (!(wrongDuration > 0)) return false;
    setTaskDuration(task, wrongDuration);
    const Value actor = taskActor(task);
    if (!wrongDirection.isNil()) setFieldOf(actor, n::direction, wrongDirection);
    // The animation argument comes first, then the object's `wrongAnimation`, then the `shakeno`
    // fallback.
    Value anim = animation.isNil() ? wrongAnimation : animation;
    if (anim.isNil()) anim = Value(n::shakeno);
    callIfBound(actor, n::playAnimation, {anim, wrongCycles, wrongFrameTime, wrongWhenFinished});
    if (wrongFrameTime < 0) callIfBound(actor, n::matchFrameTimeTo, {wrongDuration});
    if (nonEmptyText(wrongSoundId)) me.playSample(wrongSoundId);
    if (!wrongIsBlocking) return false;
    isDoingWrongAnimation = true;
    return true;
}

bool ObjectWork::doWrongAnimationOnCharacter(const Value& character, const Value& animation) {
    // Wraps the character in a table with just an `actor`, which is all that `doWrongAnimation`
    // reads from a task.
    const Value bare = Table::of({{n::actor, character}});
    return ops::doWrongAnimation(*this, bare, animation);
}

// --- worker side ---

void ObjectWork::onActorWorkStart(const Value& task, bool accepted) {
    // Runs on the worker, so `me` is the actor and `object` the thing worked on. The sound comes
    // from the object's fields but is played by the worker, which is why the worker's finish and
    // cancel hooks stop the loop.
    host::LevelObject& me = self();
    const Value object = fieldOf(task, n::workObject);
    if (!accepted) {
        if (ObjectWork::of(object.asObject())) object.asObject()->call(n::doWrongAnimation, {task});
        return;
    }
    if (const Value sound = fieldOf(object, n::workSoundId); nonEmptyText(sound)) {
        if (fieldOf(object, n::workSoundLooping).truthy()) {
            me.loopSample(sound);
        } else {
            me.playSample(sound);
        }
    }
    callIfBound(fieldOf(object, n::workParticle), n::play);
}

void ObjectWork::onActorWorkFinish(const Value& task) {
    self().stopLoopSample();
    callIfBound(fieldOf(fieldOf(task, n::workObject), n::workParticle), n::stop);
}

void ObjectWork::onActorWorkCancel(const Value& /*task*/) { self().stopLoopSample(); }

// --- finish and cancel ---

void ObjectWork::onWorkFinish(const Value& task) {
    // The claim is released first, so the handlers called after it already see the object as free.
    // The `triggeredBy` object hears of the finish before the engine does, and it is skipped when
    // it is this object, which would otherwise call itself again.
    host::LevelObject& me = self();
    const Value actor = taskActor(task);
    ops::endWorkOnBy(*this, actor);
    const Value rider = fieldOf(task, n::triggeredBy);
    if (core::Object* r = rider.asObject(); r && r != &me) callIfBound(rider, n::onWorkFinish, {task});
    engineOnWorkFinish(task);
    ops::defaultOnWorkFinish(*this, task);
}

void ObjectWork::defaultOnWorkFinish(const Value& task) {
    self().stopLoopSample();
    ops::characterOnWorkFinish(*this, task);
}

void ObjectWork::characterOnWorkFinish(const Value& task) {
    const Value worker = taskActor(task);
    host::TaskSystem* system = host::TaskSystem::of(self().runtime());
    // A worker with more work tasks waiting keeps its pose and direction, which avoids a flicker
    // of the default pose between two jobs.
    if (!worker.asObject() || (system && system->pendingWorkTaskWithCount(worker) > 0)) return;
    callIfBound(worker, n::playDefaultAnimation);
    setFieldOf(worker, n::direction, n::down);
}

void ObjectWork::onWorkCancel(const Value& task) {
    core::Object* holder = self().holder();
    // Unlike `endWorkOnBy` this accepts an object without a claim, since a task can be cancelled
    // before its work began. Another actor's claim is kept.
    if (!holder || holder == taskActor(task).asObject()) self().set(n::beingWorkedOnBy, Value());
}

// --- minigames ---

bool ObjectWork::createWorkMiniGame() {
    // An object without a minigame id simply returns false; an id for which the level makes no
    // minigame raises an assertion.
    host::LevelObject& me = self();
    if (workMiniGameID.isNil()) return false;
    host::Level* lv = level();
    activeMiniGame = askIfBound(lv, n::createMiniGame, {workMiniGameID, workMiniGameLocation, Value(), Value(), me.get(n::ingredientName)});
    const bool exists = !activeMiniGame.isNil();
    me.runtime().assertion(exists, "such minigame dont exists " + me.runtime().toText(workMiniGameID) + " requested by " + nameOf(Value(&me)));
    return exists;
}

bool ObjectWork::createMiniGameIngredient(const Value& minigameId, const Value& position, const Value& anchor, const Value& productName) {
    host::LevelObject& me = self();
    host::Level* lv = level();
    activeMiniGame = askIfBound(lv, n::createMiniGame, {minigameId, position, anchor, Value(), productName});
    // Without a minigame nothing would ever end the wait: the worker is not stopped.
    if (activeMiniGame.isNil()) return false;
    const Value worker = ops::getWorkCharacter(*this);
    if (worker.asObject()) {
        // The worker gets a waiting task at the front of its queue, to hold it while the minigame
        // runs. The worker's own method is tried first and the task system second, with the actor
        // filled in. The task goes into the global `MainTaskForIngredients`, where other code can
        // reach it.
        const TablePtr wait = Table::of({{n::class_, n::Task}, {n::duration, -1}});
        Value task = askIfBound(worker, n::addTaskAtFront, {wait});
        if (task.isNil()) {
            if (host::TaskSystem* system = host::TaskSystem::of(me.runtime())) {
                wait->set(n::actor, worker);
                task = Value(system->addTaskAtFront(wait));
            }
        }
        me.runtime().setGlobal(n::MainTaskForIngredients, task);
    }
    return true;
}

bool ObjectWork::hasActiveWorkMiniGame() { return fieldOf(activeMiniGame, n::finished).truthy(); }
bool ObjectWork::hasActiveIngredientMiniGame() { return fieldOf(activeMiniGame, n::started).truthy(); }

// --- direction ---

Str getDirectionBetween(const Value& a, const Value& b) {
    // Each side uses the first height it has among `worldFloor`, `worldY` and `screenY`, or 0 with
    // none. A smaller value lies further up: from 300 to 200 the direction is up, and equal
    // heights give down.
    auto height = [](const Value& v) {
        for (const Str* key : {&n::worldFloor, &n::worldY, &n::screenY}) {
            if (Value h = fieldOf(v, *key); !h.isNil()) return h.asNumber();
        }
        return 0.0;
    };
    return height(b) < height(a) ? n::up : n::down;
}

}  // namespace atelier::game
