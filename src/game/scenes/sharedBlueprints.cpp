#include "game/scenes/sharedBlueprints.hpp"

#include "game/foundation/nodeModuleNames.hpp"

namespace atelier::game {

namespace nn = nodeModuleNames;
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

using Entries = std::initializer_list<std::pair<Value, Value>>;

// The preset's keys, then the blueprint's own over them.
TablePtr withPreset(const Value& preset, Entries own) {
    auto t = Table::make();
    if (const TablePtr p = preset.asTable()) p->forEach([&](const Value& k, const Value& v) { t->set(k, v); });
    for (const auto& [k, v] : own) t->set(k, v);
    return t;
}

TablePtr barBack() { return Table::of({{"class", "Sprite"}, {"image", "progressbar_fix"}, {"anchor", "center"}}); }

TablePtr barFront() {
    return Table::of({{"class", "Sprite"}, {"image", "progressbar_fix_fill"}, {"anchor", "center"}, {"x", -1}, {"y", -2}});
}

}  // namespace

void registerSharedBlueprints(core::Runtime& rt) {
    rt.ensureTable("dialogs");
    const TablePtr setups = rt.ensureTable("setups");
    const TablePtr blueprints = rt.ensureTable("blueprints");
    const bool phone = rt.global(nn::isPhone).truthy();

    blueprints->set("progressbar_big", Value(Table::of({{"class", "ProgressBar"},
                                                        {"startClip", 11},
                                                        {"endClip", 15},
                                                        {"back", Value(barBack())},
                                                        {"front", Value(barFront())}})));
    blueprints->set("progressbar_fix_label",
                    Value(Table::of({{"class", "ProgressBar"},
                                     {"startClip", 12},
                                     {"endClip", 13},
                                     {"back", Value(barBack())},
                                     {"front", Value(barFront())},
                                     {"label", Value(withPreset(setups->get("txt_outline_number"), {{"class", "Label"},
                                                                                                   {"color0", 16775306},
                                                                                                   {"color1", 4660762},
                                                                                                   {"textSize", 32},
                                                                                                   {"x", 0},
                                                                                                   {"y", 0},
                                                                                                   {"anchor", "center"},
                                                                                                   {"pivot", "center"}}))}})));
    blueprints->set("coffee_timer",
                    Value(Table::of({{"class", "CoffeeTimer"},
                                     {"image", "images/game_scene/timer_big"},
                                     {"anchor", "center"},
                                     {"children", Value(Table::list({Value(Table::of({{"class", "Sprite"},
                                                                                      {"name", "pointer"},
                                                                                      {"image", "images/game_scene/timer_pointer_big"},
                                                                                      {"anchor", "center"}}))}))},
                                     {"downScale", 0.9},
                                     {"hasHighlightFrame", false},
                                     {"hasPressedDownFrame", false}})));
    blueprints->set("click_to_continue", Value(withPreset(setups->get("outline"), {{"class", "Label"},
                                                                                   {"name", "click_to_continue"},
                                                                                   {"x", 1024},
                                                                                   {"anchor", "center"},
                                                                                   {"textId", "CLICK_TO_CONTINUE"},
                                                                                   {"alpha", 0},
                                                                                   {"color0", "white"},
                                                                                   {"color1", "black"},
                                                                                   {"textSize", 52}})));
    blueprints->set("skip_story", Value(withPreset(setups->get("btn"), {{"class", "Button"},
                                                                        {"name", "skip"},
                                                                        {"x", phone ? 1970 : 2000},
                                                                        {"anchor", "right"},
                                                                        {"alpha", 0},
                                                                        {"scale", phone ? 1.5 : 1},
                                                                        {"label", Value(withPreset(setups->get("outline"),
                                                                                                   {{"class", "Label"},
                                                                                                    {"name", "skip_label"},
                                                                                                    {"color0", 16777215},
                                                                                                    {"color1", 16711680},
                                                                                                    {"textId", "SKIP"},
                                                                                                    {"lineHeight", 70}}))}})));
    blueprints->set("product_chooser",
                    Value(Table::of({{"class", "Sprite"},
                                     {"name", "productChooser"},
                                     {"children", Value(Table::list({Value(Table::of({{"class", "Button"},
                                                                                      {"name", "chooserBack"},
                                                                                      {"image", "images/game_scene/vending-machine-base"},
                                                                                      {"anchor", "center"}})),
                                                                     Value(Table::of({{"class", "Sprite"},
                                                                                      {"name", "chooserPointer"},
                                                                                      {"image", "images/game_scene/timer_pointer_big"},
                                                                                      {"anchor", Value(Table::of({{"x", 16}, {"y", 113}}))}}))}))}})));
}

}  // namespace atelier::game
