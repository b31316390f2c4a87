#pragma once

#include <initializer_list>
#include <utility>

#include "core/Runtime.hpp"
#include "game/minigames/MiniGame.hpp"
#include "game/minigames/minigameClasses.hpp"
#include "testValues.hpp"

namespace atelier::game::testing {

using namespace atelier::testing;

// A minigame description of one ordered button, with the description's own keys over it.
inline core::TablePtr oneButtonMiniGame(std::initializer_list<std::pair<core::Value, core::Value>> own = {}) {
    core::TablePtr t = T({{"class", "MiniGame"}, {"items", L({T({{"type", "Button"}, {"ordinal", 1}})})}});
    for (const auto& [k, v] : own) t->set(k, v);
    return t;
}

// The registry `minigames` with the gesture blueprints and these descriptions.
inline void setMiniGames(core::Runtime& rt, std::initializer_list<std::pair<const char*, core::TablePtr>> descriptions) {
    rt.setGlobal(core::Str("minigames"), core::Value(core::Table::make()));
    addMiniGameBlueprints(rt);
    const core::TablePtr registry = rt.global(core::Str("minigames")).asTable();
    for (const auto& [id, desc] : descriptions) registry->set(id, desc);
}

// Reports every step still to do, as the minigame's elements would when played.
inline void finishAllSteps(MiniGame& game) {
    const core::ObjectRef self = game.ref();
    while (self && game.started && game.stepsCompleted < game.steps) game.stepDone({});
}

// Lets the minigame's time run out now.
inline void runOutOfTime(MiniGame& game) {
    game.timer = game.timeout;
    game.onTick(1);
}

}  // namespace atelier::game::testing
