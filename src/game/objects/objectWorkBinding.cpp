/*
 * Makes the work protocol of level objects reachable by name. bindOn puts field accessors,
 * operations and task functions on the Object class, and hooks that do nothing on SpriteExt. A
 * field access goes through WorkField to a member of ObjectWork, or to a raw entry when the object
 * has no protocol. An operation goes through workOp, which checks the object before it calls the
 * member. The task functions fill in a missing actor and hand the descriptions to the global task
 * system.
 */
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/objects/ObjectWork.hpp"
#include "game/objects/objectNames.hpp"

namespace atelier::game {

namespace n = objectNames;
using core::Value;
using core::Values;

namespace {

// Every class on "Object" is a host level object, so the bindings are made for that type and
// reach the protocol through a checked cast: an engine class without the protocol reads its
// fields as its own and refuses the operations with a clear error.
ObjectWork& work(host::LevelObject& o, const core::Str& op) {
    // A null means the object's class lacks the protocol, so the error names both the operation
    // asked for and that class.
    ObjectWork* w = ObjectWork::of(&o);
    if (!w) throw core::Error(op.str() + ": " + o.className().str() + " has no work protocol");
    return *w;
}

// A field's name as a template argument, so its accessors stay plain functions that know it.
template <std::size_t N>
struct FieldName {
    // N counts the literal's closing zero, so a one-letter name has N = 2 and the text stays
    // terminated. The member is public because a class type used as a template argument may not
    // have private ones.
    char text[N]{};
    constexpr FieldName(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: a literal names the field
};

// M is the member pointer and N its name. Each pair gives its own accessors, which therefore need
// no captured state.
template <auto M, FieldName N>
struct WorkField {
    using Type = typename core::MemberData<decltype(M)>::Type;
    // The name is interned on the first call and kept in a static of this M and N pair.
    static const core::Name& name() {
        static const core::Name interned{N.text};
        return interned;
    }
    static Value get(const core::Object& o) {
        const auto* w = core::objectCast<const ObjectWork>(&o);
        // The raw read goes past the bound accessors; the object's own entry under the same name
        // is returned.
        return w ? core::toValue(w->*M) : o.rawget(name());
    }
    static void set(core::Object& o, const Value& v) {
        if (auto* w = core::objectCast<ObjectWork>(&o)) {
            // The value is converted to the member's declared type, whereas the raw branch below
            // stores it as given.
            w->*M = core::fromValue<Type>(v);
        } else {
            o.rawset(name(), v);
        }
    }
};

template <auto M, FieldName N>
void field(core::ClassInfo& cls) {
    using F = WorkField<M, N>;
    cls.setGetterFn(F::name(), &F::get);
    cls.setSetterFn(F::name(), &F::set);
}

// A declared operation of the protocol, bound on "Object": self is checked as a level object,
// then as one with the protocol.
template <auto M>
Values workOp(const void* context, const Values& args) {
    // The context is the one op passed in at binding time. It carries the class and the
    // operation's name for the self check and the error texts.
    const auto& c = *static_cast<const core::MethodContext*>(context);
    ObjectWork& w = work(core::selfOf<host::LevelObject>(*c.cls, args, c.name), c.name);
    using Args = typename core::MemberFn<decltype(M)>::Args;
    // One index is made per declared parameter: a member with three parameters gets 0, 1 and 2.
    return core::detail::invokeMember<M>(w, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <auto M>
void op(core::ClassInfo& cls, const core::Op<M>& o) {
    cls.setRaw(o.name(), Value(core::makeFunction(o.name(), &workOp<M>, &cls.methodContext(o.name()))));
}

// The compiler checks the member pointer but not the string, so a misspelt string would bind the
// member under a wrong key.
void bindFields(core::ClassInfo& cls) {
    using W = ObjectWork;
    field<&W::workPosRelative, "workPosRelative">(cls);
    field<&W::workSoundId, "workSoundId">(cls);
    field<&W::workSoundLooping, "workSoundLooping">(cls);
    field<&W::workCycles, "workCycles">(cls);
    field<&W::workFrameTime, "workFrameTime">(cls);
    field<&W::workDirection, "workDirection">(cls);
    field<&W::workParticleId, "workParticleId">(cls);
    field<&W::workParticle, "workParticle">(cls);
    field<&W::addWorkTasksAtFront, "addWorkTasksAtFront">(cls);
    field<&W::showWorkExclamationMark, "showWorkExclamationMark">(cls);
    field<&W::wrongDuration, "wrongDuration">(cls);
    field<&W::wrongAnimation, "wrongAnimation">(cls);
    field<&W::wrongCycles, "wrongCycles">(cls);
    field<&W::wrongWhenFinished, "wrongWhenFinished">(cls);
    field<&W::wrongFrameTime, "wrongFrameTime">(cls);
    field<&W::wrongIsBlocking, "wrongIsBlocking">(cls);
    field<&W::wrongDirection, "wrongDirection">(cls);
    field<&W::wrongSoundId, "wrongSoundId">(cls);
    field<&W::hasWorkAvailable, "hasWorkAvailable">(cls);
    field<&W::workMiniGameID, "workMiniGameID">(cls);
    field<&W::workMiniGameLocation, "workMiniGameLocation">(cls);
    field<&W::idleAnimations, "idleAnimations">(cls);
    field<&W::initialClickable, "initialClickable">(cls);
    field<&W::activeMiniGame, "activeMiniGame">(cls);
    field<&W::isDoingWrongAnimation, "isDoingWrongAnimation">(cls);
}

// The key comes from the ops constant itself, so no name is spelt a second time here.
void bindOperations(core::ClassInfo& cls) {
    op(cls, ops::setWorkAvailable);
    op(cls, ops::defaultOnWorkStart);
    op(cls, ops::getWorkDurationWith);
    op(cls, ops::playAnimationWithKeyword);
    op(cls, ops::hasWorkAvailableFor);
    op(cls, ops::allowWorkOnBy);
    op(cls, ops::allowWork);
    op(cls, ops::canOrStartWorkOnBy);
    op(cls, ops::endWorkOnBy);
    op(cls, ops::onClickAddWorkTask);
    op(cls, ops::doWrongAnimation);
    op(cls, ops::doWrongAnimationOnCharacter);
    op(cls, ops::defaultOnWorkFinish);
    op(cls, ops::characterOnWorkFinish);
    op(cls, ops::createWorkMiniGame);
    op(cls, ops::createMiniGameIngredient);
    op(cls, ops::hasActiveWorkMiniGame);
    op(cls, ops::hasActiveIngredientMiniGame);
}

// The object's task queue: descriptions without an actor get the object.
Values queueTasks(host::LevelObject& o, const Value& descs) {
    core::Object* ts = o.runtime().global(n::taskSystem).asObject();
    // Without a task system the caller still gets a table, an empty one, which addTask can index.
    if (!ts) return {core::Table::make()};
    core::TablePtr list = core::Table::make();
    const core::TablePtr given = descs.asTable();
    if (!given) return {list};
    bool isList = true;
    // A list has number keys and tables as values; one entry that breaks this makes the whole
    // table a single description. An empty table counts as a list and queues an empty one.
    given->forEach([&](const Value& key, const Value& value) {
        if (!key.isNumber() || !value.isTable()) isList = false;
    });
    if (isList) {
        for (const auto& [key, value] : given->entries()) list->append(value);
    } else {
        list->append(descs);
    }
    // The actor is written into the description itself, so a table that is queued again from
    // another object keeps its first actor.
    for (const Value& d : list->array()) {
        if (const core::TablePtr t = d.asTable(); t && t->get(n::actor).isNil()) t->set(n::actor, &o);
    }
    return ts->call(n::addTasks, {list});
}

// One description, or a list of them.
Values addTasks(host::LevelObject& o, const Values& a) { return queueTasks(o, core::arg(a, 0)); }

Values addTask(host::LevelObject& o, const Values& a) {
    // Lists count from 1, so this is the first task; nil is returned when the queue's answer is no
    // table.
    const core::TablePtr list = core::first(queueTasks(o, core::arg(a, 0))).asTable();
    return {list ? list->get(1) : Value()};
}

// The level hooks every sprite answers, doing nothing.
Values noHook(host::SpriteExt& /*sprite*/, const Values& /*args*/) { return {}; }

}  // namespace

void ObjectWork::bindOn(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // Object and SpriteExt must be registered before this runs, since both are required from the
    // registry.
    core::ClassInfo& object = reg.require(n::Object);
    bindFields(object);
    bindOperations(object);
    core::ClassBuilder<host::LevelObject> b(object);
    b.rawMethod<&addTasks>("addTasks");
    b.rawMethod<&addTask>("addTask");
    core::ClassBuilder<host::SpriteExt> sprite(reg.require(n::SpriteExt));
    sprite.rawMethod<&noHook>("onLevelInitialized");
    sprite.rawMethod<&noHook>("onProductsInitialized");
    rt.defineFunction("getDirectionBetween", [](const Values& a) -> Values { return {getDirectionBetween(core::arg(a, 0), core::arg(a, 1))}; });
}

}  // namespace atelier::game
