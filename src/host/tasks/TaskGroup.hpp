#pragma once

#include "host/tasks/TaskNode.hpp"

namespace atelier::host {

// A group of nodes: its `add`ed members start when it starts, and it ends when every node in
// it (members and what is chained beside or after them) has ended; an empty group at once.
class TaskGroup : public TaskNode {
public:
    using TaskNode::TaskNode;

    std::size_t pendingMembers() const { return pending_; }

    static void bind(core::ClassBuilder<TaskGroup>&) {}

protected:
    void wire(TaskNode& node, Link how) override;
    void begin() override;
    void wireMember(TaskNode& node);
    // One node of the group has ended.
    virtual void memberEnded();

    std::vector<TaskNode*> initial_;
    std::size_t pending_ = 0;

    friend class TaskNode;
    friend class TasksAnimation;
};

}  // namespace atelier::host
