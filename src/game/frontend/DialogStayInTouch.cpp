/*
 * Describes a message dialog as nested tables, then sizes its boxes around the text once the nodes
 * exist. Init looks the children up by name, keeps them as values and derives one total height
 * from the title and the message, from which the boxes and buttons are placed. The backdrop is
 * handled apart, in `onShow`, because it follows the screen and not the text. Names in the
 * description and in init must agree, or the matching adjustment is skipped.
 */
#include "game/frontend/DialogStayInTouch.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr DialogStayInTouch::description(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    // On a phone the message is set at 62.4 instead of 48, which makes the text taller and,
    // through init, the whole box.
    const double messageSize = rt.global(n::isPhone).truthy() ? 48 * 1.3 : 48;
    auto node = [](const char* cls, const char* name, std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr t = Table::of({{"class", cls}, {"name", name}, {"anchor", "center"}});
        // The extra fields are set after the defaults and win over them: the `background` node
        // ends up with the anchor `topRight`, not `center`.
        for (const auto& [k, v] : more) t->set(k, v);
        return Value(t);
    };
    // The node shifts everything inside it down by 230, so the positions worked out in init are
    // relative to it.
    const Value content = node(
        "GameNode", "content",
        {{"y", 230},
         {"children",
          Table::list({node("Sprite", "background",
                            {{"anchor", "topRight"},
                             {"children", Table::list({node("Sprite", "background_overlay", {{"image", "images/gui/screen_loading/background"}}),
                                                       node("ParticleEffect", "Confetti", {{"library", "particles/effects"}, {"emitter", "confetti_rain"}, {"loop", true},
                                                                                           {"scale", 1.5}, {"initialTime", 500}, {"speedMultiplier", 1}, {"alpha", 0.9},
                                                                                           {"additive", true}})})}}),
                       node("Sprite", "logo", {{"image", "images/gui/screen_start/plumo_logo"}, {"scale", 1.2}, {"y", -500}}),
                       node("BorderSprite", "DIALOG_BOX", {{"image", "images/gui/common_components/pu_bg_blueb"}, {"border", 52}, {"width", 1400}, {"height", 760}}),
                       node("Sprite", "HEADER_SHADOW", {{"image", "images/gui/common_components/title_shadow"}, {"tag", 31338}, {"y", -300}}),
                       Value(withPreset(setups ? setups->get("txt_title") : Value(), {{"class", "Label"}, {"name", "HEADER"}, {"tag", 31337}, {"textSize", 72},
                                                                                      {"align", "center"}, {"wordWrap", true}, {"maxWidth", 1250},
                                                                                      {"textId", "DIALOG_STAY_IN_TOUCH_TITLE"}, {"y", -300}, {"anchor", "center"}})),
                       node("BorderSprite", "MESSAGE_BOX", {{"image", "images/gui/common_components/group_box"}, {"border", 55}, {"width", 1250},
                                                            {"children", Table::list({Value(withPreset(setups ? setups->get("txt") : Value(),
                                                                                                       {{"class", "Label"}, {"name", "MESSAGE"}, {"textSize", messageSize},
                                                                                                        {"maxWidth", 1150}, {"wordWrap", true}, {"align", "center"},
                                                                                                        {"textId", "DIALOG_STAY_IN_TOUCH_MESSAGE"}, {"anchor", "center"}}))})}}),
                       node("Button", "button_continue", {{"image", "images/gui/common_components/btn_x"}, {"x", 680}, {"width", 120}, {"height", 120},
                                                          {"children", Table::list({node("Label", "button_continue_text", {{"textId", "DIALOG_STAY_IN_TOUCH_CONTINUE"},
                                                                                                                           {"visible", false}})})}}),
                       node("Button", "button_like", {{"image", "images/gui/common_components/fb_like"}, {"scale", 0.8}, {"width", 200}, {"height", 100}})})}});
    return Table::of({{"class", "DialogStayInTouch"}, {"name", "dialog_stay_in_touch"}, {"minWidth", 1400}, {"minHeight", 760}, {"scale", 1}, {"autoCenter", true},
                      {"children", Table::list({content})}});
}

void DialogStayInTouch::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    // A child that is not found leaves a value that yields no node, so each use below converts it
    // and checks the pointer first.
    backgroundOverlay = childValue(*this, "background_overlay");
    logo = childValue(*this, "logo");
    messagebox = childValue(*this, "MESSAGE_BOX");
    message = childValue(*this, "MESSAGE");
    dialogbox = childValue(*this, "DIALOG_BOX");
    button_like = childValue(*this, "button_like");
    closeButton = childValue(*this, "button_continue");
    dialogTitle = childValue(*this, "HEADER");
    dialogShadow = childValue(*this, "HEADER_SHADOW");
    const auto* title = dialogTitle.as<host::GameNode>();
    const auto* text = message.as<host::GameNode>();
    // The 470 is the fixed room around the two texts, and a missing text adds 0. With a title 90
    // high and a message 200 high the total is 90 + 200 + 470 = 760.
    dialogHeight = (title ? title->height() : 0) + (text ? text->height() : 0) + 470;
    if (auto* box = dialogbox.as<host::GameNode>()) {
        // For a total of 760 the box becomes 680 high and moves from y 0 to -40, so it spans -380
        // to 300: the 80 units are taken off at the bottom only. The move is relative to the
        // present y, so running this twice on the same node would shift it twice.
        box->setHeight(dialogHeight - 80);
        box->setY(box->y() - 40);
    }
    // Taking the 470 off again leaves the two text heights together, 290 in the same example.
    if (auto* box = messagebox.as<host::GameNode>()) box->setHeight(dialogHeight - 470);
    // Both buttons follow the box's edges. For 760 the like button sits at 270, 30 above the lower
    // edge, and the close button at -355, 25 below the upper one.
    if (auto* like = button_like.as<host::GameNode>()) like->setY(dialogHeight / 2 - 110);
    if (auto* close = closeButton.as<host::GameNode>()) close->setY(-(dialogHeight / 2 - 25));
    // The shadow can only match the title's width when both nodes exist; its height is left alone.
    if (auto* shadow = dialogShadow.as<host::GameNode>(); shadow && title) shadow->setWidth(title->width());
}

// The screen's size is read on every show, so the backdrop fits the size in force at that moment.
// It relies on the node that init looked up.
void DialogStayInTouch::onShow() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    if (auto* overlay = backgroundOverlay.as<host::GameNode>()) {
        overlay->setWidth(screen.unitWidth());
        overlay->setHeight(screen.unitHeight());
    }
}

// The exposed height is 0 until init has measured the texts.
void DialogStayInTouch::bind(core::ClassBuilder<DialogStayInTouch>& b) { b.field<&DialogStayInTouch::dialogHeight>("dialogHeight"); }

}  // namespace atelier::game
