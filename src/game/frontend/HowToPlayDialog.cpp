/*
 * Builds the paged help dialog from node tables and keeps its page marks in step with the
 * scrolling. registerBlueprints fills the shared `blueprints` table with one entry per page, and
 * init looks those entries up by name, so registration has to come first. The page shown is not
 * stored anywhere: currentPage derives it from the scroll panel's offset. The arrows write that
 * offset through changeTargetPage, and onTick reads it back to set the dots and the arrows.
 */
#include "game/frontend/HowToPlayDialog.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

// The page number is what ties the parts together: page 3 gets the key `howtoplay_item3`, the text
// ids `HOW_TO_3_TITLE` and `HOW_TO_3_DESC` and the picture `images/gui/dialog_help/3`. init
// composes the same key, so the two must change together.
void HowToPlayDialog::registerBlueprints(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    const TablePtr blueprints = rt.ensureTable("blueprints");
    for (int i = 1; i <= kPages; ++i) {
        const std::string page = std::to_string(i);
        // A word-wrapped label on top of the "txt_small" preset; without a `setups` table the
        // preset passed on is nil.
        auto text = [&setups](const char* name, const std::string& id, double size, double maxWidth, std::initializer_list<std::pair<Value, Value>> more) {
            TablePtr t = withPreset(setups ? setups->get("txt_small") : Value(), {{"class", "Label"}, {"name", name}, {"textId", id}, {"color0", 143444},
                                                                                 {"textSize", size}, {"wordWrap", true}, {"maxWidth", maxWidth}});
            // Set after the common entries, so an entry in `more` wins over one with the same key.
            for (const auto& [k, v] : more) t->set(k, v);
            return Value(t);
        };
        // The pages lie in one row: x is 0 for page 1, 1500 for page 2 and 15000 for page 11. This
        // step has to equal `itemFraction`, by which currentPage and changeTargetPage convert
        // between offsets and pages.
        blueprints->set("howtoplay_item" + page,
                        Table::of({{"class", "Sprite"},
                                   {"x", 1500.0 * (i - 1)},
                                   {"y", 50},
                                   {"children", Table::list({text("title_text", "HOW_TO_" + page + "_TITLE", 50, 1500, {{"x", 750}, {"align", "center"}, {"anchor", "center"}}),
                                                             Value(Table::of({{"class", "BorderSprite"}, {"name", "event_text_box"}, {"image", "images/gui/common_components/group_box"},
                                                                              {"border", 55}, {"width", 660}, {"height", 650}, {"x", 1100}, {"y", 400}, {"anchor", "center"},
                                                                              {"children", Table::list({text("desc_text", "HOW_TO_" + page + "_DESC", 42, 600, {{"anchor", "center"}})})}})),
                                                             Value(Table::of({{"class", "Sprite"}, {"name", page}, {"image", "images/gui/dialog_help/" + page}, {"width", 660},
                                                                              {"height", 650}, {"x", 400}, {"y", 400}, {"anchor", "center"}}))})}}));
    }
}

// The names given to the nodes here are the link to init, which fetches the buttons, the title,
// its shadow and the scroll panel by them.
TablePtr HowToPlayDialog::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    auto node = [](const char* cls, std::initializer_list<std::pair<Value, Value>> entries) {
        TablePtr t = Table::of(entries);
        t->set("class", cls);
        // Centred unless the entries name an anchor, which is how the scroll panel keeps its
        // "topLeft".
        if (t->get("anchor").isNil()) t->set("anchor", "center");
        return Value(t);
    };
    // The scroll panel's corner at -725, -400 is minus half of the 1450 by 800 that init gives it,
    // so the panel lies centred; a change of that size needs a new corner here.
    const TablePtr panel = Table::of(
        {{"class", "BorderSprite"},
         {"name", "background"},
         {"image", "images/gui/common_components/pu_bg_blueb"},
         {"border", 52},
         {"width", 1800},
         {"height", 1200},
         {"anchor", "center"},
         {"children",
          Table::list({node("Button", {{"name", "button_close"}, {"image", "images/gui/common_components/btn_x"}, {"x", 860}, {"y", -560}, {"width", 120}, {"height", 120}}),
                       node("Sprite", {{"name", "HowToPlay_Shadow"}, {"image", "images/gui/common_components/title_shadow"}, {"y", -540}}),
                       Value(withPreset(setups ? setups->get("txt_title") : Value(), {{"class", "Label"}, {"name", "HowToPlay_Title"}, {"textId", "MENU_HOWTOPLAY"},
                                                                                      {"y", -540}, {"anchor", "center"}})),
                       node("BorderSprite", {{"name", "dot_fill_scroll"}, {"image", "images/gui/common_components/group_dotline_large"}, {"width", 1500}, {"height", 850}}),
                       node("Button", {{"name", "buttonLeft"}, {"image", "images/gui/common_components/btn_prevnext"}, {"x", -850}, {"width", 120}, {"height", 200}}),
                       node("Button", {{"name", "buttonRight"}, {"image", "images/gui/common_components/btn_prevnext"}, {"flipHorizontal", true}, {"x", 850},
                                       {"width", 120}, {"height", 200}}),
                       node("ScrollPanel", {{"name", "scrollPanel"}, {"x", -725}, {"y", -400}, {"anchor", "topLeft"}, {"contentClipping", true}, {"scrollLockX", true},
                                            {"scrollTickDistance", 70}, {"outOfBoundsMultiplier", 0.05}})})}});
    return Table::of({{"class", "HowToPlayDialog"}, {"modal", true}, {"anchor", "center"}, {"autoCenter", true},
                      {"children", Table::list({Value(Table::of({{"class", "Sprite"}, {"name", "gameNode"}, {"children", Table::list({Value(panel)})}}))})}});
}

void HowToPlayDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    core::Runtime& rt = runtime();
    // Looked up after the base init, as nothing in this method creates these children itself. They
    // are kept as Values and cast at each use, so a missing one is skipped.
    background = childValue(*this, "background");
    closeButton = childValue(*this, "button_close");
    scrollPanel = childValue(*this, "scrollPanel");
    title = childValue(*this, "HowToPlay_Title");
    titleShadow = childValue(*this, "HowToPlay_Shadow");
    buttonLeft = childValue(*this, "buttonLeft");
    buttonRight = childValue(*this, "buttonRight");
    const core::ObjectRef self = ref();
    // The handler holds a reference object instead of `this` and casts it at the click; if the
    // cast gives nothing, the click has no effect.
    auto wire = [&self](const Value& node, std::function<void(HowToPlayDialog&)> action) {
        if (auto* b = node.as<host::GameNode>()) {
            b->rawset(n::onClick, Value(core::makeFunction(n::onClick, [self, action = std::move(action)](const core::Values&) -> core::Values {
                if (auto* d = self.as<HowToPlayDialog>()) action(*d);
                return {true};
            })));
        }
    };
    wire(closeButton, [](HowToPlayDialog& d) { d.close(); });
    wire(buttonRight, [](HowToPlayDialog& d) { d.changeTargetPage(1); });
    wire(buttonLeft, [](HowToPlayDialog& d) { d.changeTargetPage(-1); });
    // The shadow takes the title's size, so both nodes are needed; otherwise it keeps its own.
    if (auto* shadow = titleShadow.as<host::GameNode>(); shadow && title.as<host::GameNode>()) {
        shadow->setWidth(title.as<host::GameNode>()->width());
        shadow->setHeight(title.as<host::GameNode>()->height());
    }
    scrollItems = Table::make();
    auto* panel = scrollPanel.as<host::ScrollPanel>();
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    // Without a panel or blueprints `scrollItems` stays an empty table, not null.
    if (panel && blueprints) {
        host::GameNode& area = panel->createScrollNode(true);
        for (int i = 1; i <= kPages; ++i) scrollItems->append(Value(&area.addChild(blueprints->get(Value("howtoplay_item" + std::to_string(i))))));
        // Eleven pages of 1500 make the scroll area 16500 wide.
        panel->set(n::scrollAreaWidth, kPages * itemFraction);
        // The view is 50 narrower than the page step, so at a page's own offset the next page does
        // not show.
        panel->setWidth(1450);
        panel->setHeight(800);
        // Called again now that the pages are in and the area and panel sizes are set.
        panel->createScrollNode(true);
    }
    setupGreenButtons();
}

// The dots hang on the panel's parent, not in its scroll area, so they stay put while the pages
// move. Each call adds a new row of nodes, so init calls it once.
void HowToPlayDialog::setupGreenButtons() {
    greenButtons = Table::make();
    auto* panel = scrollPanel.as<host::GameNode>();
    host::GameNode* parent = panel ? panel->parent() : this;
    for (int i = 0; i < kPages; ++i) {
        // Eleven dots 60 apart run from x -300 to 300, which centres the row; another page count
        // needs another start value.
        host::GameNode& dot = parent->newChild(Table::of({{"class", "Sprite"}, {"name", "green1"}, {"image", "images/gui/common_components/page_ind"}, {"frameCount", 2},
                                                          {"anchor", "center"}, {"x", -300 + 60.0 * i}, {"y", 515}}));
        // Frame 1 is the lit dot and frame 0 the unlit one. The cast is to a reference, so a node
        // that is no Sprite would throw.
        dynamic_cast<host::Sprite&>(dot).setFrame(i == 0 ? 1 : 0);
        // Keyed from 0, the same index by which updateGreenButtons reads the dots.
        greenButtons->set(i, Value(&dot));
    }
}

// Counts from 0, while the blueprint names count from 1. Offset 0 gives page 0, offset 1 already
// gives 1, 1500 gives 1 and 1501 gives 2. The result is not limited to the existing pages, and
// `itemFraction` must not be zero.
int HowToPlayDialog::currentPage() const {
    const auto* panel = scrollPanel.as<host::ScrollPanel>();
    const double offset = panel ? panel->scrollOffset() : 0;
    return static_cast<int>(std::ceil(offset / itemFraction));
}

void HowToPlayDialog::updateGreenButtons() {
    // An offset outside the page range still lights the first or last dot.
    const int p = std::clamp(currentPage(), 0, kPages - 1);
    for (int i = 0; i < kPages && greenButtons; ++i) {
        if (auto* dot = greenButtons->get(i).as<host::Sprite>()) dot->setFrame(i == p ? 1 : 0);
    }
    // The left arrow is hidden on page 0 and the right one on page 10, where there is no page to
    // go to.
    if (auto* left = buttonLeft.as<host::GameNode>()) left->setVisible(p != 0);
    if (auto* right = buttonRight.as<host::GameNode>()) right->setVisible(p != kPages - 1);
}

// Sets the offset to a whole page: at offset 3000, page 2, a delta of 1 gives 4500. Nothing here
// limits the target; the arrows rely on updateGreenButtons hiding them at the ends.
void HowToPlayDialog::changeTargetPage(int delta) {
    if (auto* panel = scrollPanel.as<host::ScrollPanel>()) panel->setScrollOffset(itemFraction * (currentPage() + delta));
}

// The offset is polled, so dots and arrows follow it however it was changed, by an arrow or by
// scrolling.
void HowToPlayDialog::onTick(double /*dt*/) { updateGreenButtons(); }

void HowToPlayDialog::bind(core::ClassBuilder<HowToPlayDialog>& b) {
    using T = HowToPlayDialog;
    // Changing this value alters the paging alone; the pages keep the 1500 spacing written into
    // their blueprints.
    b.field<&T::itemFraction>("itemFraction");
    b.field<&T::scrollItems>("scrollItems");
    b.field<&T::greenButtons>("greenButtons");
    b.method<&T::setupGreenButtons>("setupGreenButtons");
    b.method<&T::updateGreenButtons>("updateGreenButtons");
    b.method<&T::changeTargetPage>("changeTargetPage");
}

}  // namespace atelier::game
