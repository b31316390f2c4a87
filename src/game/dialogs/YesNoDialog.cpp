/*
 * Builds the framed question dialog and lays it out around its texts. `yesNoFrame` and
 * `frameButton` make nested description tables with fixed part names, and `init` finds the nodes
 * by those names and keeps them in fields. `onShow` then measures the header and message and hands
 * the buttons to `sizeToTexts`, which sets the vertical places. The setup methods turn the
 * question into a one-button notice or place the arrow, and work on the fields filled by `init`,
 * so they must come after it.
 */
#include "game/dialogs/YesNoDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

constexpr const char* kStraightArrow = "images/gui/common_components/pu_bg_blueb_arrow_straight";
constexpr const char* kDiagonalArrow = "images/gui/common_components/pu_bg_blueb_arrow_diagonal";

// A missing node counts as 0 high, so the layout sums still work for a frame without it.
double heightOf(const host::GameNode* node) { return node ? node->height() : 0; }

}  // namespace

// No `y` is given, as `sizeToTexts` places the buttons once the panel's height is known. The
// caption goes in as the button's `label`, and its name is what `centreYesButton` uses to find it
// again.
TablePtr frameButton(core::Runtime& rt, const char* name, const char* image, double x, double width, const char* captionName, const char* captionId) {
    TablePtr b = preset(rt, "btn", {{"class", "Button"}, {"name", name}, {"image", image}, {"width", width}, {"height", 125}, {"x", x}, {"anchor", "center"}});
    b->set("label", preset(rt, "outline", {{"class", "Label"}, {"name", captionName}, {"textId", captionId}, {"textSize", 55}}));
    return b;
}

TablePtr yesNoFrame(core::Runtime& rt, const char* headerId, const char* messageId, std::initializer_list<Value> inBox, std::initializer_list<Value> buttons) {
    // Phones get larger message text: 48 * 1.3 = 62.4. The flag is read when the description is
    // built, not when the dialog is shown.
    const double messageSize = rt.global(n::isPhone).truthy() ? 48 * 1.3 : 48;
    TablePtr header = preset(rt, "txt_title", {{"class", "Label"}, {"name", "HEADER"}, {"align", "center"}, {"anchor", "center"}, {"wordWrap", true},
                                               {"maxWidth", 1250}, {"tag", 31337}});
    TablePtr message = preset(rt, "txt", {{"class", "Label"}, {"name", "MESSAGE"}, {"align", "center"}, {"anchor", "center"}, {"wordWrap", true},
                                          {"maxWidth", 1150}, {"textSize", messageSize}});
    // Without an id the label gets no `textId` at all, leaving the text to be set on the finished
    // dialog.
    if (headerId) header->set("textId", headerId);
    if (messageId) message->set("textId", messageId);
    TablePtr box = Table::list({Value(message)});
    // The extra parts follow the message inside the box, in the order given.
    for (const Value& v : inBox) box->append(v);
    TablePtr parts = Table::list({Value(Table::of({{"class", "Sprite"}, {"name", "HEADER_SHADOW"}, {"image", "images/gui/common_components/title_shadow"},
                                                   {"tag", 31338}, {"anchor", "center"}})),
                                  Value(header),
                                  Value(Table::of({{"class", "BorderSprite"}, {"name", "MESSAGE_BOX"}, {"image", "images/gui/common_components/group_box"},
                                                   {"border", 55}, {"width", 1250}, {"anchor", "top"}, {"children", box}}))});
    for (const Value& b : buttons) parts->append(b);
    // The "top" anchor matters to `sizeToTexts`, which counts places downwards from the panel's
    // upper edge. The height of 1000 only holds until the dialog is sized.
    TablePtr panel = Table::of({{"class", "BorderSprite"}, {"name", "DIALOG"}, {"image", "images/gui/common_components/pu_bg_blueb"}, {"border", 52},
                                {"anchor", "top"}, {"width", 1400}, {"height", 1000}, {"children", parts}});
    return Table::of({{"class", "Sprite"}, {"name", "DIALOG_NODE"}, {"children", Table::list({Value(panel)})}});
}

TablePtr YesNoDialog::description(core::Runtime& rt) {
    const Value arrow(Table::of({{"class", "Sprite"}, {"name", "ARROW"}, {"image", kStraightArrow}, {"visible", false}, {"anchor", "center"}}));
    // With centred anchors, 600 wide buttons at -330 and 330 span -630 to -30 and 30 to 630: a gap
    // of 60 between them, inside the 1400 wide panel.
    const TablePtr frame = yesNoFrame(rt, nullptr, nullptr, {},
                                      {arrow, Value(frameButton(rt, "BUTTON_NO", "images/gui/common_components/btn_rect_purple", -330, 600, "BUTTON_LABEL_NO", "DIALOG_YESNO_NO")),
                                       Value(frameButton(rt, "BUTTON_YES", "images/gui/common_components/btn_rect_green", 330, 600, "BUTTON_LABEL_YES", "DIALOG_YESNO_YES"))});
    return Table::of({{"class", "YesNoDialog"}, {"minWidth", 1400}, {"minHeight", 1000}, {"autoCenter", true}, {"scale", 1},
                      {"children", Table::list({Value(frame)})}});
}

void YesNoDialog::init(const TablePtr& setup) {
    host::YesNoDialog::init(setup);
    dialogNode = childValue(*this, "DIALOG_NODE");
    dialog = childValue(*this, "DIALOG");
    headerShadow = childValue(*this, "HEADER_SHADOW");
    header = childValue(*this, "HEADER");
    messageBox = childValue(*this, "MESSAGE_BOX");
    message = childValue(*this, "MESSAGE");
    buttonNo = childValue(*this, "BUTTON_NO");
    buttonYes = childValue(*this, "BUTTON_YES");
    arrow = childValue(*this, "ARROW");
}

double sizeToTexts(host::GameNode& root, double extra, const std::vector<host::GameNode*>& buttons) {
    host::GameNode* panel = root.getChild(n::DIALOG);
    host::GameNode* node = root.getChild(n::DIALOG_NODE);
    host::GameNode* header = root.getChild(n::HEADER);
    host::GameNode* shadow = root.getChild(n::HEADER_SHADOW);
    host::GameNode* box = root.getChild(n::MESSAGE_BOX);
    host::GameNode* message = root.getChild(n::MESSAGE);
    const double headerHeight = heightOf(header), messageHeight = heightOf(message);
    // With a header 100 high, a message 200 high and `extra` 380, `h` is 680: the node goes to
    // -340, the header to 110, its shadow to 140, the box to 230 with a height of 300, and the
    // buttons to 660.
    const double h = messageHeight + headerHeight + extra;
    // The panel hangs from its upper edge, so moving its parent up by half the height centres it
    // on the dialog's origin.
    if (node) node->setY(-h / 2);
    if (panel) panel->setHeight(h);
    if (header) header->setY(headerHeight / 2 + 60);
    if (shadow) shadow->setY(headerHeight / 2 + 90);
    if (box) {
        box->setY(headerHeight + 130);
        // The header's height cancels out, leaving the message's height plus `extra` - 280; at 380
        // that is 100 units of room around the message. Whatever a caller adds to `extra` goes
        // into the box.
        box->setHeight(h - headerHeight - 280);
        // Has to follow `setHeight`, since it centres the message in the box's new height.
        if (message) message->setY(box->height() / 2);
    }
    for (host::GameNode* b : buttons) {
        // The button's centre lies 20 above the panel's lower edge, so a button 125 high reaches
        // 42.5 below it.
        if (b) b->setY(h - 20);
    }
    return h;
}

void YesNoDialog::onShow() {
    host::YesNoDialog::onShow();
    // Measured on show rather than in `init`, so that texts set in between count towards the
    // height.
    sizeToTexts(*this, 380, {buttonNo.as<host::GameNode>(), buttonYes.as<host::GameNode>()});
}

// Turns the question into a notice with the Yes button alone in the middle. No method here shows
// the No button again, so a dialog changed this way stays a notice.
void YesNoDialog::centreYesButton(const char* captionId) {
    if (auto* no = buttonNo.as<host::GameNode>()) no->setVisible(false);
    auto* yes = buttonYes.as<host::GameNode>();
    if (!yes) return;
    yes->setX(0);
    yes->setVisible(true);
    setTextId(yes->getChild(n::BUTTON_LABEL_YES), captionId);
}

// Differs from the waiting notice in its caption and in leaving the background undarkened.
void YesNoDialog::setupOkDialog() {
    centreYesButton("BTN_OK");
    autoCenter = false;
    doDarkenBackground = false;
}

void YesNoDialog::setupWaitingForServerDialog() {
    centreYesButton("BTN_CANCEL");
    autoCenter = false;
    doDarkenBackground = true;
}

// Uses the panel's height at the time of the call, and `onShow` does not move the arrow again, so
// a call before the dialog is sized places it for the old height. A side that is no string or is
// not in the table hides the arrow.
void YesNoDialog::setupArrow(const Value& side) {
    auto* sprite = arrow.as<host::Sprite>();
    if (!sprite) return;
    const double w = width();
    const auto* panel = dialog.as<host::GameNode>();
    const double h = panel ? panel->height() : 1000;
    struct Place {
        const char* side;
        bool straight;
        double rotation, x, y;
    };
    // Two pictures serve eight places by quarter turns: the straight one is unturned at "right",
    // the diagonal one at "top_right". With `w` 1400 and `h` 680, "right" gives 745, 340 and
    // "bottom_left" gives -697, 680. "top" keeps the arrow's present `x`, so a caller can choose
    // it beforehand, while "bottom" returns it to 0.
    const Place places[] = {{"bottom", true, 90, 0, h + 98},           {"top", true, -90, sprite->x(), -45},
                            {"right", true, 0, w / 2 + 45, h / 2},    {"left", true, 180, -w / 2 - 45, h / 2},
                            {"bottom_left", false, 180, -w / 2 + 3, h}, {"bottom_right", false, 90, w / 2 + 1, h - 4},
                            {"top_left", false, -90, -w / 2, 4},      {"top_right", false, 0, w / 2 - 2, 0}};
    const std::string wanted = side.isString() ? side.asString() : std::string();
    for (const Place& p : places) {
        if (wanted != p.side) continue;
        sprite->setImage(core::Str(p.straight ? kStraightArrow : kDiagonalArrow));
        sprite->setRotation(p.rotation);
        sprite->setPosition({p.x, p.y});
        sprite->setVisible(true);
        return;
    }
    sprite->setImage(core::Str(kDiagonalArrow));
    sprite->setVisible(false);
}

void YesNoDialog::bind(core::ClassBuilder<YesNoDialog>& b) {
    using T = YesNoDialog;
    b.field<&T::dialogNode>("dialogNode");
    b.field<&T::dialog>("dialog");
    b.field<&T::headerShadow>("headerShadow");
    b.field<&T::header>("header");
    b.field<&T::messageBox>("messageBox");
    b.field<&T::message>("message");
    b.field<&T::buttonNo>("buttonNo");
    b.field<&T::buttonYes>("buttonYes");
    b.field<&T::arrow>("arrow");
    b.method<&T::setupOkDialog>("setupOkDialog");
    b.method<&T::setupWaitingForServerDialog>("setupWaitingForServerDialog");
    b.method<&T::setupArrow>("setupArrow");
}

}  // namespace atelier::game
