#pragma once

#include "core/Bind.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// Fixed left and right points and numbered slots where cutscenes place their figures.
class SimpleCutscenePoints : public host::GameNode {
public:
    using GameNode::GameNode;

    void init(const core::TablePtr& setup) override;
    // "left", "right", or a slot number (a number or its text); any other id is reported and
    // answers (0, 0).
    core::Value getSlot(const core::Value& id);

    core::Value leftPoint;
    core::Value rightPoint;
    core::Value slotPoints;

    static void bind(core::ClassBuilder<SimpleCutscenePoints>& b);
};

}  // namespace atelier::game
