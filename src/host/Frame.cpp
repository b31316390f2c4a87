#include "host/Frame.hpp"

#include "core/Runtime.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {

Frame::Frame(core::Runtime& rt) : rt_(rt) {}

void Frame::setHook(Phase phase, Hook hook) {
    switch (phase) {
        case Phase::Triggers: triggers_ = std::move(hook); break;
        case Phase::Tasks: tasks_ = std::move(hook); break;
        default: throw core::Error("only the trigger and task phases take a hook");
    }
}

double Frame::now() const {
    if (phase_ == Phase::Animations) return rt_.service<AnimationEngine>().now();
    return time_;
}

void Frame::tick(double ms) {
    if (phase_ != Phase::Idle) throw core::Error("a frame cannot start inside another frame");
    if (!(ms >= 0)) throw core::Error("a frame cannot last " + std::to_string(ms) + " ms");
    struct Reset {
        Phase& p;
        ~Reset() { p = Phase::Idle; }
    } reset{phase_};
    const double start = time_;
    phase_ = Phase::Input;
    rt_.service<Input>().deliver();
    phase_ = Phase::Triggers;
    if (triggers_) triggers_(ms);
    phase_ = Phase::Tasks;
    if (tasks_) {
        tasks_(ms);
    } else if (TaskSystem* system = TaskSystem::of(rt_)) {
        system->tick(ms);
    }
    phase_ = Phase::Animations;
    rt_.service<AnimationEngine>().advance(ms, start);
    time_ = start + ms;
    phase_ = Phase::Ticks;
    tickNodes(ms);
    phase_ = Phase::Removal;
    rt_.service<NodeWorld>().removeObsolete();
}

void Frame::tickNodes(double dt) {
    NodeWorld& world = rt_.service<NodeWorld>();
    GameNode& stage = world.stage();
    // Who is ticked is settled before the first onTick: nodes added meanwhile wait a frame.
    const std::uint64_t version = world.treeVersion();
    if (!tickedKnown_ || tickedVersion_ != version) {
        ticked_.clear();
        stage.forEachInTree([this](GameNode& n) { ticked_.push_back(Ticked{n.ref(), n.classTick()}); });
        tickedVersion_ = version;
        tickedKnown_ = true;
    }
    // Taken out while it is walked, and kept for the next frame if the tree is still the same
    // (and no onTick raised).
    std::vector<Ticked> order = std::move(ticked_);
    ticked_.clear();
    tickedKnown_ = false;
    const core::Name& onTick = ops::onTick;
    for (const Ticked& entry : order) {
        auto* node = static_cast<GameNode*>(entry.ref.get());  // collected from nodes only
        if (!node) continue;
        // A function data stored under onTick runs in place of the class's; the base's onTick
        // does nothing, so such a node needs a call only for that.
        const core::TablePtr& own = node->ownFieldsIfAny();
        const bool replaced = own && own->holdsFunctions() && node->replacement(onTick) != nullptr;
        if ((!entry.tick && !replaced) || node->obsolete()) continue;
        // Every node gathered was in the tree; only a change to the tree can have taken it out.
        if (world.treeVersion() != version && node->isDeleted()) continue;
        if (replaced) {
            ops::onTick(*node, dt);
        } else {
            entry.tick(node, dt);
        }
    }
    // Kept either way, so the next gathering reuses its room.
    ticked_ = std::move(order);
    tickedKnown_ = world.treeVersion() == version;
}

}  // namespace atelier::host
