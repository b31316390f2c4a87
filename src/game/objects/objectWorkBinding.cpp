#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/objects/ObjectWork.hpp"
#include "game/objects/objectNames.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Str;
using core::Value;
using core::Values;
using B = core::ClassBuilder<host::LevelObject>;

namespace {

// Every class on "Object" is a host level object, so the binding is made for that type and
// reaches the protocol through a checked cast: an engine class without the protocol reads its
// fields as its own and refuses the operations with a clear error.
ObjectWork& work(host::LevelObject& o, const Str& op) {
    ObjectWork* w = ObjectWork::of(&o);
    if (!w) throw core::Error(op.str() + ": " + o.className().str() + " has no work protocol");
    return *w;
}

template <class M>
void field(B& b, const Str& name, M ObjectWork::*member) {
    b.property(
        name,
        [member, name](const host::LevelObject& o) {
            const ObjectWork* w = ObjectWork::of(const_cast<host::LevelObject*>(&o));
            return w ? core::toValue(w->*member) : o.rawget(name);
        },
        [member, name](host::LevelObject& o, const Value& v) {
            if (ObjectWork* w = ObjectWork::of(&o)) {
                w->*member = core::fromValue<M>(v);
            } else {
                o.rawset(name, v);
            }
        });
}

void op(B& b, const Str& name, std::function<Value(ObjectWork&, const Values&)> fn) {
    b.rawMethod(name, [name, fn](host::LevelObject& o, const Values& a) -> Values { return {fn(work(o, name), a)}; });
}



void bindFields(B& b) {
    field(b, n::workPosRelative, &ObjectWork::workPosRelative);
    field(b, n::workSoundId, &ObjectWork::workSoundId);
    field(b, n::workSoundLooping, &ObjectWork::workSoundLooping);
    field(b, n::workCycles, &ObjectWork::workCycles);
    field(b, n::workFrameTime, &ObjectWork::workFrameTime);
    field(b, n::workDirection, &ObjectWork::workDirection);
    field(b, n::workParticleId, &ObjectWork::workParticleId);
    field(b, n::workParticle, &ObjectWork::workParticle);
    field(b, n::addWorkTasksAtFront, &ObjectWork::addWorkTasksAtFront);
    field(b, n::showWorkExclamationMark, &ObjectWork::showWorkExclamationMark);
    field(b, n::wrongDuration, &ObjectWork::wrongDuration);
    field(b, n::wrongAnimation, &ObjectWork::wrongAnimation);
    field(b, n::wrongCycles, &ObjectWork::wrongCycles);
    field(b, n::wrongWhenFinished, &ObjectWork::wrongWhenFinished);
    field(b, n::wrongFrameTime, &ObjectWork::wrongFrameTime);
    field(b, n::wrongIsBlocking, &ObjectWork::wrongIsBlocking);
    field(b, n::wrongDirection, &ObjectWork::wrongDirection);
    field(b, n::wrongSoundId, &ObjectWork::wrongSoundId);
    field(b, n::hasWorkAvailable, &ObjectWork::hasWorkAvailable);
    field(b, n::workMiniGameID, &ObjectWork::workMiniGameID);
    field(b, n::workMiniGameLocation, &ObjectWork::workMiniGameLocation);
    field(b, n::idleAnimations, &ObjectWork::idleAnimations);
    field(b, n::initialClickable, &ObjectWork::initialClickable);
    field(b, n::activeMiniGame, &ObjectWork::activeMiniGame);
    field(b, n::isDoingWrongAnimation, &ObjectWork::isDoingWrongAnimation);
}

void bindOperations(B& b) {
    using W = ObjectWork;
    op(b, n::setWorkAvailable, [](W& w, const Values& a) { w.setWorkAvailable(core::arg(a, 0)); return Value(); });
    op(b, n::defaultOnWorkStart, [](W& w, const Values& a) { w.defaultOnWorkStart(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2)); return Value(); });
    op(b, n::getWorkDurationWith, [](W& w, const Values& a) { return Value(w.getWorkDurationWith(core::arg(a, 0), core::arg(a, 1))); });
    op(b, n::playAnimationWithKeyword, [](W& w, const Values& a) {
        w.playAnimationWithKeyword(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2));
        return Value();
    });
    op(b, n::hasWorkAvailableFor, [](W& w, const Values& a) { return Value(w.hasWorkAvailableFor(core::arg(a, 0))); });
    op(b, n::allowWorkOnBy, [](W& w, const Values& a) { return Value(w.allowWorkOnBy(core::arg(a, 0))); });
    op(b, n::allowWork, [](W& w, const Values& a) { return Value(w.allowWork(core::arg(a, 0))); });
    op(b, n::canOrStartWorkOnBy, [](W& w, const Values& a) { return Value(w.canOrStartWorkOnBy(core::arg(a, 0))); });
    op(b, n::endWorkOnBy, [](W& w, const Values& a) { w.endWorkOnBy(core::arg(a, 0)); return Value(); });
    op(b, n::onClickAddWorkTask, [](W& w, const Values&) { return w.onClickAddWorkTask(); });
    op(b, n::doWrongAnimation, [](W& w, const Values& a) { return Value(w.doWrongAnimation(core::arg(a, 0), core::arg(a, 1))); });
    op(b, n::doWrongAnimationOnCharacter, [](W& w, const Values& a) { return Value(w.doWrongAnimationOnCharacter(core::arg(a, 0), core::arg(a, 1))); });
    op(b, n::defaultOnWorkFinish, [](W& w, const Values& a) { w.defaultOnWorkFinish(core::arg(a, 0)); return Value(); });
    op(b, n::characterOnWorkFinish, [](W& w, const Values& a) { w.characterOnWorkFinish(core::arg(a, 0)); return Value(); });
    op(b, n::createWorkMiniGame, [](W& w, const Values&) { return Value(w.createWorkMiniGame()); });
    op(b, n::createMiniGameIngredient, [](W& w, const Values& a) {
        return Value(w.createMiniGameIngredient(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2), core::arg(a, 3)));
    });
    op(b, n::hasActiveWorkMiniGame, [](W& w, const Values&) { return Value(w.hasActiveWorkMiniGame()); });
    op(b, n::hasActiveIngredientMiniGame, [](W& w, const Values&) { return Value(w.hasActiveIngredientMiniGame()); });
}

// The object's task queue: descriptions without an actor get the object.
Values addTasks(host::LevelObject& o, const Value& descs) {
    const Value system = o.runtime().global(core::Str("taskSystem"));
    core::Object* ts = system.asObject();
    if (!ts) return {Value(core::Table::make())};
    core::TablePtr list = core::Table::make();
    const core::TablePtr given = descs.asTable();
    if (!given) return {Value(list)};
    bool isList = true;
    given->forEach([&](const Value& key, const Value& value) {
        if (!key.isNumber() || !value.isTable()) isList = false;
    });
    if (isList) {
        for (const auto& [key, value] : given->entries()) list->append(value);
    } else {
        list->append(descs);
    }
    for (const Value& d : list->array()) {
        if (const core::TablePtr t = d.asTable(); t && t->get(n::actor).isNil()) t->set(Value(n::actor), Value(&o));
    }
    return ts->call(n::addTasks, {Value(list)});
}

}  // namespace

void ObjectWork::bindOn(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    B b(reg.require(n::Object));
    bindFields(b);
    bindOperations(b);
    b.rawMethod(n::addTasks, [](host::LevelObject& o, const Values& a) -> Values { return addTasks(o, core::arg(a, 0)); });
    b.rawMethod(n::addTask, [](host::LevelObject& o, const Values& a) -> Values {
        const Value tasks = core::first(addTasks(o, core::arg(a, 0)));
        const core::TablePtr list = tasks.asTable();
        return {list ? list->get(Value(1)) : Value()};
    });
    core::ClassBuilder<host::SpriteExt> sprite(reg.require(n::SpriteExt));
    sprite.rawMethod(n::onLevelInitialized, [](host::SpriteExt&, const Values&) -> Values { return {}; });
    sprite.rawMethod(n::onProductsInitialized, [](host::SpriteExt&, const Values&) -> Values { return {}; });
    rt.defineFunction("getDirectionBetween", [](const Values& a) -> Values { return {Value(getDirectionBetween(core::arg(a, 0), core::arg(a, 1)))}; });
}

}  // namespace atelier::game
