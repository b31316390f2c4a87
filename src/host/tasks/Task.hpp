#pragma once

#include "host/tasks/TaskNode.hpp"

namespace atelier::host {

struct TaskQueue;

// The engine's base task: every key of its description is on it before `init`; the task
// system resolves `actor`, calls the protocol (`start`, `update`, `finish`, `skip`, `click`,
// `cancel`) by name so that a function stored on one task takes over, and keeps its `timer`.
// As a class of its own it is a wait of `duration` ms; without one (a note) it ends at once.
class Task : public TaskNode {
public:
    Task(core::Runtime& runtime, core::ClassInfo* cls);

    // Begins the work when its turn comes; false ends the task at once, true or nil keeps it.
    virtual core::Value start();
    // Every tick while it runs; true ends the task. The base runs the timer.
    virtual bool update(double dt);
    // When the task ends; a task may call it to end itself early.
    virtual void finish();
    // When the animation it runs in is skipped.
    virtual void skip();
    // A click while it runs; true when the task took it.
    virtual bool click();
    // When the task is cancelled; a started task tidies up as it would when finishing.
    virtual void cancel();

    core::Object* actor() const { return actor_.get(); }
    core::Value actorValue() const;
    const core::Value& actorId() const { return actorId_; }
    // An object, or an id the task system resolves.
    void setActor(const core::Value& actor);

    double duration() const { return duration_; }
    void setDuration(double ms);
    // True when a duration was given, in the description or later.
    bool hasDurationSetting() const { return durationSet_; }
    double elapsed() const { return elapsed_; }
    double fraction() const;
    const core::TablePtr& timer() const { return timer_; }
    void resetTimer();

    bool skipped() const { return skipped_; }
    bool skippable() const { return skippable_; }
    bool needsUserInput() const { return needsUserInput_; }
    bool finishCalled() const { return finishCalled_; }
    bool wasStarted() const { return begun_; }

    static void bind(core::ClassBuilder<Task>& b);

protected:
    void begin() override;
    TaskNode* attachOutsideTree(std::unique_ptr<TaskNode> node, Link how) override;
    // Runs the timer by dt; true once `duration` has run (at the first update for 0, never for -1).
    bool advanceTimer(double dt);

private:
    void syncTimer();

    core::ObjectRef actor_;
    core::Value actorId_;
    double duration_ = 0;
    double elapsed_ = 0;
    bool durationSet_ = false;
    bool timerRan_ = false;
    core::TablePtr timer_;
    bool skipped_ = false;
    bool skippable_ = true;
    bool needsUserInput_ = false;
    bool finishCalled_ = false;
    bool begun_ = false;
    bool cancelRequested_ = false;
    std::uint64_t startedTick_ = 0;
    TaskQueue* queue_ = nullptr;

    friend class TaskSystem;
};

// The task protocol: data may replace each step on one task.
namespace ops {
inline const core::Op<&Task::start> start{"start"};
inline const core::Op<&Task::update> update{"update"};
inline const core::Op<&Task::finish> finish{"finish"};
inline const core::Op<&Task::skip> skip{"skip"};
inline const core::Op<&Task::click> click{"click"};
inline const core::Op<&Task::cancel> cancel{"cancel"};
}  // namespace ops

}  // namespace atelier::host
