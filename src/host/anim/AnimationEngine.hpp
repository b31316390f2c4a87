#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class GameNode;
class Modifier;
class ModifierRoot;

// Runs every animation of the runtime. Time moves only through `advance`; within it each
// modifier gets exactly the time it needs and hands what it did not use to what follows, so a
// chain of short steps comes out the same whatever the length of the ticks.
class AnimationEngine {
public:
    // Starts a task description chained on an animation; answers whether the task still runs
    // (asked each frame), or nothing when it ended at once.
    using TaskStarter = std::function<std::function<bool()>(const core::TablePtr& desc)>;

    explicit AnimationEngine(core::Runtime& rt);
    ~AnimationEngine();
    AnimationEngine(const AnimationEngine&) = delete;
    AnimationEngine& operator=(const AnimationEngine&) = delete;

    // A new, empty animation on a node (or on none), running from the next animation phase.
    ModifierRoot& newRoot(GameNode* node, const core::Str& name);
    // What `add`, `also` and `atEnd` accept: a handle; a setup of a modifier class; otherwise a
    // task description, which becomes a modifier that runs the task.
    Modifier& modifierFor(const core::Value& handleOrDesc);

    void advance(double dt, double startTime);
    // The engine time of the step being run (inside `advance`), else of the last advance's end.
    double now() const { return now_; }
    void setNow(double t) { now_ = t; }
    bool advancing() const { return advancing_; }
    // Counts the advances so far, the running one included.
    std::uint64_t advanceCount() const { return advances_; }

    // Removes every animation bound to the node.
    void cancelFor(const GameNode& node);
    // Animations not yet finished or removed.
    std::size_t runningCount() const;

    // How a task description chained on an animation runs: a call task (its class deriving
    // from "CallTask") is built and started on the spot and ends at once; any other task is
    // queued on the task runner, and the chain goes on once it has ended. A starter set here
    // takes over from both.
    void setTaskStarter(TaskStarter starter) { taskStarter_ = std::move(starter); }
    std::function<bool()> startTask(const core::TablePtr& desc);
    // Nodes for which this answers true hold their animations (a paused level's layer).
    void setPauseFilter(std::function<bool(const GameNode&)> filter) { pauseFilter_ = std::move(filter); }
    bool isPaused(const GameNode& node) const { return pauseFilter_ && pauseFilter_(node); }

private:
    friend class Modifier;
    Modifier& store(std::unique_ptr<Modifier> m);
    // Runs a set of modifiers side by side; those chained after one that ends join the set with
    // the time it left. The least time left once the whole set has ended, else nothing.
    std::optional<double> runSet(std::vector<Modifier*>& set, double dt, double at, Modifier* holder, int link);
    void sweep();

    core::Runtime& rt_;
    std::vector<std::unique_ptr<Modifier>> store_;
    std::vector<Modifier*> top_;
    TaskStarter taskStarter_;
    std::function<bool(const GameNode&)> pauseFilter_;
    double now_ = 0;
    bool advancing_ = false;
    std::uint64_t advances_ = 0;
};

}  // namespace atelier::host
