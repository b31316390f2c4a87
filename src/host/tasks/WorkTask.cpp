#include "host/tasks/WorkTask.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/ActorView.hpp"
#include "core/protocol.hpp"
#include "host/level/Level.hpp"
#include "host/level/Tutorial.hpp"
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
        if (const std::optional<Point> pos = readPoint(core::askIfBound(object, n::getWorkPos, {worker}))) {
            const ActorView view(*worker);
            walker_.begin(*worker, *pos, view.walkSpeed(), view.walkAnimation(), *this);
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
    const std::optional<core::Values> answer = core::callIfBound(object, n::onWorkStart, {self});
    const bool accepted = !answer || core::first(*answer).truthy();
    core::callIfBound(actor(), n::onActorWorkStart, {self, accepted});
    if (state() != NodeState::Running) return false;  // a hook cancelled the task
    resetTimer();
    if (accepted) {
        phase_ = Phase::Working;
        miniGame_ = core::askIfBound(object, n::createWorkMiniGame).truthy();
        // The minigame's start may have cancelled the task (a story skipping it).
        return state() == NodeState::Running;
    }
    cancelWork(true);
    phase_ = Phase::Refused;
    return duration() > 0;
}

bool WorkTask::update(double dt) {
    switch (phase_) {
        case Phase::Walking:
            if (!walker_.step(dt)) return false;
            // Sent on another walk before she got there: the work is let go.
            if (walker_.takenOver()) return true;
            return !beginWork();
        case Phase::Working: {
            core::Object* object = target();
            if (!object) return true;
            if (core::askIfBound(object, n::onWorkUpdate, {this, dt}).truthy()) return true;
            const bool timeUp = advanceTimer(dt);
            // The work's minigame holds the work until it has finished, won or lost, or has gone.
            if (miniGame_ && (core::askIfBound(object, n::hasActiveWorkMiniGame).truthy() || !object->get(n::activeMiniGame).asObject())) {
                miniGameDone_ = true;
            }
            return timeUp && (!miniGame_ || miniGameDone_);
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
            finishWork();
        } else if (phase_ != Phase::Refused) {
            cancelWork(false);  // ended before the work began: the target lets go of it
        }
    }
    phase_ = Phase::Done;
}

void WorkTask::finishWork() {
    hooksDone_ = true;
    Level* level = Level::current(runtime());
    const int chain = level ? level->cleanChain() : 0;
    const core::Value self(this);
    core::callIfBound(target(), n::onWorkFinish, {self});
    core::callIfBound(actor(), n::onActorWorkFinish, {self});
    level = Level::current(runtime());
    if (!level) return;
    // Cleanings count as a chain only while no other work comes between them.
    if (level->cleanChain() == chain) level->resetCleanChain();
    // A lost work minigame is for this work's target to take; no later work inherits it.
    if (miniGame_ && level->get(n::miniGameFailed).truthy()) level->set(n::miniGameFailed, false);
    if (Tutorial* t = level->tutorial()) t->onWorkFinish(actor());
}

void WorkTask::cancel() {
    walker_.stop();
    if (!hooksDone_ && phase_ != Phase::Done) cancelWork(phase_ == Phase::Working);
    phase_ = Phase::Done;
}

void WorkTask::cancelWork(bool workerKnows) {
    hooksDone_ = true;
    const core::Value self(this);
    core::callIfBound(target(), n::onWorkCancel, {self});
    if (workerKnows) core::callIfBound(actor(), n::onActorWorkCancel, {self});
}

void WorkTask::bind(core::ClassBuilder<WorkTask>& b) {
    b.field<&WorkTask::target_>("target");
    b.field<&WorkTask::workObject_>("workObject");
    b.field<&WorkTask::triggeredBy_>("triggeredBy");
    b.field<&WorkTask::startTimer_>("startTimer");
}

}  // namespace atelier::host
