/*
 * Runs a tree of task nodes that it owns, starting them through a queue. Nodes are wired either to
 * the root or to a tail group; `begin` queues the root's first nodes and `drain` starts queued
 * ones while the root is running. `pending_` counts the root's members still to end: at zero the
 * tail is queued, and once that has ended too the runner is told. `setup` takes the old tree down
 * before it reads a description, so the same object can run again.
 */
#include "host/tasks/TasksAnimation.hpp"

#include <algorithm>
#include <unordered_set>

#include "core/Runtime.hpp"
#include "core/names.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

namespace {
// Starts per drain; what is left starts at the next tick, so data that keeps chaining cannot hang a tick.
constexpr int kMaxStartsPerDrain = 10000;
}  // namespace

// The old tree goes first, even for a null description, which leaves an empty tree and the fields
// as they were. An `init` that is a function or a table is called in place of the built-in one.
void TasksAnimation::setup(const core::TablePtr& desc) {
    resetTree();
    if (!desc) return;
    runtime().registry().copySetupTable(*this, desc);
    const core::Value initFn = get(core::names::init);
    if (initFn.isFunction() || initFn.isTable()) {
        runtime().call(initFn, {this, desc});
    } else {
        init(desc);
    }
}

void TasksAnimation::init(const core::TablePtr& setup) {
    TaskGroup::init(setup);
    // An animation with id "intro" and no name, an empty one or one that is not a string is named
    // "intro".
    if (!name_.isString() || name_.asStr().empty()) name_ = id_;
}

void TasksAnimation::resetTree() {
    removed_ = true;  // what the old tree does while it is taken down reaches no one
    if (system_) {
        // Walks a copy, since `taskStopped` erases from `running_` when a task stops.
        for (Task* task : std::vector<Task*>(running_)) system_->cancelTask(task);
        // Nodes are handed to the runner instead of destroyed here, as a call of one of them may
        // still be under way.
        for (auto& node : nodes_) system_->bury(std::move(node));
    }
    nodes_.clear();
    // These lists hold raw pointers into `nodes_`, so they must be emptied along with it.
    startQueue_.clear();
    running_.clear();
    initial_.clear();
    with_.clear();
    then_.clear();
    pending_ = 0;
    skipMode_ = false;
    skipped_ = false;
    removed_ = false;
    state_ = NodeState::Waiting;
    tail_ = nullptr;
    // The tail is owned but not wired, so it is no member of the root and `membersDone` has to
    // start it.
    if (system_) tail_ = static_cast<TaskGroup*>(&own(system_->makeGroup()));
}

TaskNode& TasksAnimation::own(std::unique_ptr<TaskNode> node) {
    node->system_ = system_;
    node->animation_ = this;
    // The vector holds pointers, so the returned reference stays valid as more nodes are added.
    nodes_.push_back(std::move(node));
    return *nodes_.back();
}

void TasksAnimation::wire(TaskNode& node, Link how) {
    if (how == Link::After) {
        tail_->wireMember(node);
    } else {
        wireMember(node);
    }
}

void TasksAnimation::begin() {
    for (TaskNode* node : initial_) schedule(*node);
    // An empty root gets no `memberEnded` to wait for, so it goes on to the tail at once.
    if (pending_ == 0) membersDone();
}

void TasksAnimation::memberEnded() {
    // With two members pending, the first end leaves 1 and the second leaves 0, which moves the
    // animation on. The count never drops below zero.
    if (pending_ > 0) --pending_;
    if (pending_ == 0 && state_ == NodeState::Running) membersDone();
}

void TasksAnimation::membersDone() {
    // The tail is only queued here; `drain` begins it later and `tailEnded` takes its end.
    if (tail_ && !tail_->hasStarted()) {
        schedule(*tail_);
        return;
    }
    if (system_) system_->animationEnded(*this);
}

void TasksAnimation::tailEnded() {
    // While root members are still pending the end is left to the last `memberEnded`, which finds
    // the tail already started and reports it.
    if (state_ == NodeState::Running && pending_ == 0 && system_) system_->animationEnded(*this);
}

void TasksAnimation::schedule(TaskNode& node) {
    if (removed_ || state_ == NodeState::Ended) return;
    startQueue_.push_back(&node);
}

void TasksAnimation::drain() {
    if (state_ != NodeState::Running || !system_) return;
    const TaskSystem::SkipScope skipping(*system_, skipMode_);
    for (int started = 0; started < kMaxStartsPerDrain && !startQueue_.empty(); ++started) {
        // Beginning a node can end or reset the animation, so the state is checked again before
        // each start.
        if (state_ != NodeState::Running) break;
        TaskNode* node = startQueue_.front();
        // Popped before it begins, because `begin` may add to the queue or clear it.
        startQueue_.pop_front();
        // A node queued twice begins only once.
        if (node->state_ == NodeState::Waiting) node->begin();
    }
}

void TasksAnimation::taskStopped(Task& task) {
    auto it = std::find(running_.begin(), running_.end(), &task);
    if (it != running_.end()) running_.erase(it);
}

core::TablePtr TasksAnimation::getActors() const {
    core::TablePtr out = core::Table::make();
    std::unordered_set<const core::Object*> seen;
    auto put = [&](core::Object* o) {
        // Drops nulls and repeats, keeping the order in which the actors were first found.
        if (o && seen.insert(o).second) out->append(o);
    };
    if (const core::TablePtr described = get(n::actors).asTable()) {
        described->forEach([&](const core::Value& key, const core::Value& actorId) {
            // The object passed in `params` under the same key wins; the described id is resolved
            // only when there is none.
            core::Object* o = params_ ? params_->get(key).asObject() : nullptr;
            if (!o && system_) o = system_->resolveActor(actorId).asObject();
            put(o);
        });
    }
    for (const auto& node : nodes_) {
        if (const auto* task = core::objectCast<const Task>(node.get())) put(task->actor());
    }
    return out;
}

void TasksAnimation::bind(core::ClassBuilder<TasksAnimation>& b) {
    using T = TasksAnimation;
    b.field<&T::id_>("id");
    b.field<&T::name_>("name");
    b.field<&T::musicMoodStart_>("musicMoodStart");
    b.field<&T::musicMoodEnd_>("musicMoodEnd");
    b.field<&T::resetEmotionsOnFinish_>("resetEmotionsOnFinish");
    b.field<&T::allowAutoSkip_>("allowAutoSkip");
    b.field<&T::animSkippable_>("animSkippable");
    b.field<&T::exclusive_>("exclusive");
    b.field<&T::params_>("params");
    b.getter<&T::isSkipping>("isSkipping");
    b.getter<&T::wasSkipped>("wasSkipped");
    b.method<&T::setup>("setup");
    b.method<&T::getActors>("getActors");
}

}  // namespace atelier::host
