/*
 * Registers the `splash` and `splashTransition` entries in the runtime's `scenes` table. The
 * transition's child nodes are described once as tables, and its onActivate handler later finds
 * the live nodes by name to give them a portrait and a tip. The names in the child tables and in
 * the handler therefore have to stay in step.
 */
#include "game/frontend/loadingScreen.hpp"

#include <memory>
#include <optional>

#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

int random(core::Runtime& rt, core::Values bounds) {
    return static_cast<int>(core::first(rt.call(rt.path("math.Random"), bounds)).asInt(1));
}

// Tip 0 is kept for a player who has reached the last chapter.
int drawTip(core::Runtime& rt) {
    // Without a player object a default LevelInfo decides the range. Chapter 6 draws from 0 to 11,
    // which is twelve tips; other chapters pass the single bound 11, which leaves 0 out.
    const core::Object* player = rt.global(n::player).asObject();
    const host::LevelInfo current = player ? host::LevelInfo::read(player->get(n::currentLevel)) : host::LevelInfo{};
    return current.chapterID == 6 ? random(rt, {0, 11}) : random(rt, {11});
}

}  // namespace

void registerLoadingScreen(core::Runtime& rt) {
    const TablePtr scenes = rt.ensureTable("scenes");
    const host::NodeWorld& screen = rt.service<host::NodeWorld>();
    const double w = screen.unitWidth(), h = screen.unitHeight();
    scenes->set("splash", Table::of({{"class", "SplashScene"}, {"width", 2048}, {"height", 1536}, {"x", w / 2}, {"y", h / 2}}));

    const TablePtr portrait = Table::of({{"class", "Sprite"}, {"name", "LOADING_SPRITE"}, {"image", kLoadingPortraits[0]}, {"anchor", "center"},
                                         {"y", -100}, {"scale", 2}});
    portrait->set("children", Table::list({Value(preset(rt, "txt_title_small", {{"class", "Label"}, {"textId", "LOADING"}, {"textSize", 80},
                                                                                  {"color1", 16711884}, {"y", 135}, {"anchor", "center"}}))}));
    const TablePtr background = Table::of({{"class", "Sprite"}, {"name", "LOADING_SPRITE"}, {"image", "images/gui/screen_loading/background"},
                                           {"anchor", "center"}, {"scale", 3}});
    const TablePtr tip = preset(rt, "txt_button", {{"class", "Label"}, {"name", "LOADING_TIP"}, {"textSize", 50}, {"color1", 16711884}, {"outlineAlpha", 0},
                                                   {"maxWidth", 2000}, {"wordWrap", true}, {"y", 600}, {"anchor", "center"}});
    // Held through a shared pointer because the handler is a const lambda that may be copied, and
    // its copies must see the same tip. Empty means that no tip has been drawn yet.
    auto kept = std::make_shared<std::optional<int>>();
    const Value onActivate(core::makeFunction(n::onActivate, [&rt, kept](const core::Values& a) -> core::Values {
        auto* transition = core::arg(a, 0).as<host::GameNode>();
        if (!transition) return {};
        if (auto* sprite = dynamic_cast<host::Sprite*>(transition->getChild(n::LOADING_SPRITE))) {
            // The draw runs from 1 to 5 while the array starts at 0, so a draw of 3 takes index 2,
            // the smile portrait. A longer array needs a higher upper bound here.
            sprite->setImage(core::Str(kLoadingPortraits[random(rt, {1, 5}) - 1]));
            sprite->setY(-100);
        }
        if (!*kept) *kept = drawTip(rt);
        // The tip's table carries no textId, so the label receives it here at every activation. A
        // kept tip of 7 gives LOADING_TIP_7.
        if (auto* label = dynamic_cast<host::Label*>(transition->getChild(n::LOADING_TIP))) label->setTextId(core::Str("LOADING_TIP_" + std::to_string(**kept)));
        return {};
    }));
    scenes->set("splashTransition", Table::of({{"class", "FadeBlackTransition"},
                                               {"time", 300},
                                               {"showCrossPromotion", false},
                                               {"x", w / 2},
                                               {"y", h / 2},
                                               {"onActivate", onActivate},
                                               {"children", Table::list({Value(portrait), Value(background), Value(tip)})}}));
}

}  // namespace atelier::game
