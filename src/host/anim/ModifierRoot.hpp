#pragma once

#include <deque>
#include <vector>

#include "host/anim/AnimationStep.hpp"
#include "host/anim/Modifier.hpp"

namespace atelier::host {

// The handle of a node animation: the steps `animate` queued, run one after another, a
// simultaneous group counting as one step that ends with its longest member.
class ModifierRoot : public Modifier {
public:
    using Modifier::Modifier;

    void addStep(core::TablePtr step);
    void beginGroup();
    void addGroupMember(core::TablePtr step);
    void endGroup() { groupOpen_ = false; }
    // A step that, queued while the animations run, waits for the next frame: a repeat every
    // 0 ms runs once a frame.
    void addFrameStep(core::TablePtr step);
    std::size_t pendingSteps() const { return slots_.size(); }
    bool hasContents() const override { return hasChildren() || !slots_.empty(); }

    static void bind(core::ClassBuilder<ModifierRoot>&) {}

protected:
    std::optional<double> runOwn(double dt, double at) override;

private:
    struct Slot {
        std::vector<AnimationStep> members;  // fixed once the slot has started running
        bool group = false;
        bool started = false;
        std::optional<double> advance(double budget, double at, ModifierRoot& root);
    };
    // A deque, because a step's call may queue more steps while it runs.
    std::deque<Slot> slots_;
    bool groupOpen_ = false;
};

}  // namespace atelier::host
