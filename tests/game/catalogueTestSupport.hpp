#pragma once

#include <algorithm>
#include <optional>

#include "game/boosts/Boost.hpp"
#include "game/boosts/BoostButtonsDialog.hpp"
#include "game/boosts/BoostRegistry.hpp"
#include "game/hud/InGameUIDialog.hpp"
#include "game/level/placeholderClasses.hpp"
#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelHost.hpp"
#include "host/nodes/Input.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game::testing {

// Levels of the real catalogue played by a fresh profile, with the HUD and booster column at hand.
struct CatalogueGame : Game {
    CatalogueGame() {
        engine.openSaves(std::nullopt);
        engine.content().loadLevelCatalogue();
        declarePlaceholderClasses(rt);
    }
    host::Player& player() { return *rt.global(core::Str("player")).as<host::Player>(); }
    core::TablePtr spec(host::LevelInfo info) { return engine.content().gameInfo().getLevelSpec(info).asTable(); }
    // Builds the level as the level flow starts it; `offered` replaces the `LevelSpec`'s boosters first
    // (nil takes the list away).
    host::Level& load(host::LevelInfo info, std::optional<core::Value> offered = std::nullopt) {
        if (offered) spec(info)->set("levelBoosts", *offered);
        player().setChapterLevelScene(info.toValue(), 1);
        host::LevelRequest request;
        request.info = info;
        return rt.service<host::LevelHost>().load(request, engine.content().modules());
    }
    InGameUIDialog* hud() { return rt.global(core::Str("guiBar")).as<InGameUIDialog>(); }
    BoostButtonsDialog* column() { return hud() ? hud()->boostButtons() : nullptr; }
    Boost& boost(const char* type) { return *rt.service<BoostRegistry>().find(core::Value(type)); }
    host::GameNode* button(Boost& b) { return b.button.as<host::GameNode>(); }
    // A click on the booster's button, taken at once, without time passing.
    void click(Boost& b) {
        rt.service<host::Input>().click(*button(b));
        frame.tick(0);
    }
    // Frames of 100 ms (a shorter last one) until the frame clock reads `ms`.
    void runTo(double ms) {
        while (frame.now() < ms) frame.tick(std::min(100.0, ms - frame.now()));
    }
};

// One booster entry of a level spec, with a time and stock of its own where given.
inline core::Value offer(const char* type, std::optional<double> duration = std::nullopt, std::optional<double> cooldown = std::nullopt) {
    core::TablePtr e = core::Table::of({{"type", type}});
    if (duration) e->set("duration", *duration);
    if (cooldown) e->set("cooldown", *cooldown);
    return core::Value(e);
}

}  // namespace atelier::game::testing
