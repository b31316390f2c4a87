/*
 * Builds the level-done dialog from one table that holds the nodes for both the endless and the
 * normal look, then settles on a look in init by changing images, visibility and positions. The
 * choice comes from asking the game catalogue about the player's current level. The endless answer
 * is kept in endless_, which onTick reads to decide whether the countdown text needs refreshing.
 * Nodes are found by name, so the names in the description and the lookups in init must stay in
 * step.
 */
#include "game/dialogs/LevelDoneDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/LeaderboardUI.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

}  // namespace

// Nodes that belong to the endless look alone start with visible set to false, so the tree begins
// in the normal look until init has asked which level was played. Labels such as endless_timer
// carry no text here because it is filled in at run time.
TablePtr LevelDoneDialog::description(core::Runtime& rt) {
    const TablePtr window = uiNode("GameNode", "score_window");
    window->set("children",
                Table::list({Value(uiNode("BorderSprite", "background", {{"width", 980}, {"height", 985}})), Value(uiNode("Sprite", "background_top", {{"y", -470}})),
                             Value(uiNode("Sprite", "scorebox", {{"y", -5}})),
                             Value(uiNode("Sprite", "celebrationSprite", {{"image", "images/gui/dialog_score/characters/velissa/won"}, {"x", -700}})),
                             Value(preset(rt, "txt_title", {{"class", "Label"}, {"name", "header"}, {"textId", "DIALOG_SCORE_TITLE"}, {"y", -400}, {"anchor", "center"}})),
                             Value(uiNode("Sprite", "moneyBar", {{"image", "images/gui/dialog_score/money_field"}, {"y", 200}})),
                             Value(preset(rt, "txt_number_large", {{"class", "Label"}, {"name", "scoreLabel"}, {"text", "0"}, {"anchor", "center"}})),
                             Value(preset(rt, "txt_number_large", {{"class", "Label"}, {"name", "endless_timer"}, {"y", 150}, {"anchor", "center"}, {"visible", false}})),
                             Value(preset(rt, "txt", {{"class", "Label"}, {"name", "endless_timer_label"}, {"textId", "UNTIL_NEW_SPIN"}, {"y", 220}, {"anchor", "center"},
                                                      {"visible", false}})),
                             Value(uiNode("Sprite", "endless_scorebox", {{"image", "images/gui/dialog_score/countdown_field_rnd"}, {"y", 346}, {"visible", false}})),
                             Value(uiNode("ParticleEffect", "endless_scorebox_glow", {{"library", "particles/effectsUI"}, {"emitter", "playButtonYellow"},
                                                                                    {"loop", true}, {"visible", false}})),
                             Value(uiNode("ParticleEffect", "endless_scorebox_glow2", {{"library", "particles/effectsUI"}, {"emitter", "buttonSheen"}, {"loop", true},
                                                                                     {"visible", false}})),
                             Value(preset(rt, "txt", {{"class", "Label"}, {"name", "endless_scorebox_label"}, {"y", 280}, {"anchor", "center"}, {"visible", false}})),
                             Value([] {
                                 // A lambda is called on the spot because the panel comes
                                 // ready-made from LeaderboardUI and its x has to be set before it
                                 // goes into the child list.
                                 TablePtr panel = LeaderboardUI::panel("leaderboardContainer");
                                 panel->set("x", 1000);
                                 return panel;
                             }()),
                             Value(uiNode("Button", "button_continue", {{"image", "images/gui/common_components/btn_round_green"}, {"x", 150}, {"y", 490},
                                                                      {"width", 160}, {"height", 160}})),
                             Value(uiNode("Button", "button_replay", {{"image", "images/gui/common_components/btn_round_purple"}, {"x", -150}, {"y", 490},
                                                                    {"width", 160}, {"height", 160}}))}));
    // The offsetY given here repeats the member's default of -555, so change both together. The
    // dialog has a single child, the window, and all other nodes hang below it.
    return Table::of({{"class", "LevelDoneDialog"}, {"offsetY", -555}, {"closeOnEscape", false}, {"children", Table::list({Value(window)})}});
}

// The base class is initialised first, and the code after it then overrides the look of the child
// nodes.
void LevelDoneDialog::init(const TablePtr& setup) {
    host::LevelDoneDialog::init(setup);
    core::Runtime& rt = runtime();
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    const auto* player = rt.global(n::player).as<host::Player>();
    // Without a player a default LevelInfo is used, and without a catalogue both questions below
    // answer false, which leads to the normal blue look.
    const host::LevelInfo current = player ? host::LevelInfo::read(Value(player->currentLevel())) : host::LevelInfo{};
    endless_ = catalogue && catalogue->isEndlessLevel(current);
    const bool challenge = catalogue && catalogue->isChallengeLevel(current);
    if (endless_) {
        setImage(getChild(n::scorebox), "images/gui/dialog_score/countdown_field_rnd");
        for (const core::Str* hidden : {&n::celebrationSprite, &n::header, &n::moneyBar}) setShown(getChild(*hidden), false);
        // Besides being hidden, the header is moved far up, from -400 to -4400. The shift is
        // relative, so running this again on the same node would move it a further 4000.
        if (host::GameNode* header = getChild(n::header)) header->setY(header->y() - 4000);
        for (const core::Str* shown : {&n::endless_timer, &n::endless_timer_label, &n::endless_scorebox, &n::endless_scorebox_glow, &n::endless_scorebox_glow2,
                                       &n::endless_scorebox_label}) {
            setShown(getChild(*shown), true);
        }
        // The score moves to y 346, the same y as endless_scorebox, because the main score box at
        // -5 gets the countdown image in this look.
        if (auto* score = dynamic_cast<host::Label*>(getChild(n::scoreLabel))) {
            score->setTextSize(90);
            score->setY(346);
        }
        if (host::GameNode* panel = getChild(n::leaderboardContainer)) LeaderboardUI::bindSlider(*panel);
    } else {
        // This branch sets everything the endless branch touches on these nodes except the
        // header's y, so the result does not lean on the visibility defaults in the description.
        // The score returns to y -5, the height of the main score box.
        setImage(getChild(n::scorebox), "images/gui/dialog_score/score_field");
        for (const core::Str* shown : {&n::celebrationSprite, &n::header, &n::moneyBar}) setShown(getChild(*shown), true);
        for (const core::Str* hidden : {&n::endless_timer, &n::endless_timer_label, &n::endless_scorebox, &n::endless_scorebox_glow, &n::endless_scorebox_glow2,
                                        &n::endless_scorebox_label}) {
            setShown(getChild(*hidden), false);
        }
        if (auto* score = dynamic_cast<host::Label*>(getChild(n::scoreLabel))) {
            score->setTextSize(50);
            score->setY(-5);
        }
    }
    // A challenge level differs from a regular one only in these two purple images; everything
    // else it takes from the branch above.
    const bool purple = challenge || endless_;
    setImage(getChild(n::background), purple ? "images/gui/common_components/pu_bg_purpleb" : "images/gui/common_components/pu_bg_blueb");
    setImage(getChild(n::background_top), purple ? "images/gui/dialog_score/pu_rndtop_purpleb" : "images/gui/dialog_score/pu_rndtop_blueb");
    // This writes a runtime-wide global, not a setting of this dialog, and nothing here turns it
    // back on. When neither flag is set, the existing value is left alone.
    if (rt.global(n::isOmbrel).truthy() || rt.global(n::isQuillon).truthy()) rt.setGlobal(n::doFacebook, Value(false));
    // The size is applied after the image has been swapped, and repeats the 980 by 985 of the
    // description, so both places need the same numbers.
    if (host::GameNode* background = getChild(n::background)) {
        background->setWidth(980);
        background->setHeight(985);
    }
}

// The countdown is read from the player on each tick instead of being reduced by dt, so it cannot
// drift from the player's own value. With no player the label keeps its last text.
void LevelDoneDialog::onTick(double dt) {
    tick(dt);
    if (!endless_) return;
    const auto* player = runtime().global(n::player).as<host::Player>();
    if (player) setText(getChild(n::endless_timer), countdownText(player->timeToEndlessReset()));
}

// Centres the dialog horizontally and shifts it from the vertical middle by offsetY. On a screen
// 2000 units high, y becomes 1000 - 555 = 445.
void LevelDoneDialog::layout() {
    const host::NodeWorld& screen = runtime().service<host::NodeWorld>();
    setPosition({screen.unitWidth() / 2, screen.unitHeight() / 2 + offsetY});
}

void LevelDoneDialog::bind(core::ClassBuilder<LevelDoneDialog>& b) { b.field<&LevelDoneDialog::offsetY>("offsetY"); }

}  // namespace atelier::game
