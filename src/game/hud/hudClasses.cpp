/*
 * Defines the HUD class for the runtime and describes its node tree as nested tables stored under
 * `blueprints`. Small helpers make the tables: `sprite`, `node` and `indicator` for single pieces,
 * `clockContainer` and `container` for the two halves of the HUD, which `registerHudClasses` joins
 * as children of one root. No node is made here; the tables only name a class, its properties and
 * its children. The `setups` presets and the `isPhone` global are read while the tables are built,
 * so both must be in place before registration.
 */
#include "game/hud/hudClasses.hpp"

#include "core/Registry.hpp"
#include "game/hud/InGameUIDialog.hpp"
#include "game/hud/hudNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"

namespace atelier::game {

namespace n = hudNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The entries of `more` are set after the three basic ones, so an extra with the same key replaces
// the basic value. For example, `clock_frame` below passes alpha 0 and ends up with four entries:
// class, name, image and alpha.
TablePtr sprite(const core::Name& name, const char* image, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{n::class_, n::Sprite}, {n::name, name}, {n::image, image}});
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

TablePtr node(const core::Name& name, TablePtr children) {
    return Table::of({{n::class_, n::GameNode}, {n::name, name}, {"children", std::move(children)}});
}

// One goal indicator: the empty picture, and over it the hidden "earned" one.
TablePtr indicator(const char* empty, const char* earned) {
    // The scale belongs to the outer sprite alone; the earned picture has no scale of its own. It
    // starts hidden, so a fresh indicator shows its goal as not yet reached.
    return Table::of({{n::class_, n::Sprite},
                      {n::image, empty},
                      {n::scale, 0.18},
                      {"children", Table::list({sprite(n::earned, earned, {{n::visible, false}})})}});
}

// The `pointer` entry holds the same text as the name of the first child, `clock_pointer`, so a
// rename has to change both. The frame starts with alpha 0 and the lock picture starts invisible,
// which leaves it to running code to bring them up.
TablePtr clockContainer() {
    // The HUD sets the time: the clock does not run by itself.
    TablePtr clock = Table::of({{n::class_, n::Clock},
                                {n::name, n::clock},
                                {n::image, "images/gui/hud/clock_frame"},
                                {n::clockFacePointer, "images/gui/hud/clock_pointer"},
                                {n::clockPastTimeFace, "images/gui/hud/clock_frame_purple"},
                                {n::clockFaceReverse, "images/gui/hud/clock_frame_green"},
                                {n::running, false},
                                {"children", Table::list({sprite("clock_pointer", "images/gui/hud/clock_pointer"),
                                                          sprite(n::clock_frame, "images/gui/hud/side_clock_frame", {{n::alpha, 0}}),
                                                          sprite(n::clock_lock, "images/gui/level_boosters/timestop_clockoverlay",
                                                                 {{n::visible, false}})})},
                                {n::pointer, "clock_pointer"}});
    // The button hangs in the same container as the clock, with its y of -310 counted from there,
    // so moving the container moves both.
    TablePtr next = Table::of({{n::class_, n::Button},
                               {n::name, n::nextCustomerButton},
                               {n::y, -310},
                               {"children", Table::list({sprite(n::nextCustomerSprite, "images/gui/hud/nextcustomer_btn")})}});
    return node(n::clock_container, Table::list({clock, next}));
}

TablePtr container(core::Runtime& rt) {
    const TablePtr setups = rt.ensureTable("setups");
    const auto label = [&](const core::Name& name, std::initializer_list<std::pair<Value, Value>> own) {
        // The preset is looked up now, at registration, so a different `outline` put into `setups`
        // later does not reach these labels. The entries of `own` are written last and win over
        // whatever has the same key.
        TablePtr t = withPreset(setups->get(n::outline), {{n::class_, n::Label}, {n::name, name}, {n::anchor, n::center}});
        for (const auto& [k, v] : own) t->set(k, v);
        return t;
    };
    TablePtr calendar = sprite(n::calendar, "images/gui/hud/level_area",
                               {{"children", Table::list({label(n::episode_text, {{n::textId, n::EPISODE}, {n::y, -20}}),
                                                          label(n::episode_value, {{n::text, ""}, {n::y, 25}})})}});
    // The scale is chosen once, when the blueprint is built: 1.18 if `isPhone` is truthy by then,
    // otherwise 1. A later change of that global leaves the button as it is.
    TablePtr menu = withPreset(setups->get(n::btn), {{n::class_, n::Button},
                                                     {n::name, n::menu},
                                                     {n::image, "images/gui/hud/pause_btn"},
                                                     {n::scale, rt.global(n::isPhone).truthy() ? 1.18 : 1}});
    TablePtr mouseHole = sprite(n::mouse_hole, "images/gui/hud/mousehole",
                                {{"children", Table::list({sprite(n::mouse_found, "images/animals/mouse/idle", {{n::scale, 0.9}, {n::visible, false}}),
                                                           label(n::mouse_count, {{n::text, "0"}})})}});
    // The `stars` node is listed without children, since the goal indicators have blueprints of
    // their own and their kind depends on the level.
    TablePtr elements = node(n::game_elements,
                             Table::list({sprite(n::score_field, "images/gui/hud/score_field", {{"children", Table::list({label(n::score_value, {{n::text, "0"}})})}}),
                                          label(n::score_text, {{n::textId, n::SCORE}}), mouseHole,
                                          Table::of({{n::class_, n::GameNode}, {n::name, n::stars}}),
                                          Table::of({{n::class_, n::Tray}, {n::name, n::tray}})}));
    return node(n::container, Table::list({sprite(n::background, "images/gui/hud/gui_bar"), sprite(n::background_sparkles, "images/gui/hud/sparkles"),
                                           calendar, menu, elements,
                                           Table::of({{n::class_, n::GameNode}, {n::name, n::coin_follow_target}})}));
}

}  // namespace

void registerHudClasses(core::Runtime& rt) {
    // The base given by name matches the C++ base of `InGameUIDialog`; the two have to agree.
    rt.registry().defineGameClass<InGameUIDialog>(n::InGameUIDialog, n::Sprite);
    const TablePtr blueprints = rt.ensureTable("blueprints");
    blueprints->set(n::small_star_earned, indicator("images/gui/dialog_score/star_empty", "images/gui/hud/star"));
    blueprints->set(n::small_diamond_earned, indicator("images/gui/dialog_score/diamond_big_field", "images/gui/hud/diamond"));
    blueprints->set(n::InGameUIDialog, Table::of({{n::class_, n::InGameUIDialog},
                                                  {n::name, n::InGameUIDialog},
                                                  {n::anchor, "bottomLeft"},
                                                  {"children", Table::list({clockContainer(), container(rt)})}}));
}

}  // namespace atelier::game
