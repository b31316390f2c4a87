/*
 * Shows up to four boosters of a level and sizes the dialog to fit them. description stores a
 * template for one booster under `entry`; setupBoosters makes a node from it for each booster,
 * fills it in and then resizes the frame around them. The opener calls setupBoosters itself, once
 * the dialog has its children. A second call would add its nodes to those already there, so it is
 * meant to be made once for each dialog.
 */
#include "game/dialogs/InfoBoosterDialog.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// One arrangement: where each booster stands inside the holder node, then the size of the whole
// dialog. Places beyond the count stay at (0, 0) and are not used.
struct Layout {
    int count;
    host::Point places[4];
    double width, height;
};
// Row i serves i + 1 boosters, because setupBoosters indexes the table with count - 1; the rows
// must stay in this order without gaps.
constexpr Layout kLayouts[] = {
    {1, {{0, -50}}, 1000, 800},
    {2, {{-300, -100}, {300, -100}}, 1300, 800},
    {3, {{-300, -250}, {300, -250}, {0, 165}}, 1270, 900},
    {4, {{-300, -300}, {300, -300}, {-300, 200}, {300, 200}}, 1270, 1100},
};

// Template for one booster. setupBoosters finds `icon`, `name` and `description` by these names
// and fills them in; the icon has no image until then.
TablePtr entry(core::Runtime& rt) {
    return Table::of(
        {{"class", "GameNode"},
         {"children",
          Table::list({Value(Table::of({{"class", "Sprite"}, {"image", "images/gui/level_boosters/boost_bg_green"}, {"scale", 1.5}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "Sprite"}, {"name", "icon"}, {"scale", 1.5}, {"anchor", "center"}})),
                       Value(preset(rt, "txt", {{"class", "Label"}, {"name", "name"}, {"textSize", 40}, {"maxWidth", 600}, {"wordWrap", true},
                                                {"align", "center"}, {"anchor", "center"}, {"y", 150}})),
                       Value(preset(rt, "txt", {{"class", "Label"}, {"name", "description"}, {"textSize", 30}, {"maxWidth", 600}, {"wordWrap", true},
                                                {"align", "center"}, {"anchor", "top"}, {"y", 190}}))})}});
}

}  // namespace

// The `entry` table is a property and not a child, so the template itself is not among the
// dialog's children. The sizes given here hold until setupBoosters replaces them, and they stay if
// the level offers no boosters.
TablePtr InfoBoosterDialog::description(core::Runtime& rt) {
    return Table::of(
        {{"class", "InfoBoosterDialog"},
         {"modal", true},
         {"autoCenter", true},
         {"width", 1270},
         {"height", 1150},
         {"anchor", "center"},
         {"entry", entry(rt)},
         {"children",
          Table::list({Value(Table::of({{"class", "BorderSprite"}, {"name", "background"}, {"image", "images/gui/common_components/pu_bg_blueb2"},
                                        {"width", 1270}, {"height", 1150}, {"y", 50}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "BorderSprite"}, {"name", "background_top"}, {"image", "images/gui/dialog_score/topbar2"}, {"width", 1252},
                                        {"height", 200}, {"anchor", "bottom"}, {"y", -500}})),
                       Value(Table::of({{"class", "Sprite"}, {"name", "title_shadow"}, {"image", "images/gui/common_components/title_shadow"}, {"anchor", "center"}})),
                       Value(preset(rt, "txt_title", {{"class", "Label"}, {"name", "title"}, {"textId", "LEVEL_DIALOG_BOOSTERS"}, {"anchor", "center"}})),
                       Value(Table::of({{"class", "GameNode"}, {"name", "boosters_node"}})),
                       Value(Table::of({{"class", "Button"}, {"name", "button_close"}, {"image", "images/gui/common_components/btn_x"}, {"anchor", "center"},
                                        {"width", 120}, {"height", 120}}))})}});
}

void InfoBoosterDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    if (host::GameNode* close = getChild(n::button_close)) {
        const core::ObjectRef self = ref();
        close->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self](const core::Values&) -> core::Values {
            if (auto* d = self.as<InfoBoosterDialog>()) d->close();
            return {true};
        })));
    }
}

void InfoBoosterDialog::onShow() { popIn(*this); }

void InfoBoosterDialog::setupBoosters(const Value& levelInfo) {
    core::Runtime& rt = runtime();
    const TablePtr offered = levelBoosts(rt, levelInfo);
    // Cut to four, the number of rows in kLayouts. A missing or empty list gives 0 and must return
    // early, as the index below would be -1.
    const auto count = offered ? static_cast<int>(std::min<std::size_t>(offered->length(), 4)) : 0;
    if (count == 0) return;
    const Layout& layout = kLayouts[count - 1];
    host::GameNode* holder = getChild(n::boosters_node);
    const TablePtr entrySetup = get(n::entry).asTable();
    // The list counts from 1 and the places from 0: with three boosters, the third takes places[2]
    // and stands centred at (0, 165) under the other two.
    for (int i = 1; i <= count && holder && entrySetup; ++i) {
        const TablePtr e = offered->get(i).asTable();
        const Value type = e ? e->get(n::type) : Value();
        host::GameNode& node = holder->newChild(entrySetup);
        node.setPosition(layout.places[i - 1]);
        const core::Object* boost = boostRecord(rt, type);
        // With no record for the type the icon stays without an image, but the node is still made
        // and keeps its place.
        if (auto* icon = dynamic_cast<host::Sprite*>(node.getChild(n::icon)); icon && boost) icon->setImage(boost->get(n::iconPath).asStr());
        // A type "bomb" would give the text ids BOOST_NAME_bomb and BOOST_DESC_bomb. A type that
        // is not a string leaves just the prefixes.
        const std::string typeName = type.isString() ? type.asString() : std::string();
        setTextId(node.getChild(n::name), "BOOST_NAME_" + typeName);
        setTextId(node.getChild(n::description), "BOOST_DESC_" + typeName);
    }
    const double w = layout.width, h = layout.height;
    setWidth(w);
    setHeight(h);
    if (host::GameNode* background = getChild(n::background)) {
        background->setWidth(w);
        background->setHeight(h);
    }
    // Negative y is the upper half, so this lies 75 below the dialog's top edge. Three boosters
    // give a height of 900 and a strip bottom of -375; the title then goes to -475 and the close
    // button to (535, -455).
    const double stripBottom = -h / 2 + 75;
    if (host::GameNode* top = getChild(n::background_top)) {
        // Keeps the strip 18 narrower than the background, as in description, where 1270 goes with
        // 1252.
        top->setWidth(w - 18);
        top->setY(stripBottom);
    }
    for (const core::Str* name : {&n::title, &n::title_shadow}) {
        if (host::GameNode* t = getChild(*name)) t->setY(stripBottom - 100);
    }
    if (host::GameNode* close = getChild(n::button_close)) close->setPosition({w / 2 - 100, stripBottom - 100 + 20});
}

void InfoBoosterDialog::bind(core::ClassBuilder<InfoBoosterDialog>& b) { b.method<&InfoBoosterDialog::setupBoosters>("setupBoosters"); }

}  // namespace atelier::game
