#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

class Task;
class TaskGroup;
class TaskNode;
class TasksAnimation;

// The tasks of one actor, run one after another; the front one runs.
struct TaskQueue {
    const core::LifeToken* key = nullptr;
    core::ObjectRef actor;
    bool hasActor = false;
    std::deque<std::unique_ptr<Task>> tasks;
};

// The engine's task runner: a queue of tasks per actor and the running animations (task
// trees). It owns every task; everything else holds weak references, which read as nil once
// a task has ended and the runner has let it go. Time moves only through `tick`.
class TaskSystem : public core::Object {
public:
    TaskSystem(core::Runtime& runtime, core::ClassInfo* cls);
    ~TaskSystem() override;

    // The runner of a runtime: the global `taskSystem`.
    static TaskSystem* of(const core::Runtime& runtime);

    // Makes a task from its description and queues it on its actor (ids are resolved).
    Task* addTask(const core::TablePtr& desc);
    // The same, ahead of the tasks waiting in the queue; the running task goes on first.
    Task* addTaskAtFront(const core::TablePtr& desc);
    // One description or a list of them; the tasks made, in order.
    virtual core::TablePtr addTasks(const core::Value& descs);
    void cancelTask(Task* task);
    void cancelAllTasksFor(const core::Value& object);
    // True while the actor has a queued or running task other than the one now being run.
    bool hasTaskFor(const core::Value& actor) const;
    // Work tasks waiting in the actor's queue.
    int pendingWorkTaskWithCount(const core::Value& actor) const;
    // True when a work task of any worker, waiting or under way, is for this target.
    bool hasWorkTaskOn(const core::Object& target) const;

    TasksAnimation* newAnimation(const core::TablePtr& desc, const core::TablePtr& params);
    // Skips one animation as a skipped story: false when it cannot be skipped.
    bool skipAnimation(TasksAnimation* animation);
    // Lets go of an animation that never started, as when building its tree failed.
    void discardAnimation(TasksAnimation* animation);
    // Stops the animations with this id; how many there were.
    int removeAnimation(const core::Value& id);
    // Offers a trigger to the running tasks that handle triggers; true when one took it.
    bool handleTrigger(const core::Values& args);
    // Offers a click to the running tasks; true when one took it.
    bool click();
    bool skipping() const { return skipping_; }
    // True while a call of the runner is under way (nothing may be let go then).
    bool isBusy() const { return depth_ > 0; }
    bool autoSkip() const { return autoSkip_; }
    void setAutoSkip(bool on) { autoSkip_ = on; }

    virtual void onTaskStart(Task* task);
    virtual void onTaskFinish(Task* task);
    virtual void onTaskCancel(Task* task);
    virtual void onAnimationStarted(TasksAnimation* animation);
    virtual void onAnimationFinished(TasksAnimation* animation);

    // The task runner phase of a frame: starts what is due and updates what runs, dt in ms.
    void tick(double dt);

    // Actor ids: the resolver the level installs, else the small map filled with `registerActor`.
    core::Value resolveActor(const core::Value& id) const;
    void setActorResolver(std::function<core::Value(const core::Value&)> resolver) { resolver_ = std::move(resolver); }
    void registerActor(const core::Value& id, const core::Value& object);
    // Story slot positions by slot id, filled by the scene: {x, y} each.
    const core::TablePtr& storySlots() const { return storySlots_; }

    std::unique_ptr<Task> makeTask(const core::TablePtr& desc);
    std::unique_ptr<TaskGroup> makeGroup();
    // Every running task: those of the animations, then the front of each queue.
    std::vector<Task*> runningTasks() const;
    // The same into `out`, whose room is kept from one call to the next.
    void runningTasks(std::vector<Task*>& out) const;
    const std::vector<std::unique_ptr<TasksAnimation>>& animations() const { return animations_; }
    std::size_t queuedTaskCount() const;

    static void bind(core::ClassBuilder<TaskSystem>& b);

    // Sets `skipping` for a while.
    class SkipScope {
    public:
        SkipScope(TaskSystem& system, bool on) : system_(system), before_(system.skipping_) { system.skipping_ = before_ || on; }
        ~SkipScope() { system_.skipping_ = before_; }
        SkipScope(const SkipScope&) = delete;
        SkipScope& operator=(const SkipScope&) = delete;

    private:
        TaskSystem& system_;
        bool before_;
    };

private:
    friend class Task;
    friend class TaskNode;
    friend class TasksAnimation;
    class Busy;
    class Current;

    TaskQueue& queueFor(core::Object* actor);
    Task* enqueue(std::unique_ptr<Task> task, bool atFront);
    Task* queueAfter(Task& before, std::unique_ptr<Task> task);
    void processQueue(TaskQueue& queue, double dt);
    void processAnimation(TasksAnimation& animation, double dt);
    void startAnimation(TasksAnimation& animation);
    void beginTask(Task& task);
    // A task's `condition`, read through its `evaluateActorSetting` when it has one: only false stops it.
    static bool conditionHolds(Task& task);
    void passOver(Task& task);
    void updateTask(Task& task, double dt);
    void completeTask(Task& task);
    void retire(Task& task);
    void dropAfterError(Task& task);
    void animationEnded(TasksAnimation& animation);
    bool offerClick(Task& task);
    bool isCurrent(const Task& task) const;
    bool counts(const Task& task, const core::Object* actor) const;
    void bury(std::unique_ptr<core::Object> object);
    // The host log: what the animations start and end, and each task of one as it starts.
    void logAnimation(const TasksAnimation& animation, std::string_view what);
    void logTask(const Task& task);
    void logTaskPassedOver(const Task& task);
    // Lets go of what has ended, once no call of the runner is under way.
    void settle();

    std::vector<std::unique_ptr<TaskQueue>> queues_;
    std::unordered_map<const core::LifeToken*, TaskQueue*> queueIndex_;
    std::vector<std::unique_ptr<TasksAnimation>> animations_;
    std::vector<std::unique_ptr<core::Object>> graveyard_;
    std::vector<const Task*> current_;
    std::function<core::Value(const core::Value&)> resolver_;
    core::TablePtr actors_;
    core::TablePtr storySlots_;
    std::uint64_t tickIndex_ = 0;
    int depth_ = 0;
    bool skipping_ = false;
    bool autoSkip_ = false;
};

// The runner's hooks: data or a game class may replace them.
namespace ops {
inline const core::Op<&TaskSystem::onTaskStart> onTaskStart{"onTaskStart"};
inline const core::Op<&TaskSystem::onTaskFinish> onTaskFinish{"onTaskFinish"};
inline const core::Op<&TaskSystem::onTaskCancel> onTaskCancel{"onTaskCancel"};
inline const core::Op<&TaskSystem::onAnimationStarted> onAnimationStarted{"onAnimationStarted"};
inline const core::Op<&TaskSystem::onAnimationFinished> onAnimationFinished{"onAnimationFinished"};
}  // namespace ops

}  // namespace atelier::host
