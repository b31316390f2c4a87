/*
 * Implements the default task: a timer counted against duration_, an actor given as an object or
 * an id, and plain versions of the protocol steps. Each change to the timer ends in syncTimer(),
 * which copies the numbers into the timer_ table. begin() hands over to the system's beginTask(),
 * unless the task was cancelled while it waited in a tree.
 */
#include "host/tasks/Task.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

Task::Task(core::Runtime& runtime, core::ClassInfo* cls) : TaskNode(runtime, cls), timer_(core::Table::make()) { syncTimer(); }

core::Value Task::start() { return duration_ == 0 ? core::Value(false) : core::Value(); }

bool Task::update(double dt) { return advanceTimer(dt); }

void Task::finish() { finishCalled_ = true; }

void Task::skip() {}

bool Task::click() { return false; }

void Task::cancel() {
    // Only a task that began and has not finished is tidied up; going through ops::finish lets a
    // finish stored on the task run.
    if (begun_ && !finishCalled_) ops::finish(*this);
}

core::Value Task::actorValue() const {
    if (core::Object* o = actor_.get()) return core::Value(o);
    return {};
}

void Task::setActor(const core::Value& actor) {
    if (actor.isObject()) {
        actor_ = actor.asObjectRef();
        actorId_ = core::Value();
        return;
    }
    // The id is kept even when it resolves to nothing, so beginTask() can try again when the
    // task's turn comes.
    actorId_ = actor;
    actor_ = core::ObjectRef();
    if (!actor.isNil() && system_) actor_ = system_->resolveActor(actor).asObjectRef();
}

void Task::setDuration(double ms) {
    duration_ = ms;
    durationSet_ = true;
    syncTimer();
}

double Task::fraction() const {
    if (duration_ > 0) return elapsed_ >= duration_ ? 1.0 : elapsed_ / duration_;
    // Zero cannot be divided by, so this case jumps from 0 to 1 at the first timer step; a
    // negative duration stays at 0.
    if (duration_ == 0) return timerRan_ ? 1.0 : 0.0;
    return 0.0;
}

void Task::resetTimer() {
    elapsed_ = 0;
    timerRan_ = false;
    syncTimer();
}

bool Task::advanceTimer(double dt) {
    elapsed_ += dt;
    timerRan_ = true;
    syncTimer();
    return duration_ >= 0 && elapsed_ >= duration_;
}

void Task::syncTimer() {
    timer_->set(n::fraction, fraction());
    timer_->set(n::duration, duration_);
    timer_->set(n::time, elapsed_);
}

void Task::begin() {
    if (cancelRequested_) {
        // Cancelled while it waited for its turn: it leaves its place in the chain at once.
        state_ = NodeState::Running;
        startBeside();
        endNode();
        return;
    }
    system_->beginTask(*this);
}

TaskNode* Task::attachOutsideTree(std::unique_ptr<TaskNode> node, Link how) {
    if (how != Link::After) return nullptr;
    std::unique_ptr<Task> task(static_cast<Task*>(node.release()));
    return system_->queueAfter(*this, std::move(task));
}

void Task::bind(core::ClassBuilder<Task>& b) {
    b.property<&Task::actorValue, &Task::setActor>("actor");
    b.getter<&Task::actorId>("actorId");
    b.property<&Task::duration, &Task::setDuration>("duration");
    b.getter<&Task::timer>("timer");
    b.field<&Task::skipped_>("skipped");
    b.field<&Task::skippable_>("skippable");
    b.field<&Task::needsUserInput_>("needsUserInput");
    b.op(ops::start);
    b.op(ops::update);
    b.op(ops::finish);
    b.op(ops::skip);
    b.op(ops::click);
    b.op(ops::cancel);
}

}  // namespace atelier::host
