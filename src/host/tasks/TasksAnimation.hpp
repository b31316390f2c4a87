#pragma once

#include <deque>

#include "host/tasks/TaskGroup.hpp"

namespace atelier::host {

class Task;

// A named tree of tasks and the root node of that tree. It starts at the task runner's next
// tick (so it can be filled first), runs its members, then what was chained `atEnd` of it,
// and then it has finished. It owns every node of its tree.
class TasksAnimation : public TaskGroup {
public:
    using TaskGroup::TaskGroup;

    // Takes the description's keys (id, name, music moods, skip switches, ...) anew and empties
    // the tree; the animation starts again at the next tick.
    void setup(const core::TablePtr& desc);
    void init(const core::TablePtr& setup) override;

    // The figures of the animation: its described actors, then the actors of its tasks.
    core::TablePtr getActors() const;

    const core::Value& animationId() const { return id_; }
    const core::Value& name() const { return name_; }
    bool exclusive() const { return exclusive_; }
    bool allowsAutoSkip() const { return !allowAutoSkip_.isFalse(); }
    bool skippableByPlayer() const { return !animSkippable_.isFalse(); }
    bool isSkipping() const { return skipMode_; }
    // The animation was skipped, by the player or on its own.
    bool wasSkipped() const { return skipped_; }
    const core::TablePtr& params() const { return params_; }
    const std::vector<Task*>& runningTasks() const { return running_; }

    static void bind(core::ClassBuilder<TasksAnimation>& b);

protected:
    void wire(TaskNode& node, Link how) override;
    void begin() override;
    void memberEnded() override;

private:
    TaskNode& own(std::unique_ptr<TaskNode> node);
    void schedule(TaskNode& node);
    // Starts what is due; tasks started during a skip run end at once.
    void drain();
    void resetTree();
    void membersDone();
    void tailEnded();
    void taskStopped(Task& task);

    core::Value id_;
    core::Value name_;
    core::Value musicMoodStart_;
    core::Value musicMoodEnd_;
    core::Value resetEmotionsOnFinish_;
    core::Value allowAutoSkip_;
    core::Value animSkippable_;
    bool exclusive_ = false;
    core::TablePtr params_;

    std::vector<std::unique_ptr<TaskNode>> nodes_;
    TaskGroup* tail_ = nullptr;
    std::deque<TaskNode*> startQueue_;
    std::vector<Task*> running_;
    bool skipMode_ = false;
    bool skipped_ = false;
    bool removed_ = false;

    friend class TaskNode;
    friend class TaskSystem;
};

}  // namespace atelier::host
