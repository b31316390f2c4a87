#pragma once

#include <cstdint>

#include "host/tasks/Task.hpp"
#include "host/tasks/Walker.hpp"

namespace atelier::host {

// A worker's work on a target. It walks the worker (`actor`) to `target:getWorkPos(worker)`
// when that gives a position, then asks `target:onWorkStart(task)` (true accepts) and tells
// `worker:onActorWorkStart(task, accepted)`. Accepted work lasts `duration` ms (as the start
// hook left it; -1: until `onWorkUpdate` ends it) and calls `target:onWorkUpdate(task, dt)`
// each tick where the target has it (true ends the work); then `onWorkFinish(task)` and
// `onActorWorkFinish(task)`. Accepted work first asks `target:createWorkMiniGame()`: when that
// starts a minigame, the work also lasts until `target:hasActiveWorkMiniGame()` tells that the
// minigame has finished (or the minigame has gone); a loss the target did not take at the finish is not left for later work. A finished work that cleaned nothing breaks the level's clean chain.
// Refused work is cancelled at once, so no claim stays, and the
// task lingers for whatever `duration` the refusal set (its refusal animation). A cancel calls
// `onWorkCancel(task)` and, once the worker was told of the start, `onActorWorkCancel(task)`.
class WorkTask : public Task {
public:
    enum class Phase : std::uint8_t { Idle, Walking, Working, Refused, Done };

    using Task::Task;
    core::Value start() override;
    bool update(double dt) override;
    void finish() override;
    void cancel() override;

    Phase phase() const { return phase_; }
    core::Object* target() const { return target_.asObject(); }

    static void bind(core::ClassBuilder<WorkTask>& b);

private:
    // Starts the work on arrival; false when the task has nothing more to do.
    bool beginWork();
    void cancelWork(bool workerKnows);
    void finishWork();

    core::Value target_;
    core::Value workObject_;
    core::Value triggeredBy_;
    core::Value startTimer_;
    Walker walker_;
    Phase phase_ = Phase::Idle;
    bool hooksDone_ = false;
    bool miniGame_ = false;  // the work waits on the target's work minigame
    bool miniGameDone_ = false;
};

}  // namespace atelier::host
