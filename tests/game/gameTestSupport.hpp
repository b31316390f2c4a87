#pragma once

#include <functional>
#include <string>

#include "core/Runtime.hpp"
#include "game/Game.hpp"
#include "testWorld.hpp"

namespace atelier::game::testing {

using namespace atelier::testing;

// An engine with the game loaded; `before` runs on the runtime first (flags the modules read).
struct Game : host::testing::World {
    explicit Game(const std::function<void(core::Runtime&)>& before = {}) {
        if (before) before(rt);
        loadGame(engine);
    }
    host::GameNode& addBlueprint(const char* name) { return stage.addChild(rt.path(std::string("blueprints.") + name)); }
    // Calls a global or a method by name as data would.
    core::Values call(const char* dotted, const core::Values& args) { return rt.call(rt.path(dotted), args); }
};

}  // namespace atelier::game::testing
