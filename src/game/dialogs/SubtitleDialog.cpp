/*
 * Describes and fills two text overlays shown over the story: the subtitle dialog and the banner.
 * The descriptions are plain tables that take their label style from the "outline" preset and
 * their size from the screen's unit width and height at the moment they are built. For the
 * subtitle, `init` only keeps the text's key, and `onShow` turns it into words through the global
 * `texts` table.
 */
#include "game/dialogs/SubtitleDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr SubtitleDialog::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    // The wrap width is fixed here: a screen 1920 units wide gives 1820, and a later change of
    // width needs a new description.
    const double w = rt.service<host::NodeWorld>().unitWidth();
    return Table::of({{"class", "SubtitleDialog"},
                      {"name", "subtitles"},
                      {"autoCenter", true},
                      {"modal", false},
                      {"children", Table::list({Value(withPreset(setups ? setups->get("outline") : Value(),
                                                                 {{"class", "Label"}, {"name", "subtitleLabel"}, {"y", 500}, {"color0", 16777215}, {"color1", 0},
                                                                  {"textSize", 55}, {"align", "center"}, {"wordWrap", true}, {"maxWidth", w - 100}, {"anchor", "center"}}))})}});
}

TablePtr SubtitleDialog::bannerDescription(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    const host::NodeWorld& screen = rt.service<host::NodeWorld>();
    // The label is a child of the `back` sprite, so its `y` of -15 is an offset within that
    // sprite, not a place on the screen.
    const TablePtr text = withPreset(setups ? setups->get("outline") : Value(), {{"class", "Label"}, {"name", "banner_text"}, {"y", -15}, {"maxWidth", 1300},
                                                                                 {"align", "center"}, {"wordWrap", true}, {"color0", 16777215}, {"color1", 10813595},
                                                                                 {"roundPos", false}, {"textSize", 75}, {"font", "saffrel_headings"}, {"rotation", -2},
                                                                                 {"anchor", "center"}});
    return Table::of({{"class", "Banner"},
                      {"autoCenter", true},
                      {"width", screen.unitWidth()},
                      {"height", screen.unitHeight()},
                      {"modal", false},
                      {"children", Table::list({Value(Table::of({{"class", "Sprite"}, {"name", "back"}, {"scale", 1.3}, {"anchor", "center"},
                                                                 {"children", Table::list({Value(text)})}}))})}});
}

void SubtitleDialog::init(const TablePtr& setup) {
    host::Dialog::init(setup);
    const Value given = setup ? setup->get(n::textId) : Value();
    // Anything but a string, a number included, becomes an empty string, so `textId` holds a
    // string once `init` is done.
    textId = given.isString() ? given : Value("");
}

void SubtitleDialog::onShow() {
    const TablePtr texts = runtime().global(n::texts).asTable();
    // The type is checked again because `textId` is also a bound field and may have been given
    // another value since `init`. A missing text clears the label instead of leaving earlier words
    // in it.
    const Value line = texts && textId.isString() ? texts->get(textId) : Value();
    setText(getChild(n::subtitleLabel), line.isString() ? line.asString() : std::string());
}

void SubtitleDialog::bind(core::ClassBuilder<SubtitleDialog>& b) { b.field<&SubtitleDialog::textId>("textId"); }

}  // namespace atelier::game
