/*
 * Builds a panel with a scrolling leaderboard, a scrollbar and a loading star, and chooses which
 * board it shows. panel returns the setup of the whole panel and registerBlueprints stores the one
 * for its rows. init looks up the board and the star; SetLevelInfo and onFacebookResult then load
 * a board through showBoard, while onTick keeps the star in step with the loading. The level kept
 * by SetLevelInfo is shared with later loads, so it has to be called before a result arrives.
 * Linking the scrollbar is a separate call to bindSlider.
 */
#include "game/dialogs/LeaderboardUI.hpp"

#include "core/Runtime.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "host/nodes/Leaderboard.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The class is set after the entries, so it wins over a `class` entry in the list.
TablePtr node(const char* cls, std::initializer_list<std::pair<Value, Value>> entries) {
    TablePtr t = Table::of(entries);
    t->set("class", cls);
    return t;
}

}  // namespace

// Setup of a panel whose node gets the given name; the names inside it are the ones init and
// bindSlider look up. The board is anchored at its top left corner and spans x -400 to 320 and y
// -352 to 352, within the centred field of 820 by 720. That leaves the right-hand strip for the
// scrollbar at x 370. The slider's range of 640 is 70 less than its height of 710. The star starts
// hidden and is switched by onTick.
TablePtr LeaderboardUI::panel(const char* name) {
    return node("LeaderboardUI",
                {{"name", name},
                 {"children",
                  Table::list({Value(node("BorderSprite", {{"name", "leaderboard_bg"}, {"image", "images/gui/common_components/pu_bg_purpleb"}, {"width", 1000},
                                                           {"height", 900}, {"anchor", "center"},
                                                           {"children", Table::list({Value(node("BorderSprite", {{"image", "images/gui/common_components/scroll_field"},
                                                                                                                 {"width", 820}, {"height", 720},
                                                                                                                 {"anchor", "center"}}))})}})),
                               Value(node("Leaderboard", {{"name", "leaderboard"}, {"x", -400}, {"y", -352}, {"width", 720}, {"height", 704},
                                                          {"anchor", "topLeft"}, {"contentClipping", true}, {"scrollLockY", true},
                                                          {"scrollTickDistance", 20}, {"outOfBoundsMultiplier", 0}})),
                               Value(node("Sprite", {{"image", "images/gui/common_components/scroll_field_shdw"}, {"y", -340}, {"anchor", "center"}})),
                               Value(node("Sprite", {{"image", "images/gui/common_components/scroll_field_shdw_bottom"}, {"y", 340}, {"anchor", "center"}})),
                               Value(node("Sprite", {{"image", "images/gui/common_components/scrollbarv"}, {"x", 370}, {"anchor", "center"}})),
                               Value(node("Slider", {{"name", "scrollbar"}, {"x", 370}, {"y", -355}, {"height", 710}, {"minY", 0}, {"maxY", 640},
                                                     {"children", Table::list({Value(node("Button", {{"image", "images/gui/common_components/btn_scrollv_purple"},
                                                                                                     {"anchor", "center"}}))})}})),
                               Value(node("RotatingObject", {{"name", "loadIndicator"}, {"image", "images/gui/dialog_score/loading_star"}, {"scale", 1.5},
                                                             {"anchor", "center"}, {"visible", false}}))})}});
}

// Stores the row setup in the global `blueprints` table under `leaderboardItemUI`; a repeated call
// replaces it. A row takes 155 in height while its background is 145, which leaves 10 between
// neighbours. `place_img` and `place` share x -300, and the picture starts hidden.
void LeaderboardUI::registerBlueprints(core::Runtime& rt) {
    auto border = [](const char* name, const char* image, double w, double h) {
        return Value(node("BorderSprite", {{"name", name}, {"image", image}, {"width", w}, {"height", h}, {"anchor", "center"}}));
    };
    // The x counts from the parent: `score` is a child of `score_gutter`, so its 0 puts it at 200
    // in the row.
    auto label = [](const char* name, double x) { return Value(node("Label", {{"name", name}, {"x", x}, {"anchor", "center"}})); };
    rt.ensureTable("blueprints")
        ->set("leaderboardItemUI",
              node("LeaderboardItemUI",
                   {{"contentHeight", 155},
                    {"unevenImage", "images/gui/common_components/list_bg"},
                    {"children", Table::list({border("background", "images/gui/common_components/list_bg", 710, 145),
                                              Value(node("Sprite", {{"name", "place_img"}, {"image", "images/gui/common_components/list_rank_gold"},
                                                                    {"x", -300}, {"visible", false}, {"anchor", "center"}})),
                                              label("place", -300),
                                              Value(node("Sprite", {{"name", "profile_pic"}, {"image", "images/gui/character_pictures/facebook"}, {"x", -180},
                                                                    {"anchor", "center"},
                                                                    {"children", Table::list({Value(node("Sprite", {{"name", "profile_pic_border"},
                                                                                                                    {"image", "images/gui/common_components/picframe_magenta"},
                                                                                                                    {"anchor", "center"}}))})}})),
                                              label("name", 0),
                                              Value(node("Sprite", {{"name", "score_gutter"}, {"x", 200}, {"children", Table::list({label("score", 0)})}})),
                                              Value(node("Button", {{"name", "shareButton"}, {"image", "images/gui/common_components/btn_list_share"}, {"x", 310},
                                                                    {"anchor", "center"}}))})}}));
}

// Hands the scrollbar node to the board as its `verticalScroll`. The panel must already have its
// children; if either node is missing, nothing is linked.
void LeaderboardUI::bindSlider(host::GameNode& panel) {
    host::GameNode* board = panel.getChild(n::leaderboard);
    host::GameNode* slider = panel.getChild(n::scrollbar);
    if (board && slider) board->set(n::verticalScroll, Value(slider));
}

void LeaderboardUI::init(const TablePtr& setup) {
    Sprite::init(setup);
    host::GameNode* board = getChild(n::leaderboard);
    host::GameNode* star = getChild(n::loadIndicator);
    // A missing child leaves an empty value, which the casts in the later methods turn into null,
    // so those methods skip it.
    leaderboard = board ? Value(board) : Value();
    loadIndicator = star ? Value(star) : Value();
    // Until SetLevelInfo is called, a board would be loaded with an empty level.
    levelInfo = Value();
}

void LeaderboardUI::onTick(double dt) {
    Sprite::onTick(dt);
    auto* star = loadIndicator.as<host::GameNode>();
    const auto* board = leaderboard.as<host::Leaderboard>();
    // Asked at each tick, so no event is needed when loading starts or ends. Without a board the
    // star is hidden.
    if (star) star->setVisible(board && board->isLoading());
}

void LeaderboardUI::showBoard(const char* type, bool flag) {
    auto* board = leaderboard.as<host::Leaderboard>();
    if (!board) return;
    // The old rows go first, so scores of the previous level or board type do not stay in view
    // while the new ones load.
    board->clearScores();
    board->switchLeaderboardType(Value(type), levelInfo, Value(flag));
}

void LeaderboardUI::SetLevelInfo(const Value& level) {
    // Stored before showBoard, which reads it. It is kept without a connection too, so that a
    // later successful onFacebookResult loads the board for this same level.
    levelInfo = level;
    // Asked anew for each level, so a connection made or lost since the last call is noticed.
    const bool connected = core::first(runtime().call(runtime().path("Brim.hasConnectionToFacebook"), {})).truthy();
    if (connected) {
        showBoard("local", true);
    } else {
        showBoard("no_connection", false);
    }
}

void LeaderboardUI::onFacebookResult(bool ok) {
    // A failed result changes nothing: the board that was showing, such as "no_connection", stays.
    if (ok) showBoard("local", true);
}

// The three node and level fields can be read and replaced by name, so the methods cast the nodes
// at each use instead of keeping typed pointers. showBoard and bindSlider are left unbound and are
// reached from C++.
void LeaderboardUI::bind(core::ClassBuilder<LeaderboardUI>& b) {
    using T = LeaderboardUI;
    b.field<&T::leaderboard>("leaderboard");
    b.field<&T::loadIndicator>("loadIndicator");
    b.field<&T::levelInfo>("levelInfo");
    b.method<&T::SetLevelInfo>("SetLevelInfo");
    b.method<&T::onFacebookResult>("onFacebookResult");
}

}  // namespace atelier::game
