/*
 * Builds and walks the tree of nodes that makes up an animation. The calls that add a node go
 * through attach(), which makes it, hands it to the animation to own and lets wire() link it by
 * plain pointers. Starting a node schedules those in with_, ending it schedules those in then_,
 * and endNode() reports to the parent group or, without one, to the animation.
 */
#include "host/tasks/TaskNode.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskGroup.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::host {

TaskNode* TaskNode::add(const core::TablePtr& desc) { return attach(desc, false, Link::Start); }
TaskNode* TaskNode::also(const core::TablePtr& desc) { return attach(desc, false, Link::Beside); }
TaskNode* TaskNode::atEnd(const core::TablePtr& desc) { return attach(desc, false, Link::After); }
TaskNode* TaskNode::addGroup() { return attach(nullptr, true, Link::Start); }
TaskNode* TaskNode::alsoGroup() { return attach(nullptr, true, Link::Beside); }
TaskNode* TaskNode::atEndGroup() { return attach(nullptr, true, Link::After); }

TaskNode* TaskNode::attach(const core::TablePtr& desc, bool group, Link how) {
    if (!system_) {
        runtime().assertion(false, "task node without a task system: " + toText());
        return nullptr;
    }
    if (!animation_ && (group || how != Link::After)) {
        runtime().assertion(false, "only nodes of an animation take nodes beside or inside them: " + toText());
        return nullptr;
    }
    if (!group && !desc) {
        runtime().assertion(false, "a task needs a task description: " + toText());
        return nullptr;
    }
    std::unique_ptr<TaskNode> node;
    if (group) {
        node = system_->makeGroup();
    } else {
        node = system_->makeTask(desc);
    }
    if (!animation_) return attachOutsideTree(std::move(node), how);
    if (animation_->hasEnded()) return nullptr;  // nothing runs in a finished animation
    TaskNode& owned = animation_->own(std::move(node));
    wire(owned, how);
    return &owned;
}

void TaskNode::wire(TaskNode& node, Link how) {
    if (how == Link::After) {
        wireAfter(node);
    } else {
        wireBeside(node);  // the start of a task is the task itself starting
    }
}

TaskNode* TaskNode::attachOutsideTree(std::unique_ptr<TaskNode>, Link) { return nullptr; }

void TaskNode::wireBeside(TaskNode& node) {
    node.parent_ = parent_;
    with_.push_back(&node);
    // Counted as soon as it is linked, so the group cannot reach zero and end while this node is
    // still to come.
    if (parent_) ++parent_->pending_;
    if (hasStarted()) schedule(node);
}

void TaskNode::wireAfter(TaskNode& node) {
    node.parent_ = parent_;
    then_.push_back(&node);
    if (parent_) ++parent_->pending_;
    // If this node has ended, endNode() has already walked then_ and would not start the newcomer.
    if (hasEnded()) schedule(node);
}

void TaskNode::schedule(TaskNode& node) {
    if (animation_) animation_->schedule(node);
}

void TaskNode::begin() {
    state_ = NodeState::Running;
    startBeside();
    endNode();
}

void TaskNode::startBeside() {
    for (TaskNode* node : with_) schedule(*node);
}

void TaskNode::endNode() {
    state_ = NodeState::Ended;
    // In a removed animation nothing further starts, so neither the successors nor the parent hear
    // of the end.
    if (animation_ && animation_->removed_) return;
    for (TaskNode* node : then_) schedule(*node);
    // The successors were counted when they were wired, so in a group holding a chain of two the
    // count drops from 2 to 1 here and the group stays open. The animation is a node too, and must
    // not report its own end to itself.
    if (parent_) {
        parent_->memberEnded();
    } else if (animation_ && animation_ != this) {
        animation_->tailEnded();
    }
}

void TaskNode::bind(core::ClassBuilder<TaskNode>& b) {
    using T = TaskNode;
    b.method<&T::add>("add");
    b.method<&T::also>("also");
    b.method<&T::atEnd>("atEnd");
    b.method<&T::addGroup>("addGroup");
    b.method<&T::alsoGroup>("alsoGroup");
    b.method<&T::atEndGroup>("atEndGroup");
    b.getter<&T::isRunning>("isRunning");
    b.getter<&T::hasEnded>("hasEnded");
}

}  // namespace atelier::host
