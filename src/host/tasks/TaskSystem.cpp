/*
 * Runs tasks from two places: queues, one for each actor and one for tasks without an actor, and
 * the running_ lists of animations. tick() starts waiting animations, then processes the
 * animations and after them the queues. Both kinds of task share beginTask(), updateTask(),
 * completeTask() and cancelTask(), which check state_ again after calling out, because task code
 * and hooks can call back in and end things. Whatever has ended is kept until the outermost Busy
 * closes, so pointers held further up the stack stay valid.
 */
#include "host/tasks/TaskSystem.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/names.hpp"
#include "core/protocol.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskGroup.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "host/tasks/WorkTask.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

namespace {
// Tasks one queue may start in one tick; the rest start at the next, so a chain of tasks that
// keep queueing tasks which end at once cannot hang a frame.
constexpr int kMaxStartsPerQueue = 1000;

// A trigger goes on with whatever data passed along with it.
core::Values offerTrigger(TaskSystem& system, const core::Values& args) { return {system.handleTrigger(args)}; }
}  // namespace

// Marks a call of the runner under way; the outermost one lets go of what has ended.
class TaskSystem::Busy {
public:
    explicit Busy(TaskSystem& system) : system_(system) { ++system_.depth_; }
    ~Busy() {
        // At depth 0 no call that holds a Busy is left on the stack, so no such call can still be
        // using an ended task, animation or queue.
        if (--system_.depth_ == 0) system_.settle();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TaskSystem& system_;
};

// The task whose protocol is being called, so questions about "other" tasks leave it out.
class TaskSystem::Current {
public:
    // This is a stack and not a single pointer, since the code of one task may call back into the
    // system and reach the code of another.
    Current(TaskSystem& system, const Task& task) : system_(system) { system_.current_.push_back(&task); }
    ~Current() { system_.current_.pop_back(); }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

private:
    TaskSystem& system_;
};

TaskSystem::TaskSystem(core::Runtime& runtime, core::ClassInfo* cls)
    : Object(runtime, cls), actors_(core::Table::make()), storySlots_(core::Table::make()) {}

TaskSystem::~TaskSystem() = default;

TaskSystem* TaskSystem::of(const core::Runtime& runtime) { return runtime.globalAsKept<TaskSystem>(n::taskSystem); }

// ---- making and queueing ----

std::unique_ptr<Task> TaskSystem::makeTask(const core::TablePtr& desc) {
    if (!desc) throw core::Error("a task needs a task description");
    const core::Value cls = desc->get(core::names::class_);
    // An absent class means a plain Task, but a value that is not text is an error and does not
    // fall back to it.
    if (!cls.isNil() && !cls.isString()) throw core::Error("Unknown task class: " + cls.describe());
    const core::Str className = cls.isString() ? cls.asStr() : n::Task;
    core::Registry& registry = runtime().registry();
    core::ClassInfo* info = registry.getClass(className);
    if (!info) throw core::Error("Unknown task class: '" + className.str() + "'");
    std::unique_ptr<core::Object> object = info->create();
    // The type is checked while object still owns the instance, so a wrong class throws without a
    // leak; ownership moves only afterwards.
    if (!core::objectCast<Task>(object.get())) throw core::Error("Not a task class: '" + className.str() + "'");
    std::unique_ptr<Task> task(static_cast<Task*>(object.release()));
    // setActor() resolves an id only when system_ is set, so this comes before the description is
    // copied and init runs.
    task->system_ = this;
    registry.copySetupTable(*task, desc);
    const core::Value initFn = task->get(core::names::init);
    // An init found on the task as a function or a table is called in place of the native one,
    // with the task as its first argument.
    if (initFn.isFunction() || initFn.isTable()) {
        runtime().call(initFn, {task.get(), desc});
    } else {
        task->init(desc);
    }
    return task;
}

std::unique_ptr<TaskGroup> TaskSystem::makeGroup() {
    std::unique_ptr<core::Object> object = runtime().registry().require(n::TaskGroup).create();
    if (!core::objectCast<TaskGroup>(object.get())) throw core::Error("Not a task group class: 'TaskGroup'");
    std::unique_ptr<TaskGroup> group(static_cast<TaskGroup*>(object.release()));
    group->system_ = this;
    return group;
}

TaskQueue& TaskSystem::queueFor(core::Object* actor) {
    // The address of the actor's life token is the key; null is the key of the queue shared by
    // tasks without an actor.
    const core::LifeToken* key = actor ? actor->lifeToken().get() : nullptr;
    auto it = queueIndex_.find(key);
    if (it != queueIndex_.end()) return *it->second;
    auto queue = std::make_unique<TaskQueue>();
    queue->key = key;
    if (actor) {
        queue->actor = actor->ref();
        // Tells a queue whose actor has gone, leaving the reference empty, from one that never had
        // an actor. processQueue() cancels the tasks of the first kind only.
        queue->hasActor = true;
    }
    queues_.push_back(std::move(queue));
    // The index holds a raw pointer, which stays valid while queues_ grows because the queue
    // itself lives on the heap.
    queueIndex_.emplace(key, queues_.back().get());
    return *queues_.back();
}

Task* TaskSystem::enqueue(std::unique_ptr<Task> task, bool atFront) {
    // The queue follows from the actor the task has now; a later setActor() does not move the task
    // to another queue.
    TaskQueue& queue = queueFor(task->actor());
    task->queue_ = &queue;
    Task* raw = task.get();
    if (atFront) {
        auto pos = queue.tasks.begin();
        if (pos != queue.tasks.end() && (*pos)->hasStarted()) ++pos;  // the running task goes on
        queue.tasks.insert(pos, std::move(task));
    } else {
        queue.tasks.push_back(std::move(task));
    }
    return raw;
}

Task* TaskSystem::queueAfter(Task& before, std::unique_ptr<Task> task) {
    TaskQueue* queue = before.queue_;
    // With no place left to follow, since the earlier task has ended or left its queue, the new
    // one goes to the front of its own actor's queue, behind a task already started there.
    if (!queue || before.hasEnded()) return enqueue(std::move(task), true);
    auto it = std::find_if(queue->tasks.begin(), queue->tasks.end(), [&](const auto& t) { return t.get() == &before; });
    if (it == queue->tasks.end()) return enqueue(std::move(task), true);
    // The new task joins the queue of the one before it even if its actor is a different one,
    // which is what keeps the two in order.
    task->queue_ = queue;
    Task* raw = task.get();
    queue->tasks.insert(it + 1, std::move(task));
    return raw;
}

Task* TaskSystem::addTask(const core::TablePtr& desc) {
    const Busy busy(*this);
    // Queueing does not start the task; it waits until processQueue() reaches it.
    return enqueue(makeTask(desc), false);
}

Task* TaskSystem::addTaskAtFront(const core::TablePtr& desc) {
    const Busy busy(*this);
    return enqueue(makeTask(desc), true);
}

core::TablePtr TaskSystem::addTasks(const core::Value& descs) {
    const Busy busy(*this);
    core::TablePtr made = core::Table::make();
    const core::TablePtr& table = descs.asTable();
    if (!table) return made;
    // A list has only number keys with tables as values, so a single named key makes the whole
    // table one description. An empty table counts as a list and yields no tasks.
    bool isList = true;
    table->forEach([&](const core::Value& key, const core::Value& value) {
        if (!key.isNumber() || !value.isTable()) isList = false;
    });
    if (!isList) {
        made->append(addTask(table));
        return made;
    }
    for (const auto& [key, value] : table->entries()) made->append(addTask(value.asTable()));
    return made;
}

// ---- cancelling and questions ----

void TaskSystem::cancelTask(Task* task) {
    if (!task || task->system_ != this || task->cancelRequested_) return;
    // A task already on its way out is left alone, so onTaskCancel is called at most once for a
    // task.
    if (task->state_ == NodeState::Ending || task->state_ == NodeState::Ended) return;
    const Busy busy(*this);
    // In a chain A, B, C where B is cancelled while it waits, B goes back to Waiting below. When A
    // ends, Task::begin() sees the request and ends B at once, and C follows; taking B out here
    // would leave C without a start.
    const bool waitingInTree = task->state_ == NodeState::Waiting && task->animation_;
    // Set before the task's own code runs, so a cancel() that cancels the same task again returns
    // at the check above.
    task->state_ = NodeState::Ending;
    try {
        const Current current(*this, *task);
        ops::cancel(*task);
    } catch (...) {
        dropAfterError(*task);
        throw;
    }
    if (waitingInTree) {
        // It keeps its place in the tree and steps out of the chain when its turn comes.
        task->state_ = NodeState::Waiting;
        task->cancelRequested_ = true;
    } else {
        task->state_ = NodeState::Ended;
    }
    ops::onTaskCancel(*this, task);
    if (!waitingInTree) retire(*task);
}

void TaskSystem::cancelAllTasksFor(const core::Value& object) {
    const core::Object* target = object.asObject();
    if (!target) return;
    const Busy busy(*this);
    // Collected first, because cancelTask() takes tasks out of the lists being walked. Queued
    // tasks and the running tasks of animations are reached, but not nodes still waiting in a
    // tree.
    std::vector<Task*> doomed;
    for (const auto& queue : queues_) {
        for (const auto& task : queue->tasks) {
            if (task->actor() == target) doomed.push_back(task.get());
        }
    }
    for (const auto& animation : animations_) {
        for (Task* task : animation->running_) {
            if (task->actor() == target) doomed.push_back(task);
        }
    }
    for (Task* task : doomed) cancelTask(task);
}

bool TaskSystem::isCurrent(const Task& task) const {
    return std::find(current_.begin(), current_.end(), &task) != current_.end();
}

bool TaskSystem::counts(const Task& task, const core::Object* actor) const {
    if (task.actor() != actor || task.cancelRequested_) return false;
    // A task in Ending no longer counts, and neither does one whose own code is being called, so a
    // task can ask whether its actor has anything else to do.
    if (task.state_ != NodeState::Waiting && task.state_ != NodeState::Running) return false;
    return !isCurrent(task);
}

bool TaskSystem::hasTaskFor(const core::Value& actor) const {
    const core::Object* who = actor.asObject();
    if (!who) return false;
    for (const auto& queue : queues_) {
        for (const auto& task : queue->tasks) {
            if (counts(*task, who)) return true;
        }
    }
    for (const auto& animation : animations_) {
        for (const Task* task : animation->running_) {
            if (counts(*task, who)) return true;
        }
    }
    return false;
}

int TaskSystem::pendingWorkTaskWithCount(const core::Value& actor) const {
    const core::Object* who = actor.asObject();
    if (!who) return 0;
    int count = 0;
    for (const auto& queue : queues_) {
        for (const auto& task : queue->tasks) {
            // Work tasks already running or placed in an animation add nothing: with one running
            // and two waiting in the queue the answer is 2.
            if (task->state_ == NodeState::Waiting && task->actor() == who && core::objectCast<const WorkTask>(task.get())) ++count;
        }
    }
    return count;
}

bool TaskSystem::hasWorkTaskOn(const core::Object& target) const {
    const auto isFor = [&target](const Task* task) {
        // Unlike hasTaskFor(), this goes by what a task works on and by its work phase, not by its
        // actor and state. The task whose code is asking is not left out.
        const auto* work = core::objectCast<const WorkTask>(task);
        return work && work->target() == &target && work->phase() != WorkTask::Phase::Done && work->phase() != WorkTask::Phase::Refused;
    };
    for (const auto& queue : queues_) {
        for (const auto& task : queue->tasks) {
            if (isFor(task.get())) return true;
        }
    }
    for (const auto& animation : animations_) {
        for (const Task* task : animation->running_) {
            if (isFor(task)) return true;
        }
    }
    return false;
}

std::vector<Task*> TaskSystem::runningTasks() const {
    std::vector<Task*> out;
    runningTasks(out);
    return out;
}

void TaskSystem::runningTasks(std::vector<Task*>& out) const {
    out.clear();
    // Animation tasks are listed first, so click() and handleTrigger() offer to them before they
    // turn to the queues.
    for (const auto& animation : animations_) out.insert(out.end(), animation->running_.begin(), animation->running_.end());
    for (const auto& queue : queues_) {
        // Tasks of a queue run one at a time from the front, so no other position needs a look.
        if (!queue->tasks.empty() && queue->tasks.front()->isRunning()) out.push_back(queue->tasks.front().get());
    }
}

std::size_t TaskSystem::queuedTaskCount() const {
    std::size_t count = 0;
    for (const auto& queue : queues_) count += queue->tasks.size();
    return count;
}

// ---- the protocol ----

bool TaskSystem::conditionHolds(Task& task) {
    if (task.rawget(n::condition).isNil()) return true;
    // A task that responds to evaluateActorSetting works the condition out itself; otherwise the
    // stored value is taken as it is. Only false stops the task, so a nil answer lets it run.
    const core::Value holds = core::respondsTo(task, n::evaluateActorSetting) ? core::first(task.call(n::evaluateActorSetting, {n::condition}))
                                                                              : task.rawget(n::condition);
    return !holds.isFalse();
}

void TaskSystem::passOver(Task& task) {
    logTaskPassedOver(task);
    // In a tree the task passes through Running to its end, so the nodes beside and after it go on
    // as if it had run. It was never put in running_, so it ends through endNode() and not through
    // retire().
    if (task.animation_) {
        task.state_ = NodeState::Running;
        task.startBeside();
        task.endNode();
        return;
    }
    task.state_ = NodeState::Ended;
    task.finishCalled_ = true;
    retire(task);
}

void TaskSystem::beginTask(Task& task) {
    const Busy busy(*this);
    if (!task.actor() && !task.actorId_.isNil()) task.setActor(task.actorId_);  // the actor may exist by now
    // A task whose condition does not hold is passed over: it neither starts nor finishes.
    if (!conditionHolds(task)) {
        passOver(task);
        return;
    }
    task.state_ = NodeState::Running;
    // begun_ lets a later cancel() tidy up through finish(), and startedTick_ keeps the current
    // tick from updating the task as well.
    task.begun_ = true;
    task.startedTick_ = tickIndex_;
    TasksAnimation* animation = task.animation_;
    // While an animation is being skipped, a skippable task is started and completed within this
    // call, so its start() and finish() still have their effect. One that is not skippable runs as
    // usual.
    const bool skipRun = animation && animation->skipMode_ && task.skippable_;
    if (skipRun) task.skipped_ = true;
    if (animation) animation->running_.push_back(&task);
    if (animation && !animation->skipMode_) logTask(task);
    // The nodes beside the task are scheduled before its own code runs, so an error in start()
    // cannot hold them back.
    task.startBeside();
    ops::onTaskStart(*this, &task);
    // The hook may have cancelled the task or ended its animation, and a task that has ended must
    // not be started.
    if (task.state_ != NodeState::Running) return;
    core::Value started;
    try {
        const Current current(*this, task);
        started = ops::start(task);
    } catch (...) {
        dropAfterError(task);
        throw;
    }
    if (task.state_ != NodeState::Running) return;
    // A skip run ends every task it starts, whatever the task answers.
    if (started.isFalse() || task.finishCalled_ || skipRun) completeTask(task);
}

void TaskSystem::updateTask(Task& task, double dt) {
    const Busy busy(*this);
    // A finish() called on the task between ticks only sets this flag; the task is then completed
    // here without another update.
    if (!task.finishCalled_) {
        bool done = false;
        try {
            const Current current(*this, task);
            done = ops::update(task, dt);
        } catch (...) {
            dropAfterError(task);
            throw;
        }
        if (task.state_ != NodeState::Running) return;
        if (!done && !task.finishCalled_) return;
    }
    completeTask(task);
}

void TaskSystem::completeTask(Task& task) {
    if (task.state_ != NodeState::Running) return;
    const Busy busy(*this);
    // Ending closes the door to a second pass: a finish() that cancels its own task finds it no
    // longer Running and changes nothing.
    task.state_ = NodeState::Ending;
    if (!task.finishCalled_) {
        try {
            const Current current(*this, task);
            ops::finish(task);
        } catch (...) {
            dropAfterError(task);
            throw;
        }
        // Set here as well, since a function stored in place of finish need not reach the base
        // version that sets it.
        task.finishCalled_ = true;
    }
    task.state_ = NodeState::Ended;
    // During the hook the task is marked ended but still sits in its queue or tree, and the nodes
    // after it are scheduled only by retire().
    ops::onTaskFinish(*this, &task);
    retire(task);
}

void TaskSystem::dropAfterError(Task& task) {
    // An error raised by the task's own code ends it, so it cannot block its queue or tree.
    if (task.state_ == NodeState::Ended) return;
    task.state_ = NodeState::Ended;
    // The task ends without the finish or cancel hooks being called; the flag keeps finish() from
    // being called on it later.
    task.finishCalled_ = true;
    task.cancelRequested_ = false;
    retire(task);
}

void TaskSystem::retire(Task& task) {
    // A task in a tree stays owned by its animation and only ends as a node; a queued task has to
    // be taken from its queue below.
    if (TasksAnimation* animation = task.animation_) {
        animation->taskStopped(task);
        task.endNode();
        return;
    }
    TaskQueue* queue = task.queue_;
    if (!queue) return;
    // Cleared first, so a second retire() returns at the check above and a later atEnd() goes by
    // way of enqueue().
    task.queue_ = nullptr;
    auto it = std::find_if(queue->tasks.begin(), queue->tasks.end(), [&](const auto& t) { return t.get() == &task; });
    if (it == queue->tasks.end()) return;
    std::unique_ptr<Task> owned = std::move(*it);
    queue->tasks.erase(it);
    // Callers up the stack still hold references to this task, so it goes to the graveyard and is
    // not deleted here.
    bury(std::move(owned));
}

bool TaskSystem::offerClick(Task& task) {
    bool took = false;
    {
        const Current current(*this, task);
        took = ops::click(task);
    }
    // A click handler that calls finish() has its task completed now and not at the next tick.
    if (task.state_ == NodeState::Running && task.finishCalled_) completeTask(task);
    return took;
}

bool TaskSystem::click() {
    const Busy busy(*this);
    // The loop walks a copy, so handlers may end or add tasks; one that has stopped running
    // meanwhile is passed by. The first task to take the click ends the search.
    for (Task* task : runningTasks()) {
        if (task->state_ == NodeState::Running && offerClick(*task)) return true;
    }
    return false;
}

bool TaskSystem::handleTrigger(const core::Values& args) {
    const Busy busy(*this);
    for (Task* task : runningTasks()) {
        if (task->state_ != NodeState::Running || !core::respondsTo(*task, n::handleTrigger)) continue;
        core::Value took;
        {
            const Current current(*this, *task);
            took = core::first(task->call(n::handleTrigger, args));
        }
        // This does not depend on the answer: a task may finish itself on a trigger and still
        // leave it for the others.
        if (task->state_ == NodeState::Running && task->finishCalled_) completeTask(*task);
        if (took.truthy()) return true;
    }
    return false;
}

// ---- animations ----

TasksAnimation* TaskSystem::newAnimation(const core::TablePtr& desc, const core::TablePtr& params) {
    const Busy busy(*this);
    core::Str className = n::TasksAnimation;
    if (desc) {
        const core::Value cls = desc->get(core::names::class_);
        if (cls.isString()) {
            core::ClassInfo* info = runtime().registry().getClass(cls.asStr());
            core::ClassInfo* base = runtime().registry().getClass(n::TasksAnimation);
            // A class that is unknown or does not derive from the base is ignored and a plain
            // animation is made, whereas makeTask() throws for a bad class.
            if (info && base && info->derivesFrom(*base)) className = cls.asStr();
        }
    }
    std::unique_ptr<core::Object> object = runtime().registry().require(className).create();
    if (!core::objectCast<TasksAnimation>(object.get())) throw core::Error("Not an animation class: '" + className.str() + "'");
    std::unique_ptr<TasksAnimation> animation(static_cast<TasksAnimation*>(object.release()));
    animation->system_ = this;
    // The animation is the root of its own tree, so with this set, nodes can be attached to it
    // directly through the same checks as for its other nodes.
    animation->animation_ = animation.get();
    animation->params_ = params ? params : core::Table::make();
    // The animation joins the list only after setup, so an error thrown there leaves no half-made
    // entry. It then waits for a tick or a skip to start it.
    animation->setup(desc);
    animations_.push_back(std::move(animation));
    return animations_.back().get();
}

void TaskSystem::startAnimation(TasksAnimation& animation) {
    // An exclusive animation stays Waiting while another exclusive one runs, and each tick tries
    // it again. Others start regardless.
    if (animation.exclusive_) {
        for (const auto& other : animations_) {
            if (other.get() != &animation && other->exclusive_ && other->state_ == NodeState::Running) return;
        }
    }
    animation.state_ = NodeState::Running;
    // The skip mode is set before begin(), since beginTask() reads it to decide whether a task
    // ends as soon as it starts.
    if (autoSkip_ && animation.allowsAutoSkip()) animation.skipMode_ = animation.skipped_ = true;
    logAnimation(animation, "started");
    ops::onAnimationStarted(*this, &animation);
    // The hook may have ended the animation, for instance through removeAnimation().
    if (animation.state_ != NodeState::Running) return;
    animation.begin();
    animation.drain();
}

void TaskSystem::animationEnded(TasksAnimation& animation) {
    if (animation.state_ == NodeState::Ended) return;
    // An animation that never started ends without a log entry or onAnimationFinished, so
    // listeners hear of no end without a start.
    const bool started = animation.state_ != NodeState::Waiting;
    animation.state_ = NodeState::Ended;
    animation.skipMode_ = false;
    // Tasks still running here hang off nodes that had ended already; they go with the animation.
    for (Task* task : std::vector<Task*>(animation.running_)) cancelTask(task);
    if (!started) return;
    logAnimation(animation, "ended");
    ops::onAnimationFinished(*this, &animation);
}

bool TaskSystem::skipAnimation(TasksAnimation* animation) {
    if (!animation || animation->system_ != this || animation->state_ == NodeState::Ended) return false;
    if (!animation->skippableByPlayer()) return false;
    const Busy busy(*this);
    // A skip can come before the first tick. The animation is then started here, hook included, so
    // its tasks still run and leave their results.
    if (animation->state_ == NodeState::Waiting) {
        animation->state_ = NodeState::Running;
        logAnimation(*animation, "started");
        ops::onAnimationStarted(*this, animation);
        if (animation->state_ != NodeState::Running) return true;
        animation->skipMode_ = true;
        animation->begin();
    }
    animation->skipMode_ = true;
    animation->skipped_ = true;
    logAnimation(*animation, "skipped");
    {
        const SkipScope skip(*this, true);
        for (Task* task : std::vector<Task*>(animation->running_)) {
            // A task that is not skippable keeps running and holds back what is chained after it.
            if (task->state_ != NodeState::Running || !task->skippable_) continue;
            task->skipped_ = true;
            {
                const Current current(*this, *task);
                ops::skip(*task);
            }
            // Unless skip() already ended the task, it is completed here, so finish() still brings
            // about the end result, such as a slide placed at its end point.
            if (task->state_ == NodeState::Running) completeTask(*task);
        }
    }
    animation->drain();
    return true;
}

void TaskSystem::discardAnimation(TasksAnimation* animation) {
    // Only an animation that has not started can be dropped this way. No hook is called, and the
    // next settle() lets go of it.
    if (!animation || animation->system_ != this || animation->state_ != NodeState::Waiting) return;
    animation->removed_ = true;
    animation->state_ = NodeState::Ended;
}

int TaskSystem::removeAnimation(const core::Value& id) {
    const Busy busy(*this);
    int removed = 0;
    // An index is used because a cancel hook may add animations and make the vector grow. The loop
    // goes on after a match, since several animations may share an id.
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        TasksAnimation& animation = *animations_[i];
        if (animation.state_ == NodeState::Ended || !(animation.id_ == id)) continue;
        ++removed;
        // Must come before the cancels: endNode() then schedules no successors, so cancelling one
        // task does not start the next.
        animation.removed_ = true;
        for (Task* task : std::vector<Task*>(animation.running_)) cancelTask(task);
        animationEnded(animation);
    }
    return removed;
}

// ---- the tick ----

void TaskSystem::tick(double dt) {
    const Busy busy(*this);
    // Raised first, so a task begun in tick 7 carries 7, fails the test 7 < 7 and gets its first
    // update in tick 8.
    ++tickIndex_;
    // The size is read again on each pass, since task code may add entries; none is taken out
    // while Busy is held, so the indexes stay true.
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i]->state_ == NodeState::Waiting) startAnimation(*animations_[i]);
    }
    for (std::size_t i = 0; i < animations_.size(); ++i) processAnimation(*animations_[i], dt);
    for (std::size_t i = 0; i < queues_.size(); ++i) processQueue(*queues_[i], dt);
}

void TaskSystem::processAnimation(TasksAnimation& animation, double dt) {
    if (animation.state_ != NodeState::Running) return;
    animation.drain();
    for (Task* task : std::vector<Task*>(animation.running_)) {
        // An update may end the whole animation, and the tasks left in the copy must then not be
        // updated.
        if (animation.state_ != NodeState::Running) return;
        if (task->state_ == NodeState::Running && task->startedTick_ < tickIndex_) updateTask(*task, dt);
    }
    animation.drain();
}

void TaskSystem::processQueue(TaskQueue& queue, double dt) {
    if (queue.hasActor && !queue.actor) {
        // The actor is gone: so is what it was to do.
        std::vector<Task*> doomed;
        for (const auto& task : queue.tasks) doomed.push_back(task.get());
        for (Task* task : doomed) cancelTask(task);
        return;
    }
    // If this update ends the front task, the loop below begins the next one in the same tick, so
    // no frame is lost between them.
    if (!queue.tasks.empty()) {
        Task& front = *queue.tasks.front();
        if (front.state_ == NodeState::Running && front.startedTick_ < tickIndex_) updateTask(front, dt);
    }
    // With three tasks that end at once followed by a wait of some length, one tick begins all
    // four and stops at the wait, which is then Running.
    for (int started = 0; started < kMaxStartsPerQueue && !queue.tasks.empty(); ++started) {
        Task& front = *queue.tasks.front();
        if (front.state_ != NodeState::Waiting) break;
        beginTask(front);
    }
}

void TaskSystem::bury(std::unique_ptr<core::Object> object) {
    if (object) graveyard_.push_back(std::move(object));
}

void TaskSystem::settle() {
    if (depth_ > 0) return;
    for (auto& animation : animations_) {
        // The move leaves a null entry behind, which the erase below takes out before anything is
        // destroyed.
        if (animation->state_ == NodeState::Ended) bury(std::move(animation));
    }
    std::erase_if(animations_, [](const auto& a) { return !a; });
    std::erase_if(queues_, [this](const std::unique_ptr<TaskQueue>& queue) {
        if (!queue->tasks.empty()) return false;
        // The index entry goes with its queue; otherwise a later life token at the same address
        // would find a dangling pointer.
        queueIndex_.erase(queue->key);
        return true;
    });
    // The dead are moved to a local list, so a destructor that leads back to bury() does not add
    // to the list being cleared.
    std::vector<std::unique_ptr<core::Object>> dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
}

// ---- the log ----

void TaskSystem::logAnimation(const TasksAnimation& animation, std::string_view what) {
    const core::Value id = animation.animationId();
    levelLog(runtime(), "animation", what, id.isString() ? id.asString() : runtime().toText(id));
}

void TaskSystem::logTaskPassedOver(const Task& task) {
    levelLog(runtime(), "task", task.className().str(), "passed over: its condition does not hold");
}

void TaskSystem::logTask(const Task& task) {
    const core::Value actor = task.actorValue();
    // An actor id that found no object is logged as text; the dash is for a task with neither an
    // actor nor an id.
    std::string who = actor.isNil() ? runtime().toText(task.actorId()) : logName(runtime(), actor);
    levelLog(runtime(), "task", task.className().str(), task.actorId().isNil() && actor.isNil() ? std::string("-") : who);
}

// ---- hooks and actors ----

void TaskSystem::onTaskStart(Task*) {}
void TaskSystem::onTaskFinish(Task*) {}
void TaskSystem::onTaskCancel(Task*) {}
void TaskSystem::onAnimationStarted(TasksAnimation*) {}
void TaskSystem::onAnimationFinished(TasksAnimation*) {}

core::Value TaskSystem::resolveActor(const core::Value& id) const {
    if (id.isObject()) return id.asObject() ? id : core::Value();
    if (id.isNil()) return {};
    // The resolver is asked first, and the registered actors serve when it finds no object.
    if (resolver_) {
        core::Value found = resolver_(id);
        if (found.asObject()) return found;
    }
    core::Value found = actors_->get(id);
    return found.asObject() ? found : core::Value();
}

void TaskSystem::registerActor(const core::Value& id, const core::Value& object) {
    // The comparison with itself catches NaN, which equals nothing and so could never be looked up
    // again.
    if (id.isNil() || (id.isNumber() && id.asNumber() != id.asNumber())) return;
    actors_->set(id, object);
}

void TaskSystem::bind(core::ClassBuilder<TaskSystem>& b) {
    using T = TaskSystem;
    b.method<&T::addTask>("addTask");
    b.method<&T::addTaskAtFront>("addTaskAtFront");
    b.method<&T::addTasks>("addTasks");
    b.method<&T::cancelTask>("cancelTask");
    b.method<&T::cancelAllTasksFor>("cancelAllTasksFor");
    b.method<&T::hasTaskFor>("hasTaskFor");
    b.method<&T::pendingWorkTaskWithCount>("pendingWorkTaskWithCount");
    b.method<&T::newAnimation>("newAnimation");
    b.method<&T::skipAnimation>("skipAnimation");
    b.method<&T::removeAnimation>("removeAnimation");
    // Bound raw so the trigger's arguments, however many, reach the tasks as one unchanged list.
    b.rawMethod<&offerTrigger>("handleTrigger");
    b.method<&T::click>("click");
    b.method<&T::registerActor>("registerActor");
    b.op(ops::onTaskStart);
    b.op(ops::onTaskFinish);
    b.op(ops::onTaskCancel);
    b.op(ops::onAnimationStarted);
    b.op(ops::onAnimationFinished);
    b.getter<&T::skipping>("skipping");
    b.property<&T::autoSkip, &T::setAutoSkip>("autoSkip");
    b.getter<&T::storySlots>("storySlots");
}

}  // namespace atelier::host
