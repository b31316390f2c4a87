#include "game/objects/ObjectWork.hpp"

#include "core/Runtime.hpp"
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

using core::fieldOf;

using host::callIfAny;
using host::setTaskDuration;

namespace {

// An operation called through the object: a function stored on it under the name runs instead.
template <class Own>
Value through(core::Object& self, const Str& name, Own&& own, Values args = {}) {
    if (core::FunctionPtr f = self.replacement(name)) {
        args.insert(args.begin(), Value(&self));
        return core::first(self.runtime().call(Value(f), args));
    }
    if constexpr (std::is_void_v<decltype(own())>) {
        own();
        return {};
    } else {
        return Value(own());
    }
}


void setFieldOf(const Value& v, const Str& name, Value x) {
    if (core::Object* o = v.asObject()) {
        o->set(name, std::move(x));
    } else if (const TablePtr& t = v.asTable()) {
        t->set(Value(name), std::move(x));
    }
}

Value taskActor(const Value& task) {
    if (auto* t = task.as<host::Task>()) return t->actorValue();
    return fieldOf(task, n::actor);
}


// Calls an operation by name on a value when it answers to it; nothing otherwise.

std::string nameOf(const Value& v) {
    const Value name = fieldOf(v, n::name);
    return name.isString() ? name.asString() : std::string();
}

bool nonEmptyText(const Value& v) { return v.isString() && !v.asString().empty(); }

// The keys of a keyword animation: the keyword followed by each suffix.
struct KeywordKeys {
    Str direction, animation, cycles, frameTime, whenFinished, duration, sound, loop;
    explicit KeywordKeys(const std::string& k)
        : direction(k + "Direction"), animation(k + "Animation"), cycles(k + "Cycles"), frameTime(k + "FrameTime"),
          whenFinished(k + "WhenFinished"), duration(k + "Duration"), sound(k + "Sound"), loop(k + "Loop") {}
};

KeywordKeys keysFor(const Str& keyword) {
    static const KeywordKeys work("work");  // immutable, interned once
    return keyword == n::work ? work : KeywordKeys(keyword.str());
}

}  // namespace

ObjectWork* ObjectWork::of(core::Object* object) { return dynamic_cast<ObjectWork*>(object); }

host::Level* ObjectWork::level() { return host::Level::current(self().runtime()); }

void ObjectWork::applyWorkDefaults(const TablePtr& setup) {
    if (!setup) return;
    const Value start = setup->get(n::startWithWorkAvailable);
    hasWorkAvailable = start.isNil() ? setup->get(n::hasWorkAvailable) : start;
    if (const Value initial = setup->get(n::initialClickable); !initial.isNil()) {
        initialClickable = initial;
        self().setClickable(initial.truthy());
    } else if (const Value clickable = setup->get(n::clickable); !clickable.isNil()) {
        initialClickable = clickable;
    }
    if (!workMiniGameLocation.isTable()) workMiniGameLocation = Value(Table::of({{Value(n::x), Value(0)}, {Value(n::y), Value(0)}}));
    if (!idleAnimations.isTable()) {
        idleAnimations = Value(Table::list({Value(Table::of({{Value(n::a), Value("idle1")}, {Value(n::f), Value(150)}, {Value(n::c), Value(1)}}))}));
    }
}

// --- level hooks ---

void ObjectWork::onLevelInitialized() {
    engineOnLevelInitialized();
    if (workParticleId.isString()) {
        if (host::Level* lv = level()) workParticle = Value(lv->getChild(workParticleId.asStr()));
    }
}

void ObjectWork::onLevelStart() {
    through(self(), n::setWorkAvailable, [&] { setWorkAvailable(hasWorkAvailable); }, {hasWorkAvailable});
}

void ObjectWork::onLevelEnd() {
    callIfAny(Value(&self()), n::removeOverhead, {Value(true)});
    through(self(), n::setWorkAvailable, [&] { setWorkAvailable(Value(false)); }, {Value(false)});
}

Value ObjectWork::getWorkPos(const Value& actor) {
    if (const std::optional<host::Point> rel = host::readPoint(workPosRelative)) {
        if (host::Level* lv = level()) {
            self().set(n::workPos, Value(host::pointTable(lv->toLocal(self().toGlobal(*rel)))));
        }
    }
    return engineGetWorkPos(actor);
}

void ObjectWork::setWorkAvailable(const Value& flag) {
    if (flag.isNil() || hasWorkAvailable.isNil()) return;
    hasWorkAvailable = Value(flag.truthy());
    self().setClickable(flag.truthy() || initialClickable.truthy());
    const Value me(&self());
    if (showWorkExclamationMark && flag.truthy()) {
        callIfAny(me, n::createOverhead, {Value(Table::of({{Value(n::id), Value(n::exclamation)}, {Value(n::parent), me}}))});
    } else {
        callIfAny(me, n::removeOverhead, {Value(true)});
    }
}

// --- worker choice and the work task ---

Value ObjectWork::getWorkCharacter() {
    host::LevelObject& me = self();
    Value fixed = me.get(n::workCharacter);
    if (fixed.isString()) {
        host::Level* lv = level();
        fixed = lv ? core::first(lv->call(n::resolveSprite, {fixed})) : Value();
        me.set(n::workCharacter, fixed);
    }
    if (auto* character = fixed.as<host::Character>()) {
        if (character->get(n::blockWork).truthy()) return {};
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
    const Value handled = through(self(), n::cpp_onClick, [&] { return engineOnClick(); });
    if (!handled.truthy()) through(self(), n::onClickAddWorkTask, [&] { return onClickAddWorkTask(); });
    return handled;
}

Value ObjectWork::onClickAddWorkTask() {
    host::LevelObject& me = self();
    const Value worker = through(me, n::getWorkCharacter, [&] { return getWorkCharacter(); });
    if (!worker.asObject()) return {};
    const Value task = through(me, n::addWorkTaskFor, [&] { return addWorkTaskFor(worker, false); }, {worker, Value(false)});
    me.playSample(Value(n::soundProductClicked));
    return task;
}

Value ObjectWork::addWorkTaskFor(const Value& worker, bool atFront) {
    host::LevelObject& me = self();
    core::Object* actor = worker.asObject();
    if (!actor) return {};
    host::EventManager::of(me.runtime()).eventTrigger(n::onCharacterWorkAssigned, Value(&me));
    const Value target = through(me, n::getWorkTarget, [&] { return getWorkTarget(worker); }, {worker});
    const TablePtr desc = Table::of({{Value(n::class_), Value(n::WorkTask)}, {Value(n::target), target}});
    const bool front = atFront || addWorkTasksAtFront;
    const Str& op = front ? n::addTaskAtFront : n::addTask;
    if (host::hasOp(*actor, op)) return core::first(actor->call(op, {Value(desc)}));
    host::TaskSystem* system = host::TaskSystem::of(me.runtime());
    if (!system) return {};
    desc->set(Value(n::actor), worker);
    return Value(front ? system->addTaskAtFront(desc) : system->addTask(desc));
}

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

bool ObjectWork::allowWorkOnBy(const Value& actor) {
    self().runtime().assertion(actor.asObject() != nullptr, "Requires a character");
    core::Object* holder = self().holder();
    return !holder || holder == actor.asObject();
}

bool ObjectWork::allowWork(const Value& actor) {
    host::LevelObject& me = self();
    me.runtime().assertion(actor.asObject() != nullptr, "Requires a character");
    return through(me, n::hasWorkAvailableFor, [&] { return hasWorkAvailableFor(actor); }, {actor}).truthy() &&
           through(me, n::allowWorkOnBy, [&] { return allowWorkOnBy(actor); }, {actor}).truthy();
}

bool ObjectWork::canOrStartWorkOnBy(const Value& actor) {
    host::LevelObject& me = self();
    if (!through(me, n::allowWorkOnBy, [&] { return allowWorkOnBy(actor); }, {actor}).truthy()) return false;
    me.set(n::beingWorkedOnBy, actor);
    return true;
}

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

void ObjectWork::releaseClaimOf(core::Object* actor) {
    if (actor && self().holder() == actor) self().set(n::beingWorkedOnBy, Value());
}

// --- work start ---

Value ObjectWork::onWorkStart(const Value& task) {
    host::LevelObject& me = self();
    const Value actor = taskActor(task);
    const bool heldBefore = actor.asObject() && me.holder() == actor.asObject();
    auto refuse = [&] { through(me, n::doWrongAnimation, [&] { return doWrongAnimation(task, Value()); }, {task}); };
    bool accepted = false;
    if (through(me, n::allowWork, [&] { return allowWork(actor); }, {actor}).truthy() &&
        through(me, n::canOrStartWorkOnBy, [&] { return canOrStartWorkOnBy(actor); }, {actor}).truthy()) {
        callIfAny(actor, n::playDefaultAnimation);
        accepted = true;
        const Value rider = fieldOf(task, n::triggeredBy);
        if (core::Object* r = rider.asObject(); r && r != &me && host::hasOp(*r, n::onWorkStart)) {
            if (!core::first(r->call(n::onWorkStart, {task})).truthy()) {
                refuse();
                accepted = false;
            }
        }
    } else {
        refuse();
    }
    if (accepted) {
        if (me.className() == n::Object) {
            through(me, n::defaultOnWorkStart, [&] { defaultOnWorkStart(task, Value(), Value()); }, {task});
        }
        accepted = engineOnWorkStart(task);
    }
    if (accepted) {
        through(me, n::setWorkAvailable, [&] { setWorkAvailable(Value(false)); }, {Value(false)});
    } else if (!heldBefore) {
        releaseClaimOf(actor.asObject());  // a refused start leaves no claim behind
    }
    return Value(accepted);
}

void ObjectWork::defaultOnWorkStart(const Value& task, const Value& keywordArg, const Value& durationArg) {
    host::LevelObject& me = self();
    const Value keyword = keywordArg.isNil() ? Value(n::work) : keywordArg;
    const Value actor = taskActor(task);
    double ms = durationArg.isNumber()
                    ? durationArg.asNumber()
                    : through(me, n::getWorkDurationWith, [&] { return getWorkDurationWith(actor, keyword); }, {actor, keyword}).asNumber();
    const Value rider = fieldOf(task, n::triggeredBy);
    if (core::Object* r = rider.asObject(); r && ObjectWork::of(r)) {
        ms += core::first(r->call(n::getWorkDurationWith, {actor, keyword})).asNumber();
    }
    setTaskDuration(task, ms);
    if (ms == 0) return;
    if (!actor.asObject()) {
        me.runtime().assertion(false, "A work of " + me.runtime().toText(Value(ms)) + " ms on '" + nameOf(Value(&me)) + "' needs an actor");
        return;
    }
    through(me, n::playAnimationWithKeyword, [&] { playAnimationWithKeyword(keyword, actor, Value(ms)); }, {keyword, actor, Value(ms)});
}

double ObjectWork::getWorkDurationWith(const Value& actor, const Value& keyword) {
    host::LevelObject& me = self();
    if (!keyword.isString()) {
        me.runtime().assertion(false, "A work duration needs a keyword text, got " + keyword.describe());
        return 0;
    }
    const double base = me.calcValue(keysFor(keyword.asStr()).duration, Value(0)).asNumber();
    double multiplier = 1;
    core::Object* worker = actor.asObject();
    if (!me.get(n::forceConstantWorkDuration).truthy() && worker && host::hasOp(*worker, n::calcValue)) {
        multiplier = core::first(worker->call(n::calcValue, {Value(n::actorWorkDurationMultiplier), Value(1)})).asNumber(1);
    }
    return base * multiplier;
}

void ObjectWork::playAnimationWithKeyword(const Value& keywordArg, const Value& actorArg, const Value& durationArg) {
    host::LevelObject& me = self();
    if (!keywordArg.isString()) return;
    const KeywordKeys keys = keysFor(keywordArg.asStr());
    const Value actor = actorArg.asObject() ? actorArg : Value(&me);
    if (Value dir = me.get(keys.direction); !dir.isNil()) {
        if (dir.isString() && dir.asStr() == n::auto_) dir = Value(getDirectionBetween(actor, Value(&me)));
        setFieldOf(actor, n::direction, dir);
    }
    if (const Value anim = me.get(keys.animation); !anim.isNil()) {
        const Value frameTime = me.get(keys.frameTime);
        callIfAny(actor, n::playAnimation, {anim, me.get(keys.cycles), frameTime, me.get(keys.whenFinished)});
        const Value duration = durationArg.isNil() ? me.get(keys.duration) : durationArg;
        if (duration.isNumber() && (frameTime.isNil() || frameTime.asNumber() < 0)) callIfAny(actor, n::matchFrameTimeTo, {duration});
    }
    if (const Value sound = me.get(keys.sound); nonEmptyText(sound)) {
        me.playSample(sound);
    } else if (const Value loop = me.get(keys.loop); nonEmptyText(loop)) {
        me.loopSample(loop);
    }
}

// --- refusal ---

bool ObjectWork::doWrongAnimation(const Value& task, const Value& animation) {
    host::LevelObject& me = self();
    if (!(wrongDuration > 0)) return false;
    setTaskDuration(task, wrongDuration);
    const Value actor = taskActor(task);
    if (!wrongDirection.isNil()) setFieldOf(actor, n::direction, wrongDirection);
    Value anim = animation.isNil() ? wrongAnimation : animation;
    if (anim.isNil()) anim = Value(n::shakeno);
    callIfAny(actor, n::playAnimation, {anim, Value(wrongCycles), Value(wrongFrameTime), wrongWhenFinished});
    if (wrongFrameTime < 0) callIfAny(actor, n::matchFrameTimeTo, {Value(wrongDuration)});
    if (nonEmptyText(wrongSoundId)) me.playSample(wrongSoundId);
    if (!wrongIsBlocking) return false;
    isDoingWrongAnimation = true;
    return true;
}

bool ObjectWork::doWrongAnimationOnCharacter(const Value& character, const Value& animation) {
    const Value bare(Table::of({{Value(n::actor), character}}));
    return through(self(), n::doWrongAnimation, [&] { return doWrongAnimation(bare, animation); }, {bare, animation}).truthy();
}

// --- worker side ---

void ObjectWork::onActorWorkStart(const Value& task, bool accepted) {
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
    callIfAny(fieldOf(object, n::workParticle), n::play);
}

void ObjectWork::onActorWorkFinish(const Value& task) {
    self().stopLoopSample();
    callIfAny(fieldOf(fieldOf(task, n::workObject), n::workParticle), n::stop);
}

void ObjectWork::onActorWorkCancel(const Value& /*task*/) { self().stopLoopSample(); }

// --- finish and cancel ---

void ObjectWork::onWorkFinish(const Value& task) {
    host::LevelObject& me = self();
    const Value actor = taskActor(task);
    through(me, n::endWorkOnBy, [&] { endWorkOnBy(actor); }, {actor});
    const Value rider = fieldOf(task, n::triggeredBy);
    if (core::Object* r = rider.asObject(); r && r != &me) callIfAny(rider, n::onWorkFinish, {task});
    engineOnWorkFinish(task);
    through(me, n::defaultOnWorkFinish, [&] { defaultOnWorkFinish(task); }, {task});
}

void ObjectWork::defaultOnWorkFinish(const Value& task) {
    self().stopLoopSample();
    through(self(), n::characterOnWorkFinish, [&] { characterOnWorkFinish(task); }, {task});
}

void ObjectWork::characterOnWorkFinish(const Value& task) {
    const Value worker = taskActor(task);
    host::TaskSystem* system = host::TaskSystem::of(self().runtime());
    if (!worker.asObject() || (system && system->pendingWorkTaskWithCount(worker) > 0)) return;
    callIfAny(worker, n::playDefaultAnimation);
    setFieldOf(worker, n::direction, Value(n::down));
}

void ObjectWork::onWorkCancel(const Value& task) {
    core::Object* holder = self().holder();
    if (!holder || holder == taskActor(task).asObject()) self().set(n::beingWorkedOnBy, Value());
}

// --- minigames ---

bool ObjectWork::createWorkMiniGame() {
    host::LevelObject& me = self();
    if (workMiniGameID.isNil()) return false;
    host::Level* lv = level();
    activeMiniGame = lv ? core::first(callIfAny(Value(lv), n::createMiniGame,
                                                {workMiniGameID, workMiniGameLocation, Value(), Value(), me.get(n::ingredientName)}))
                        : Value();
    const bool exists = !activeMiniGame.isNil();
    me.runtime().assertion(exists, "such minigame dont exists " + me.runtime().toText(workMiniGameID) + " requested by " + nameOf(Value(&me)));
    return exists;
}

bool ObjectWork::createMiniGameIngredient(const Value& minigameId, const Value& position, const Value& anchor, const Value& productName) {
    host::LevelObject& me = self();
    host::Level* lv = level();
    activeMiniGame = lv ? core::first(callIfAny(Value(lv), n::createMiniGame, {minigameId, position, anchor, Value(), productName})) : Value();
    // Without a minigame nothing would ever end the wait: the worker is not stopped.
    if (activeMiniGame.isNil()) return false;
    const Value worker = through(me, n::getWorkCharacter, [&] { return getWorkCharacter(); });
    if (worker.asObject()) {
        const TablePtr wait = Table::of({{Value(n::class_), Value(n::Task)}, {Value(n::duration), Value(-1)}});
        Value task = core::first(callIfAny(worker, n::addTaskAtFront, {Value(wait)}));
        if (task.isNil()) {
            if (host::TaskSystem* system = host::TaskSystem::of(me.runtime())) {
                wait->set(Value(n::actor), worker);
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
    auto height = [](const Value& v) {
        for (const Str* key : {&n::worldFloor, &n::worldY, &n::screenY}) {
            if (Value h = fieldOf(v, *key); !h.isNil()) return h.asNumber();
        }
        return 0.0;
    };
    return height(b) < height(a) ? n::up : n::down;
}

}  // namespace atelier::game
