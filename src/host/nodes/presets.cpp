/*
 * Fills the setups table with ready-made descriptions of labels and buttons. label() and button()
 * build a new table on each call, and preset() stores it under a name that is still free. The
 * switch and play button start as plain button tables and get their own class or image before they
 * are stored.
 */
#include "core/Runtime.hpp"
#include "host/nodes/nodeClasses.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

// A double holds every 24-bit whole number exactly, so no colour bits are lost.
constexpr double kBrown = 0x471E1A;
constexpr double kCream = 0xFFF88A;

// Presets with a single colour pass an empty Value as color1.
TablePtr label(const char* font, double size, Value color0, Value color1) {
    return Table::of({{core::names::class_, nn::Label},
                      {nn::font, font},
                      {nn::textSize, size},
                      {nn::color0, std::move(color0)},
                      {nn::color1, std::move(color1)}});
}

TablePtr button(const char* sound) {
    auto t = Table::of({{core::names::class_, nn::Button},
                        {nn::hasHighlightFrame, true},
                        {nn::hasPressedDownFrame, true},
                        {nn::downScale, 0.95}});
    // A null sound leaves the key out altogether, which is all that sets silent_btn apart from
    // btn.
    if (sound) t->set(nn::soundId, sound);
    return t;
}

}  // namespace

void installPresets(core::Runtime& rt) {
    // These two only have to exist; nothing is put into them here.
    rt.ensureTable("blueprints");
    rt.ensureTable("dialogs");
    TablePtr setups = rt.ensureTable("setups");
    auto preset = [&](const char* name, TablePtr t) {
        // Anything already stored under the name stays and the new table is dropped, so installing
        // a second time changes nothing.
        if (setups->get(name).isNil()) setups->set(name, Value(std::move(t)));
    };
    const char* click = "sound/gui/button_click";
    preset("outline", label("fonts/outline", 40, Value("white"), Value("black")));
    preset("outline_small", label("fonts/outline", 28, Value("white"), Value("black")));
    preset("btn", button(click));
    preset("silent_btn", button(nullptr));
    auto swtch = button(click);
    // Overwrites the Button class that button() has set; the frames, scale and click sound stay
    // those of btn.
    swtch->set(core::names::class_, nn::Switch);
    preset("swtch", swtch);
    auto play = button("sound/gui/button_play");
    play->set(nn::image, "images/gui/common_components/btn_play");
    preset("play_button", play);
    preset("txt", label("fonts/regular", 40, Value(kBrown), Value()));
    preset("txt_small", label("fonts/regular", 28, Value(kBrown), Value()));
    preset("txt_title", label("fonts/title", 60, Value(kBrown), Value()));
    preset("txt_title_small", label("fonts/title", 46, Value(kBrown), Value()));
    preset("txt_title_straight", label("fonts/title_straight", 60, Value(kBrown), Value()));
    preset("txt_button", label("fonts/outline", 44, Value("white"), Value(kBrown)));
    preset("txt_level_name", label("fonts/title", 50, Value(kCream), Value(kBrown)));
    preset("txt_number_small", label("fonts/numbers", 32, Value(kBrown), Value()));
    preset("txt_number_large", label("fonts/numbers", 64, Value(kBrown), Value()));
    preset("txt_outline_number", label("fonts/numbers_outline", 40, Value(kCream), Value(kBrown)));
}

}  // namespace atelier::host
