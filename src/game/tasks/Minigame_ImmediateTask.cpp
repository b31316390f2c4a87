/*
 * Opens a minigame through the current level and waits for its result. start() keeps the created
 * object and gives it a reference back to this task. The result comes in through the script
 * methods minigameDelivered() and minigameFailed(). Since update() never reports an end, it is
 * their calls to finish() that let the task go.
 */
#include "game/tasks/Minigame_ImmediateTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/eventAnimations.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/events/Event.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

Value Minigame_ImmediateTask::start() {
    // A skipped task opens no minigame, so there is also nothing to assert about.
    if (skipped()) return {};
    core::Runtime& rt = runtime();
    host::Level* level = host::Level::current(rt);
    const Value made = level ? core::first(level->call(n::createMiniGame, {minigameName, minigameLocation, minigameAnchor, trait, product}))
                             : Value();
    core::Object* dialog = made.asObject();
    rt.assertion(dialog != nullptr, "could'nt create minigame : " + rt.toText(minigameName));
    // Without its minigame the sequence would wait for ever.
    if (!dialog) return Value(false);
    minigame = made;
    dialog->set(n::owningTask, Value(this));
    return {};
}

void Minigame_ImmediateTask::minigameDelivered() {
    if (!finishCalled()) finish();
}

void Minigame_ImmediateTask::minigameFailed() {
    // The first report wins: a failure that comes after a delivery neither fails a step nor
    // removes the sequence.
    if (finishCalled()) return;
    finish();
    core::Runtime& rt = runtime();
    host::levelLog(rt, "event", "minigameLost", rt.toText(minigameName));
    if (host::Event* ev = activeEvent(rt)) ev->call(n::failStep);
    host::TasksAnimation* sequence = animation();
    host::TaskSystem* system = host::TaskSystem::of(rt);
    // The running sequence is taken out by its id, and only while it has not ended by itself.
    if (sequence && system && !sequence->hasEnded()) system->removeAnimation(sequence->animationId());
}

void Minigame_ImmediateTask::bind(core::ClassBuilder<Minigame_ImmediateTask>& b) {
    using T = Minigame_ImmediateTask;
    b.field<&T::minigameName>("minigameName");
    b.field<&T::minigameLocation>("minigameLocation");
    b.field<&T::minigameAnchor>("minigameAnchor");
    b.field<&T::trait>("trait");
    b.field<&T::product>("product");
    b.field<&T::minigame>("minigame");
    b.method<&T::minigameDelivered>("minigameDelivered");
    b.method<&T::minigameFailed>("minigameFailed");
}

}  // namespace atelier::game
