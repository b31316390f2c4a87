/*
 * Builds the tables that describe the event bar's nodes and files them under two keys of the
 * runtime's blueprints table. Each helper makes one part and builds it new at every call, so the
 * two blueprints have their own slider, bar, icon and check. The slider's label takes its preset
 * from setups at that moment, so the preset has to be there before the registration runs.
 */
#include "game/events/eventBarBlueprints.hpp"

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"

namespace atelier::game {
namespace n = eventNames;
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

// The preset's keys, then the node's own over them.
TablePtr withPreset(const Value& preset, std::initializer_list<std::pair<Value, Value>> own) {
    // Works on a new table, so the preset itself stays unchanged for its other users. The own keys
    // go in second and win: a preset with a textSize of 20 still gives the explanation 33. A
    // preset that is no table adds nothing, and the node then has just its own keys.
    TablePtr t = Table::make();
    if (const TablePtr p = preset.asTable()) p->forEach([&](const Value& k, const Value& v) { t->set(k, v); });
    for (const auto& [k, v] : own) t->set(k, v);
    return t;
}

TablePtr slider(const TablePtr& setups) {
    // The preset's entries are taken over now; setting another preset in setups later does not
    // change a blueprint already filed.
    const TablePtr explanation = withPreset(setups->get(n::txt_small), {{"class", "Label"},
                                                                         {"name", "explanation"},
                                                                         {"x", -448},
                                                                         {"color0", 16777215},
                                                                         {"textSize", 33},
                                                                         {"width", 680},
                                                                         {"maxWidth", 680},
                                                                         {"wrapStyle", "word"},
                                                                         {"align", "left"}});
    const TablePtr button = Table::of({{"class", "Button"},
                                       {"name", "slider_button"},
                                       {"x", -840},
                                       {"y", -4},
                                       {"image", "images/gui/event_bar/slider_button_in"},
                                       {"doHighlight", true}});
    // x and closedX hold the same number, so the slider is described as standing at its closed
    // place from the start.
    return Table::of({{"class", "BorderSprite"},
                      {"name", "slider"},
                      {"image", "images/gui/event_bar/challenge_slider"},
                      {"width", 900},
                      {"borderLeft", 80},
                      {"anchor", "right"},
                      {"x", 725},
                      {"closedX", 725},
                      {"children", Table::list({explanation, button})}});
}

// The visible flag is put on the bar alone, with the fill as its child. Both blueprints thus
// contain the nodes bar and bar_fill, and code that looks for them finds them whether or not the
// bar is shown.
TablePtr gutter(bool visible) {
    const TablePtr fill = Table::of({{"class", "ClipFanSprite"},
                                     {"name", "bar_fill"},
                                     {"x", 1},
                                     {"y", -2},
                                     {"image", "images/gui/event_bar/challenge_fill"},
                                     {"clipFanPointAmount", 7}});
    return Table::of({{"class", "Sprite"},
                      {"name", "bar"},
                      {"y", -8},
                      {"image", "images/gui/event_bar/challenge_gutter"},
                      {"visible", visible},
                      {"children", Table::list({fill})}});
}

// Names no image, unlike the other sprites here, so the blueprint alone gives the icon no picture.
TablePtr icon() { return Table::of({{"class", "Sprite"}, {"name", "icon"}, {"scale", 0.5}}); }

// Starts invisible in both blueprints and has to be switched on by whoever uses the bar.
TablePtr check() { return Table::of({{"class", "Sprite"}, {"name", "check"}, {"image", "images/gui/event_bar/check"}, {"visible", false}}); }

// The class is given by its text name, which has to match the name EventBarCircle is registered
// under.
TablePtr circle(const TablePtr& children) { return Table::of({{"class", "EventBarCircle"}, {"children", children}}); }

}  // namespace

void registerEventBarBlueprints(core::Runtime& rt) {
    const TablePtr setups = rt.ensureTable(n::setups.view());
    const TablePtr blueprints = rt.ensureTable(n::blueprints.view());
    // Here the button named background carries the circle picture itself.
    blueprints->set(n::event_bar_circle,
                    circle(Table::list({slider(setups),
                                        Table::of({{"class", "Button"}, {"name", "background"}, {"image", "images/gui/event_bar/challenge_circle"}}),
                                        gutter(true), icon(), check()})));
    // Here the circle picture is a plain sprite, and the button named background lies after it in
    // the list with a picture of its own, 3 units off in y. Both variants keep a button of that
    // name, so it can be addressed the same way in either.
    blueprints->set(n::event_bar_circle_no_progress,
                    circle(Table::list({slider(setups),
                                        Table::of({{"class", "Sprite"}, {"name", "sprite"}, {"image", "images/gui/event_bar/challenge_circle"}}),
                                        Table::of({{"class", "Button"},
                                                   {"name", "background"},
                                                   {"y", -3},
                                                   {"image", "images/gui/event_bar/no_progress_circle"}}),
                                        gutter(false), icon(), check()})));
}

}  // namespace atelier::game
