#include "host/tasks/WorkTask.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

core::Value WorkTask::start() {
    core::Object* object = target();
    if (!object) {
        runtime().assertion(false, "WorkTask without a target: " + runtime().toText(target_));
        return core::Value(false);
    }
    if (workObject_.isNil()) workObject_ = target_;
    core::Object* worker = actor();
    if (worker) {
        if (const std::optional<Point> pos = readPoint(askHook(object, n::getWorkPos, {core::Value(worker)}))) {
            const ActorView view(*worker);
            walker_.begin(*worker, *pos, view.walkSpeed(), view.walkAnimation());
            phase_ = Phase::Walking;
            return {};
        }
    }
    return beginWork() ? core::Value() : core::Value(false);
}

bool WorkTask::beginWork() {
    core::Object* object = target();
    if (!object) return false;
    const core::Value self(this);
    const std::optional<core::Values> answer = callHook(object, n::onWorkStart, {self});
    const bool accepted = !answer || core::first(*answer).truthy();
    callHook(actor(), n::onActorWorkStart, {self, core::Value(accepted)});
    if (state() != NodeState::Running) return false;  // a hook cancelled the task
    resetTimer();
    if (accepted) {
        phase_ = Phase::Working;
        return true;
    }
    cancelWork(true);
    phase_ = Phase::Refused;
    return duration() > 0;
}

bool WorkTask::update(double dt) {
    switch (phase_) {
        case Phase::Walking:
            if (!walker_.step(dt)) return false;
            return !beginWork();
        case Phase::Working: {
            core::Object* object = target();
            if (!object) return true;
            if (hasOp(*object, n::onWorkUpdate) &&
                core::first(object->call(n::onWorkUpdate, {core::Value(this), core::Value(dt)})).truthy()) {
                return true;
            }
            return advanceTimer(dt);
        }
        case Phase::Refused:
            return advanceTimer(dt);
        default:
            return true;
    }
}

void WorkTask::finish() {
    Task::finish();
    walker_.stop();
    if (!hooksDone_) {
        if (phase_ == Phase::Working) {
            hooksDone_ = true;
            const core::Value self(this);
            callHook(target(), n::onWorkFinish, {self});
            callHook(actor(), n::onActorWorkFinish, {self});
        } else if (phase_ != Phase::Refused) {
            cancelWork(false);  // ended before the work began: the target lets go of it
        }
    }
    phase_ = Phase::Done;
}

void WorkTask::cancel() {
    walker_.stop();
    if (!hooksDone_ && phase_ != Phase::Done) cancelWork(phase_ == Phase::Working);
    phase_ = Phase::Done;
}

void WorkTask::cancelWork(bool workerKnows) {
    hooksDone_ = true;
    const core::Value self(this);
    callHook(target(), n::onWorkCancel, {self});
    if (workerKnows) callHook(actor(), n::onActorWorkCancel, {self});
}

void WorkTask::bind(core::ClassBuilder<WorkTask>& b) {
    b.field(n::target, &WorkTask::target_);
    b.field(n::workObject, &WorkTask::workObject_);
    b.field(n::triggeredBy, &WorkTask::triggeredBy_);
    b.field(n::startTimer, &WorkTask::startTimer_);
}

}  // namespace atelier::host
