/*
 * Counts the nodes of a group that have yet to end and ends the group when none is left.
 */
#include "host/tasks/TaskGroup.hpp"

namespace atelier::host {

void TaskGroup::wire(TaskNode& node, Link how) {
    if (how == Link::Start) {
        wireMember(node);
    } else {
        TaskNode::wire(node, how);
    }
}

void TaskGroup::wireMember(TaskNode& node) {
    node.parent_ = this;
    initial_.push_back(&node);
    ++pending_;
    // A member added after begin() has missed its loop over initial_, so it is scheduled here.
    if (hasStarted()) schedule(node);
}

void TaskGroup::begin() {
    state_ = NodeState::Running;
    startBeside();
    for (TaskNode* node : initial_) schedule(*node);
    if (pending_ == 0) endNode();
}

void TaskGroup::memberEnded() {
    if (pending_ > 0) --pending_;
    if (pending_ == 0 && state_ == NodeState::Running) endNode();
}

}  // namespace atelier::host
