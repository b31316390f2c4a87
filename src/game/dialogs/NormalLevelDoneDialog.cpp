/*
 * Builds the window shown after a level and fills its two variable rows: five stars or diamonds
 * for the goals, and icons with amounts for the rewards. Both goal variants run through one shared
 * method and differ in blueprint and heading. The reward row is drawn from the rewards table,
 * which starts empty at init and must be filled before the row is set up. Positions in both rows
 * are counted from zero, and the row node is then shifted to centre them.
 */
#include "game/dialogs/NormalLevelDoneDialog.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/ScoreNode.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/profile/Player.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Distance between neighbouring goal nodes; setupScoreNode uses it both to place them and to
// centre the row, so the two stay in step.
constexpr double kStarSpacing = 180;
// Distance between reward icons, shared by plain rewards and boosters so that they form one even
// row.
constexpr double kRewardSpacing = 150;

TablePtr list(std::initializer_list<Value> items) { return Table::list(items); }

}  // namespace

// Nodes that code looks up have names, while plain decoration is created with a null name.
// score_nodes and level_rewards are left empty here as anchors for the rows added at run time. The
// labels with scale 0 exist from the start but can't be seen until their scale is raised.
TablePtr NormalLevelDoneDialog::description(core::Runtime& rt) {
    // The extra entries are applied after the preset and the defaults, so they win where a key
    // occurs twice; a caller could replace even the centred anchor this way.
    auto label = [&rt](const char* presetName, const char* name, std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr t = preset(rt, presetName, {{"class", "Label"}, {"name", name}, {"anchor", "center"}});
        for (const auto& [k, v] : more) t->set(k, v);
        return Value(t);
    };
    const Value panel(uiNode("BorderSprite", nullptr,
                           {{"image", "images/gui/common_components/pu_bg_blueb2"}, {"width", 1200}, {"height", 1100},
                            {"children", list({Value(uiNode("BorderSprite", nullptr, {{"image", "images/gui/dialog_score/topbar2"}, {"width", 1200}, {"height", 200},
                                                                                    {"y", -550}}))})}}));
    // The whole window is one node placed at x = 2500, so it can be moved as a unit without
    // touching the positions of its parts.
    const TablePtr window = uiNode(
        "GameNode", "score_window",
        {{"x", 2500},
         {"children",
          list({panel, label("txt_title", "level_label", {{"textId", "DIALOG_SCORE_TITLE"}, {"y", -550}}),
                label("txt_title_small", "score_label", {{"textId", "LEVEL_DONE_DIALOG_SCORE"}, {"x", -300}, {"y", -380}}),
                label("txt_number_large", "score_number_label", {{"text", "0"}, {"x", 100}, {"y", -380}}),
                label("txt_number_large", "score_plus_label", {{"text", "+"}, {"x", 300}, {"y", -380}, {"scale", 0}, {"color0", "gold"}}),
                label("txt_number_large", "score_add_label", {{"x", 380}, {"y", -380}, {"scale", 0}, {"color0", "gold"}}),
                Value(uiNode("Sprite", nullptr, {{"image", "images/gui/common_components/coin_blackb"}, {"x", -420}, {"y", -380}})),
                Value(uiNode("Sprite", nullptr, {{"image", "images/gui/dialog_score/line"}, {"y", -310}})),
                label("txt_title_small", "stars_label", {{"textId", "LEVEL_DONE_DIALOG_STARS"}, {"y", -250}}),
                Value(uiNode("GameNode", "score_nodes", {{"y", -120}})),
                Value(uiNode("BorderSprite", nullptr, {{"image", "images/gui/dialog_score/value_field"}, {"width", 850}, {"height", 70}, {"y", 20},
                                                     {"children", list({label("txt", "next_star_label", {{"visible", false}, {"scale", 0}})})}})),
                Value(uiNode("Sprite", nullptr, {{"image", "images/gui/dialog_score/line"}, {"y", 80}})),
                label("txt_title_small", "level_reward_label", {{"textId", "REWARDS"}, {"y", 140}}),
                Value(uiNode("BorderSprite", nullptr, {{"image", "images/gui/dialog_score/money_field"}, {"width", 500}, {"height", 180}, {"y", 270},
                                                     {"children", list({Value(uiNode("GameNode", "level_rewards"))})}})),
                Value(uiNode("Sprite", "eventParent", {{"image", "images/gui/dialog_level/event_field"}, {"x", -420}, {"y", 270},
                                                     {"children", list({Value(uiNode("Sprite", "event_icon"))})}})),
                Value(uiNode("Sprite", "diamond_field", {{"image", "images/gui/dialog_score/diamond_field"}, {"x", 420}, {"y", 220},
                                                       {"children", list({Value(uiNode("Sprite", "diamond", {{"image", "images/gui/dialog_score/diamond"}, {"visible", false}}))})}})),
                Value(uiNode("Sprite", "mouseParent", {{"x", 420}, {"y", 330},
                                                     {"children", list({Value(uiNode("Sprite", "mousefield", {{"image", "images/gui/dialog_score/mouse_field"},
                                                                                                             {"children", list({Value(uiNode("Sprite", "mouse_icon",
                                                                                                                                           {{"image", "images/gui/dialog_score/score_mouse"},
                                                                                                                                            {"visible", false}}))})}}))})}})),
                Value(uiNode("Button", "button_continue", {{"image", "images/gui/common_components/btn_round_green"}, {"x", 150}, {"y", 550}, {"width", 160},
                                                         {"height", 160},
                                                         {"children", list({Value(uiNode("Sprite", nullptr, {{"image", "images/gui/dialog_score/continue_icon"}}))})}})),
                Value(uiNode("Button", "button_replay", {{"image", "images/gui/common_components/btn_round_purple"}, {"x", -150}, {"y", 550}, {"width", 160},
                                                       {"height", 160},
                                                       {"children", list({Value(uiNode("Sprite", nullptr, {{"image", "images/gui/dialog_score/retry_icon"}}))})}})),
                Value(uiNode("Sprite", "celebration_sprite", {{"image", "images/gui/dialog_score/characters/velissa/won"}, {"x", -800}}))})}});
    // Escape does not close this dialog; the window offers its continue and replay buttons
    // instead.
    return Table::of({{"class", "NormalLevelDoneDialog"}, {"autoCenter", true}, {"closeOnEscape", false}, {"durationPerStar", 250},
                      {"children", list({Value(window)})}});
}

// On a tailor level the event, diamond and mouse parts are hidden. The level is taken from the
// player's current level, so that has to be set before the dialog is created. If the catalogue or
// the player is missing, the parts stay visible.
void NormalLevelDoneDialog::init(const TablePtr& setup) {
    host::LevelDoneDialog::init(setup);
    core::Runtime& rt = runtime();
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    const auto* player = rt.global(n::player).as<host::Player>();
    if (catalogue && player && catalogue->isTailorLevel(host::LevelInfo::read(Value(player->currentLevel())))) {
        for (const core::Str* hidden : {&n::eventParent, &n::diamond_field, &n::mouseParent}) {
            if (host::GameNode* part = getChild(*hidden)) part->setVisible(false);
        }
    }
    // Each dialog gets a fresh table, so rewards from an earlier level can't show up again. Being
    // set after the base init, it also replaces whatever value the field held by then.
    rewards = Value(Table::make());
}

// The count is the number of stars reached, and progress applies to the one after them.
void NormalLevelDoneDialog::setupStars(double count, double progress) { setupScoreNode(count, n::star_fillable, progress); }

// The heading is laid out with the text for stars, so it has to be changed here as well as the
// node type.
void NormalLevelDoneDialog::setupDiamonds(double count, double progress) {
    setTextId(getChild(n::stars_label), "REWARD_SCREEN_DIAMONDS_LABEL");
    setupScoreNode(count, n::diamond_fillable, progress);
}

// Adds five nodes to the row without clearing it first, so it expects to be called once per
// dialog. The fraction of the count is dropped: 2.9 gives two full nodes.
void NormalLevelDoneDialog::setupScoreNode(double count, const core::Str& blueprint, double progress) {
    host::GameNode* row = getChild(n::score_nodes);
    const TablePtr blueprints = runtime().global(n::blueprints).asTable();
    // Without the row or the blueprints the goals are left out and the rest of the dialog still
    // works.
    if (!row || !blueprints) return;
    const int reached = static_cast<int>(count);
    for (int i = 1; i <= 5; ++i) {
        // A blueprint that yields some other node type still adds its child, but that child gets
        // no name, position or state here.
        auto* star = dynamic_cast<ScoreNode*>(&row->addChild(blueprints->get(blueprint)));
        if (!star) continue;
        // The numbered name is what the progress step below uses to find the node again.
        star->setName(core::Str("star" + std::to_string(i)));
        star->setX(kStarSpacing * (i - 1));
        star->setupNode(i <= reached);
        // The full image inside each node gets its own number as well, so that it can be told
        // apart from the other four in a search by name.
        if (auto* full = star->fullStar.as<host::GameNode>()) full->setName(core::Str("full_node" + std::to_string(i)));
    }
    // Only the first goal not yet reached shows partial progress. With 2 reached this is star3;
    // with 5 reached the index would be 6, so the step is skipped.
    if (reached + 1 >= 1 && reached + 1 <= 5) {
        if (auto* next = dynamic_cast<ScoreNode*>(row->getChild(core::Str("star" + std::to_string(reached + 1))))) next->updateProgress(progress);
    }
    // The nodes sit at 0, 180, 360, 540 and 720. The shift is -450 + 90 = -360, which puts them at
    // -360 to 360 with the third in the middle. The 5 here must match the loop's count.
    row->setX(-(5.0 / 2) * kStarSpacing + kStarSpacing / 2);
}

// Old icons are removed first, so the method can run again after the rewards change. The counter k
// is the next free slot: it grows only when an icon is added, and its final value serves to centre
// the row.
void NormalLevelDoneDialog::setupRewards() {
    core::Runtime& rt = runtime();
    host::GameNode* row = getChild(n::level_rewards);
    if (!row) return;
    while (!row->children().empty()) row->children().back()->removeFromParent();
    // If rewards is not a table, every amount below counts as 0, the boosters are skipped and the
    // row stays empty.
    const TablePtr granted = rewards.asTable();
    int k = 0;
    // Shows an amount as "x3"; the extra entries place the label, since plain rewards and boosters
    // have it in different spots.
    auto countLabel = [&rt](double amount, std::initializer_list<std::pair<Value, Value>> more) {
        TablePtr t = preset(rt, "outline", {{"class", "Label"}, {"text", "x" + host::toNumberString(amount)}, {"anchor", "center"}});
        for (const auto& [key, v] : more) t->set(key, v);
        return Value(t);
    };
    // The order of this list is the order on screen, from left to right. A new kind of reward
    // needs only its key and an image here.
    const std::pair<const core::Str*, const char*> kinds[] = {{&n::diamonds, "images/gui/dialog_score/diamond_outline"},
                                                              {&n::coins, "images/gui/dialog_score/coin_outline"},
                                                              {&n::stars, "images/gui/dialog_score/star_outline"},
                                                              {&n::smallPresents, "images/gui/common_components/presentsmall_outline"},
                                                              {&n::bigPresents, "images/gui/common_components/presentbig_outline"}};
    for (const auto& [kind, image] : kinds) {
        const double amount = granted ? granted->get(*kind).asNumber(0) : 0;
        // Skipped kinds take no slot, so the icons stay side by side without gaps.
        if (amount <= 0) continue;
        host::GameNode& icon = row->newChild(uiNode("Sprite", nullptr, {{"image", image}, {"scale", 0.9}, {"children", list({countLabel(amount, {{"y", 60}})})}}));
        icon.setX(kRewardSpacing * k++);
    }
    // Boosters are a table of their own inside the rewards, with the booster type as key and the
    // amount as value.
    if (const TablePtr boosters = granted ? granted->get(n::boosters).asTable() : nullptr) {
        boosters->forEach([&](const Value& type, const Value& amount) {
            const core::Object* boost = boostRecord(rt, type);
            // A type without a record leads to an empty image value, but its frame and amount are
            // still added.
            const Value iconPath = boost ? boost->get(n::iconPath) : Value();
            host::GameNode& frame = row->newChild(uiNode("BorderSprite", nullptr,
                                                       {{"image", "images/gui/level_boosters/boost_bg_green_outline"}, {"scale", 0.9},
                                                        {"children", list({Value(uiNode("Sprite", "icon", {{"image", iconPath}})),
                                                                           countLabel(amount.asNumber(0), {{"x", 50}, {"y", 50}})})}}));
            // The counter goes on from the plain rewards, so with two of those the first booster
            // lands at x = 300.
            frame.setX(kRewardSpacing * k++);
        });
    }
    // Three icons lie at 0, 150 and 300, and the row moves to (1 - 3) * 150 / 2 = -150, which
    // centres them. A single icon gives 0. With no icons the row moves to 75, which has no visible
    // effect.
    row->setX((1 - k) * kRewardSpacing / 2);
}

// Exposes the methods to the runtime under these strings, which therefore have to stay the same if
// a C++ method is renamed.
void NormalLevelDoneDialog::bind(core::ClassBuilder<NormalLevelDoneDialog>& b) {
    using T = NormalLevelDoneDialog;
    b.method<&T::setupStars>("setupStars");
    b.method<&T::setupDiamonds>("setupDiamonds");
    b.method<&T::setupScoreNode>("setupScoreNode");
    b.method<&T::setupRewards>("setupRewards");
}

}  // namespace atelier::game
