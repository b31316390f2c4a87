/*
 * Bundles an engine with direct references to its runtime, node world, frame and stage, so a test
 * can add nodes and advance time in one call.
 */
#pragma once

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::host::testing {

using namespace atelier::testing;

// A fresh engine with the stage ready.
struct World {
    Engine engine;
    // Members initialise in declaration order and each reference comes from one above it, so keep
    // this order.
    core::Runtime& rt = engine.runtime();
    NodeWorld& world = rt.service<NodeWorld>();
    Frame& frame = rt.service<Frame>();
    GameNode& stage = world.stage();

    GameNode& add(const core::TablePtr& setup) { return stage.addChild(core::Value(setup)); }
    void tick(double ms, int times = 1) {
        for (int i = 0; i < times; ++i) frame.tick(ms);
    }
};

}  // namespace atelier::host::testing
