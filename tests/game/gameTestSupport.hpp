#pragma once

#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "game/Game.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::game::testing {

using namespace atelier::testing;

// An engine with the game loaded; `before` runs on the runtime first (flags the modules read).
struct Game {
    host::Engine engine;
    core::Runtime& rt = engine.runtime();
    host::Frame& frame = rt.service<host::Frame>();
    host::GameNode& stage = rt.service<host::NodeWorld>().stage();

    explicit Game(const std::function<void(core::Runtime&)>& before = {}) {
        if (before) before(rt);
        loadGame(engine);
    }
    host::GameNode& add(const core::TablePtr& setup) { return stage.addChild(core::Value(setup)); }
    host::GameNode& addBlueprint(const char* name) { return stage.addChild(rt.path(std::string("blueprints.") + name)); }
    void tick(double ms, int times = 1) {
        for (int i = 0; i < times; ++i) frame.tick(ms);
    }
    // Calls a global or a method by name as data would.
    core::Values call(const char* dotted, const core::Values& args) { return rt.call(rt.path(dotted), args); }
};

}  // namespace atelier::game::testing
