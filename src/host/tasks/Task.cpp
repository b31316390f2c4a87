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
    if (begun_ && !finishCalled_) core::callOp(*this, n::finish, &Task::finish);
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
    timer_->set(core::Value(n::fraction), core::Value(fraction()));
    timer_->set(core::Value(n::duration), core::Value(duration_));
    timer_->set(core::Value(n::time), core::Value(elapsed_));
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
    b.property(
        n::actor, [](const Task& t) { return t.actorValue(); }, [](Task& t, const core::Value& v) { t.setActor(v); });
    b.getter(n::actorId, [](const Task& t) { return t.actorId(); });
    b.property(
        n::duration, [](const Task& t) { return t.duration(); },
        [](Task& t, const core::Value& v) { t.setDuration(v.asNumber(0)); });
    b.getter(n::timer, [](const Task& t) { return t.timer(); });
    b.field(n::skipped, &Task::skipped_);
    b.field(n::skippable, &Task::skippable_);
    b.field(n::needsUserInput, &Task::needsUserInput_);
    b.method(n::start, &Task::start);
    b.method(n::update, &Task::update);
    b.method(n::finish, &Task::finish);
    b.method(n::skip, &Task::skip);
    b.method(n::click, &Task::click);
    b.method(n::cancel, &Task::cancel);
}

}  // namespace atelier::host
