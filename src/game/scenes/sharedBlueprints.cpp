/*
 * Fills the `blueprints` table with ready descriptions of widgets: progress bars, the coffee dial,
 * two prompts and the product chooser. Nothing is put on screen here; each entry is a plain table
 * that gives a class, its properties and any nested parts. Entries styled from `setups` go through
 * withPreset, which merges a preset with the entry's own keys. The merging happens when
 * registerSharedBlueprints runs, so the presets and the isPhone flag must be set before that call;
 * a preset replaced later does not reach the stored entries.
 */
#include "game/scenes/sharedBlueprints.hpp"

#include "game/scenes/sceneNames.hpp"

namespace atelier::game {

namespace n = sceneNames;
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

using Entries = std::initializer_list<std::pair<Value, Value>>;

// Both bar pieces are functions, so each progress bar blueprint gets tables of its own and can be
// altered without touching the other.
TablePtr barBack() { return Table::of({{"class", "Sprite"}, {"image", "progressbar_fix"}, {"anchor", "center"}}); }

// Shifted by -1 and -2, while the back piece carries no offset.
TablePtr barFront() {
    return Table::of({{"class", "Sprite"}, {"image", "progressbar_fix_fill"}, {"anchor", "center"}, {"x", -1}, {"y", -2}});
}

}  // namespace

// Merges into a new table, the preset's keys first and then the entry's own, so an own key
// replaces a preset one of the same name. A preset with textSize 40 and x 5, merged with an own
// textSize of 32, gives textSize 32 and x 5. The copy is one level deep; a nested table in the
// preset is carried over as the value it is.
TablePtr withPreset(const Value& preset, Entries own) {
    auto t = Table::make();
    // A preset that is not a table is skipped, and the result holds just the own keys.
    if (const TablePtr p = preset.asTable()) p->forEach([&](const Value& k, const Value& v) { t->set(k, v); });
    for (const auto& [k, v] : own) t->set(k, v);
    return t;
}

void registerSharedBlueprints(core::Runtime& rt) {
    rt.ensureTable("dialogs");
    // Ensured rather than merely looked up, so the preset lookups below have a table to read even
    // when no presets were stored.
    const TablePtr setups = rt.ensureTable("setups");
    const TablePtr blueprints = rt.ensureTable("blueprints");
    // Read once, so the phone layout of the skip button is fixed at registration.
    const bool phone = rt.global(n::isPhone).truthy();

    blueprints->set("progressbar_big",
                    Table::of({{"class", "ProgressBar"}, {"startClip", 11}, {"endClip", 15}, {"back", barBack()}, {"front", barFront()}}));
    // Uses the same art as `progressbar_big` but clips at 12 and 13 instead of 11 and 15, and adds
    // a centred label. The label's own colours, size and position win over whatever
    // `txt_outline_number` holds.
    blueprints->set("progressbar_fix_label", Table::of({{"class", "ProgressBar"},
                                                        {"startClip", 12},
                                                        {"endClip", 13},
                                                        {"back", barBack()},
                                                        {"front", barFront()},
                                                        {"label", withPreset(setups->get(n::txt_outline_number), {{"class", "Label"},
                                                                                                                  {"color0", 16775306},
                                                                                                                  {"color1", 4660762},
                                                                                                                  {"textSize", 32},
                                                                                                                  {"x", 0},
                                                                                                                  {"y", 0},
                                                                                                                  {"anchor", "center"},
                                                                                                                  {"pivot", "center"}})}}));
    // The child must be named exactly `pointer`, since CoffeeTimer's init looks it up by that
    // name; without it setFraction would change only the frame.
    blueprints->set("coffee_timer", Table::of({{"class", "CoffeeTimer"},
                                               {"image", "images/game_scene/timer_big"},
                                               {"anchor", "center"},
                                               {"children", Table::list({Table::of({{"class", "Sprite"},
                                                                                    {"name", "pointer"},
                                                                                    {"image", "images/game_scene/timer_pointer_big"},
                                                                                    {"anchor", "center"}})})},
                                               {"downScale", 0.9},
                                               {"hasHighlightFrame", false},
                                               {"hasPressedDownFrame", false}}));
    // Starts at alpha 0, so the text is invisible until something raises it.
    blueprints->set("click_to_continue", withPreset(setups->get(n::outline), {{"class", "Label"},
                                                                              {"name", "click_to_continue"},
                                                                              {"x", 1024},
                                                                              {"anchor", "center"},
                                                                              {"textId", "CLICK_TO_CONTINUE"},
                                                                              {"alpha", 0},
                                                                              {"color0", "white"},
                                                                              {"color1", "black"},
                                                                              {"textSize", 52}}));
    // On a phone the button is half as large again and its x is 30 less, 1970 instead of 2000. It
    // too starts fully transparent. The label is merged from its own preset, separately from the
    // button's.
    blueprints->set("skip_story", withPreset(setups->get(n::btn), {{"class", "Button"},
                                                                   {"name", "skip"},
                                                                   {"x", phone ? 1970 : 2000},
                                                                   {"anchor", "right"},
                                                                   {"alpha", 0},
                                                                   {"scale", phone ? 1.5 : 1},
                                                                   {"label", withPreset(setups->get(n::outline), {{"class", "Label"},
                                                                                                                  {"name", "skip_label"},
                                                                                                                  {"color0", 16777215},
                                                                                                                  {"color1", 16711680},
                                                                                                                  {"textId", "SKIP"},
                                                                                                                  {"lineHeight", 70}})}}));
    // The pointer's anchor is a table with x 16 and y 113, where the other entries name an anchor
    // such as `center`.
    blueprints->set("product_chooser", Table::of({{"class", "Sprite"},
                                                  {"name", "productChooser"},
                                                  {"children", Table::list({Table::of({{"class", "Button"},
                                                                                       {"name", "chooserBack"},
                                                                                       {"image", "images/game_scene/vending-machine-base"},
                                                                                       {"anchor", "center"}}),
                                                                            Table::of({{"class", "Sprite"},
                                                                                       {"name", "chooserPointer"},
                                                                                       {"image", "images/game_scene/timer_pointer_big"},
                                                                                       {"anchor", Table::of({{"x", 16}, {"y", 113}})}})})}}));
}

}  // namespace atelier::game
