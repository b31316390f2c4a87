/*
 * Turns requests to a character into tasks and its clicks into a selection. Both addTask variants
 * go through queue(), which fills in the actor and hands the description to the task system; a
 * click asks isWorkActive() first and then the level.
 */
#include "host/level/Character.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

Character::Character(core::Runtime& rt, core::ClassInfo* cls) : LevelObject(rt, cls) { setClickable(true); }

// Gives an empty value when the description is no table or there is no task system.
Value Character::queue(const Value& desc, bool atFront) {
    const core::TablePtr t = desc.asTable();
    TaskSystem* system = TaskSystem::of(runtime());
    if (!t || !system) return {};
    // An actor named by the description stays, so a character can queue work for another.
    if (t->get(n::actor).isNil()) t->set(n::actor, this);
    return Value(atFront ? system->addTaskAtFront(t) : system->addTask(t));
}

Value Character::addTask(const Value& desc) { return queue(desc, false); }
Value Character::addTaskAtFront(const Value& desc) { return queue(desc, true); }

bool Character::isWorkActive() {
    const Value active = get(n::workActive);
    // An operation is asked with the character as its argument, and only an answer of false counts
    // as inactive.
    if (core::isCallable(active)) return !core::first(runtime().call(active, {this})).isFalse();
    return !active.isFalse();
}

Value Character::cpp_onClick() {
    // A figure that takes no work is not one to select: its click is an object's, which sends a
    // worker to it.
    if (!isWorkActive()) return {};
    if (Level* lv = level()) lv->selectObject(Value(this));
    return Value(true);
}

void Character::bind(core::ClassBuilder<Character>& b) {
    using T = Character;
    b.field<&T::walkSpeed>("walkSpeed");
    b.field<&T::selected>("selected");
    b.field<&T::blockWork>("blockWork");
    b.field<&T::actorWorkDurationMultiplier>("actorWorkDurationMultiplier");
    b.method<&T::addTask>("addTask");
    b.method<&T::addTaskAtFront>("addTaskAtFront");
    b.method<&T::isWorkActive>("isWorkActive");
    b.method<&T::onCreated>("onCreated");
}

}  // namespace atelier::host
