#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

class TaskSystem;
class TaskGroup;
class TasksAnimation;

enum class NodeState : std::uint8_t { Waiting, Running, Ending, Ended };

// A node of a task tree: a task or a group of nodes. A new node goes at the start of the node
// it is called on (`add`), beside it (`also`: they start together) or after it (`atEnd`: it
// starts when that node has ended). Each call returns the new node.
class TaskNode : public core::Object {
public:
    using Object::Object;

    NodeState state() const { return state_; }
    bool hasStarted() const { return state_ != NodeState::Waiting; }
    bool hasEnded() const { return state_ == NodeState::Ended; }
    bool isRunning() const { return state_ == NodeState::Running; }
    TaskSystem* system() const { return system_; }
    TasksAnimation* animation() const { return animation_; }

    TaskNode* add(const core::TablePtr& desc);
    TaskNode* also(const core::TablePtr& desc);
    TaskNode* atEnd(const core::TablePtr& desc);
    TaskNode* addGroup();
    TaskNode* alsoGroup();
    TaskNode* atEndGroup();

    static void bind(core::ClassBuilder<TaskNode>& b);

protected:
    enum class Link : std::uint8_t { Start, Beside, After };

    // Puts a new node of the same tree in place; each kind of node says what its start means.
    virtual void wire(TaskNode& node, Link how);
    // A node outside any tree takes only a task after it; tasks in a queue answer that.
    virtual TaskNode* attachOutsideTree(std::unique_ptr<TaskNode> node, Link how);
    void wireBeside(TaskNode& node);
    void wireAfter(TaskNode& node);
    void schedule(TaskNode& node);

    // Starts the node. A bare node has nothing to run and ends at once.
    virtual void begin();
    // The nodes beside this one start with it.
    void startBeside();
    // Marks the node ended: the nodes after it start and its group learns.
    void endNode();

    TaskSystem* system_ = nullptr;
    TasksAnimation* animation_ = nullptr;
    TaskGroup* parent_ = nullptr;
    std::vector<TaskNode*> with_;
    std::vector<TaskNode*> then_;
    NodeState state_ = NodeState::Waiting;

private:
    TaskNode* attach(const core::TablePtr& desc, bool group, Link how);

    friend class TaskSystem;
    friend class TaskGroup;
    friend class TasksAnimation;
};

}  // namespace atelier::host
