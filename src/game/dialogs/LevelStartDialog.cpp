/*
 * Builds the dialog shown before a level and fills it with the player's progress, the next score
 * goal and the boosters on offer. The description supplies the fixed nodes and two empty rows;
 * open stores the level's data in fields first, then fills the rows and labels from those fields.
 * Button clicks later read the same fields to start the level, move on to the shop or open a
 * booster dialog. When no boosters can be shown, the layout is tightened to close the gap.
 */
#include "game/dialogs/LevelStartDialog.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/dialogs/ScoreNode.hpp"
#include "game/dialogs/dialogNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/BorderSprite.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = dialogNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Horizontal distance between neighbouring nodes, shared by the score row and the booster row.
// Both rows also use it to centre themselves.
constexpr double kNodeSpacing = 225;

// The extra pairs are written last, so they can replace a default such as the centre anchor. A
// null name leaves the key out, which suits decoration that no code looks up.
TablePtr sprite(const char* name, const char* image, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{"class", "Sprite"}, {"image", image}, {"anchor", "center"}});
    if (name) t->set("name", name);
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

// As with sprite, extra pairs override the defaults, but here the name is written without a null
// check and has to be given.
TablePtr border(const char* name, const char* image, double w, double h, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{"class", "BorderSprite"}, {"name", name}, {"image", image}, {"width", w}, {"height", h}, {"anchor", "center"}});
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

TablePtr kids(std::initializer_list<Value> items) { return Table::list(items); }


// A missing node is ignored. The move is relative, so repeated calls add up; a positive dy moves
// the node down.
void moveBy(host::GameNode* node, double dy) {
    if (node) node->setY(node->y() + dy);
}

// Gives null when the global does not hold a GameInfo, so callers check the result before using
// it.
host::GameInfo* catalogue(core::Runtime& rt) { return rt.global(n::gameInfo).as<host::GameInfo>(); }

}  // namespace

// Stands in for a level with no recorded stats: nothing reached, so the first goal is the next
// one. Each call builds a new table, so one dialog's stats are not shared with another's.
TablePtr LevelStartDialog::defaultLevelStats() {
    return Table::of({{n::completionState, 0}, {n::miceFound, 0}, {n::hasCompletedChallenge, false}, {n::highestScore, 0}, {n::cumulativeScore, 0},
                      {n::numbersOfTimesFinished, 0}});
}

// The nodes "stars" and "level_boosters" are left empty on purpose, since their children depend on
// the level and are added in open. Labels without a text or textId, such as score_label and
// level_name, are also filled there. The positions assume the full height of 1100, and
// adjustToNoBoosterLayout shifts them from these values.
TablePtr LevelStartDialog::description(core::Runtime& rt) {
    const TablePtr topBar = border("level_top_bar", "images/gui/dialog_score/topbar2", 1200, 200, {{"y", -550}});
    topBar->set("children",
                kids({Value(preset(rt, "txt_level_name", {{"class", "Label"}, {"name", "level_name"}, {"maxWidth", 900}, {"wordWrap", true},
                                                              {"align", "center"}, {"anchor", "center"}})),
                          Value(sprite("level_icon", "images/gui/dialog_score/sketchbook",
                                       {{"x", -500}, {"children", kids({Value(preset(rt, "txt_number_large", {{"class", "Label"}, {"name", "level_number_label"},
                                                                                                                 {"anchor", "center"}}))})}})),
                          Value(Table::of({{"class", "Button"}, {"name", "button_close"}, {"image", "images/gui/common_components/btn_x"}, {"x", 540},
                                           {"anchor", "center"}, {"width", 120}, {"height", 120}}))}));
    const TablePtr play = preset(rt, "btn", {{"class", "Button"}, {"name", "button_play"}, {"image", "images/gui/common_components/btn_rect_green_large"},
                                             {"width", 520}, {"height", 150}, {"y", 480}, {"anchor", "center"}});
    play->set("children", kids({Value(preset(rt, "txt_button", {{"class", "Label"}, {"name", "button_play_label"}, {"textId", "MENU_PLAY"}, {"anchor", "center"}})),
                                     Value(Table::of({{"class", "ParticleEffect"}, {"library", "particles/effectsUI"}, {"emitter", "buttonSheen"}, {"loop", true},
                                                      {"additive", true}}))}));
    const TablePtr info = preset(rt, "btn", {{"class", "Button"}, {"name", "button_info"}, {"image", "images/gui/common_components/btn_round_purple"},
                                             {"x", 260}, {"y", -60}, {"width", 90}, {"height", 90}, {"anchor", "center"}});
    info->set("children", kids({Value(preset(rt, "outline", {{"class", "Label"}, {"textId", "INFO_BUTTON"}, {"anchor", "center"}}))}));
    return Table::of(
        {{"class", "LevelStartDialog"},
         {"modal", true},
         {"autoCenter", true},
         {"anchor", "center"},
         {"width", 1200},
         {"height", 1100},
         {"children",
          kids({Value(border("level_bg", "images/gui/common_components/pu_bg_blueb2", 1200, 1100)), Value(topBar),
                    Value(Table::of({{"class", "GameNode"}, {"name", "stars"}, {"y", -330}})),
                    Value(border("level_score_container", "images/gui/dialog_score/value_field", 1000, 70,
                                 {{"y", -170}, {"children", kids({Value(preset(rt, "txt", {{"class", "Label"}, {"name", "score_label"}, {"anchor", "center"}}))})}})),
                    Value(preset(rt, "txt_title_small", {{"class", "Label"}, {"name", "level_boosters_label"}, {"textId", "LEVEL_DIALOG_BOOSTERS"}, {"y", -60},
                                                         {"anchor", "center"}})),
                    Value(info), Value(Table::of({{"class", "GameNode"}, {"name", "level_boosters"}, {"y", 70}})),
                    Value(border("event_desc_container", "images/gui/common_components/group_box", 550, 200,
                                 {{"x", -250}, {"y", 270},
                                  {"children", kids({Value(preset(rt, "txt_small", {{"class", "Label"}, {"name", "event_desc_label"}, {"maxWidth", 535},
                                                                                        {"wordWrap", true}, {"anchor", "center"}}))})}})),
                    Value(sprite("event_icon_container", "images/gui/dialog_level/event_field",
                                 {{"x", 150}, {"y", 270}, {"children", kids({Value(sprite("event_icon", ""))})}})),
                    Value(Table::of({{"class", "GameNode"},
                                     {"name", "level_mouse_container"},
                                     {"x", 400},
                                     {"y", 210},
                                     {"children", kids({Value(sprite("mousefield", "images/gui/dialog_score/mouse_field",
                                                                         {{"children", kids({Value(sprite("mouse_icon", "images/gui/dialog_score/score_mouse"))})}}))})}})),
                    Value(sprite("diamond_field", "images/gui/dialog_score/diamond_field",
                                 {{"x", 400}, {"y", 330}, {"children", kids({Value(sprite("diamond", "images/gui/dialog_score/diamond"))})}})),
                    Value(sprite("measuring_tape", "images/gui/dialog_score/measuring_tape", {{"x", -520}, {"y", 400}})), Value(play)})}});
}

// Stores the template that setupBoosters copies for each booster, so it must be registered before
// a dialog is opened. The names icon, count_field and count_label are looked up inside each
// button; the two unnamed sprites are plain decoration. The "btn" preset is read from the global
// setups, which therefore should be loaded by then for the button to receive it.
void LevelStartDialog::registerBlueprints(core::Runtime& rt) {
    const TablePtr setups = rt.global(n::setups).asTable();
    TablePtr button = withPreset(setups ? setups->get("btn") : Value(), {{"class", "Button"}, {"width", 200}, {"height", 200}, {"anchor", "center"}});
    button->set("children",
                kids({Value(sprite(nullptr, "images/gui/level_boosters/boost_bg_green", {{"scale", 1.3}})), Value(sprite("icon", "", {{"scale", 1.3}})),
                          Value(sprite("count_field", "images/gui/common_components/btn_round_purple",
                                       {{"x", -70}, {"y", -70}, {"scale", 0.5},
                                        {"children", kids({Value(preset(rt, "outline", {{"class", "Label"}, {"name", "count_label"}, {"color0", 0xFFFFFF},
                                                                                            {"anchor", "center"}}))})}})),
                          Value(sprite(nullptr, "images/gui/common_components/shopping_basket", {{"x", 70}, {"y", 70}}))}));
    rt.ensureTable("blueprints")->set("boost_button", button);
}

// Each handler captures an ObjectRef and resolves it when the click arrives, doing nothing if that
// yields null, instead of holding a raw this pointer.
void LevelStartDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    wireClick(getChild(n::button_close), [self] {
        if (auto* d = self.as<LevelStartDialog>()) d->close();
    });
    wireClick(getChild(n::button_play), [self] {
        if (auto* d = self.as<LevelStartDialog>()) d->clickPlay();
    });
    wireClick(getChild(n::button_info), [self] {
        if (auto* d = self.as<LevelStartDialog>()) d->openBoostersInfo();
    });
}

// A missing stats table, a missing key or a value that is not a number all read as 0, so callers
// need no checks of their own.
double LevelStartDialog::stat(const core::Str& key) const { return levelStats ? levelStats->get(key).asNumber(0) : 0; }

// Goals are counted from 1: goal(1) is the score for the first star or diamond. A level without a
// spec, or an index without an entry, gives 0.
double LevelStartDialog::goal(int index) const { return scores ? scores->get(index).asNumber(0) : 0; }

// The clamp keeps the state within the five slots of the score row, whatever the stats hold. A
// stored 7 counts as 5 and a negative number as 0.
int LevelStartDialog::completionState() const { return std::clamp(static_cast<int>(stat(n::completionState)), 0, 5); }

// Meant to run once on a freshly built dialog: the rows are appended to and the layout shift is
// relative, so a second call would add to the first. The fields have to be assigned before the
// setup calls, which read levelStats, scores and levelInfo.
void LevelStartDialog::open(const Value& level, const Value& stats, const Value& /*endless*/, const Value& challenge, const Value& eventIcon,
                            const Value& number, const Value& /*worldDialog*/) {
    core::Runtime& rt = runtime();
    const host::LevelInfo li = host::LevelInfo::read(level);
    const host::GameInfo* info = catalogue(rt);
    levelInfo = level;
    // The fallback keeps levelStats non-null, which the diamond check further down relies on when
    // it reads the table directly.
    levelStats = stats.asTable() ? stats.asTable() : defaultLevelStats();
    levelNumber = static_cast<int>(number.asInt(0));
    // Without a catalogue or a spec, scores stays null and every goal reads as 0.
    const TablePtr spec = info ? info->getLevelSpec(li).asTable() : nullptr;
    scores = spec ? spec->get(n::scores).asTable() : nullptr;
    isTailor = info && info->isTailorLevel(li);
    const bool isChallenge = challenge.truthy();

    if (isChallenge) {
        setupDiamonds();
    } else {
        setupStars();
    }
    // A false result means that no booster row was built, and the remaining nodes then close up
    // over the empty space.
    if (!setupBoosters()) adjustToNoBoosterLayout();

    // For chapter 2, level 7 the title key is TITLE_LEVEL_2_7, or TITLE_LEVEL_2_7b for the
    // challenge. The season is not part of the title key.
    const std::string id = std::to_string(li.chapterID) + "_" + std::to_string(li.levelID);
    setTextId(getChild(n::level_name), "TITLE_LEVEL_" + id + (isChallenge ? "b" : ""));
    setText(getChild(n::level_number_label), std::to_string(levelNumber));
    // The event key includes the season, and the bonus only when it is above 0: season 1, chapter
    // 2, level 7 gives EVENT_DESC_LEVEL_s1_ch2_lvl7, and bonus 3 adds _bns3.
    setTextId(getChild(n::event_desc_label), "EVENT_DESC_LEVEL_s" + std::to_string(li.seasonID) + "_ch" + std::to_string(li.chapterID) + "_lvl" +
                                                 std::to_string(li.levelID) + (li.bonusID > 0 ? "_bns" + std::to_string(li.bonusID) : ""));

    // At state 5 there is no next goal, so the high score is shown instead. Below that the line
    // shows the points still missing: with state 2, a third goal of 9000 and a cumulative score of
    // 7500, it says 1500.
    const int reached = completionState();
    std::string line;
    if (reached == 5) {
        line = host::formatText(textOf(rt, "LEVEL_DIALOG_HIGHT_SCORE"), {Value(host::toNumberString(stat(n::highestScore)))});
    } else {
        const double g = goal(reached + 1);
        line = host::formatText(textOf(rt, isChallenge ? "LEVEL_DIALOG_NEXT_DIAMOND" : "LEVEL_DIALOG_NEXT_STAR"),
                                {Value(host::toNumberString(g - stat(n::cumulativeScore)))});
    }
    setText(getChild(n::score_label), line);
    // The icon keeps the empty image from the description unless the caller passes a string.
    if (auto* icon = dynamic_cast<host::Sprite*>(getChild(n::event_icon)); icon && eventIcon.isString()) icon->setImage(eventIcon.asStr());
    if (host::GameNode* mouse = getChild(n::mouse_icon)) mouse->setVisible(stat(n::miceFound) > 0);
    if (host::GameNode* diamond = getChild(n::diamond)) {
        // The diamond needs both a finished level and a completed challenge, and does not show on
        // tailor levels or in the challenge itself.
        diamond->setVisible(stat(n::numbersOfTimesFinished) > 0 && levelStats->get(n::hasCompletedChallenge).truthy() && !isTailor && !isChallenge);
    }
    // Tailor levels lose both the mouse and the diamond field, while a challenge loses only the
    // diamond field and keeps the mouse.
    if (host::GameNode* mice = getChild(n::level_mouse_container); mice && isTailor) mice->setVisible(false);
    if (host::GameNode* field = getChild(n::diamond_field); field && (isTailor || isChallenge)) field->setVisible(false);
}

// Stars and diamonds differ only in the three blueprints used. Both go into the node named
// "stars", so only one of the two should run per dialog.
void LevelStartDialog::setupStars() { setupScoreNodes(n::star_earned, n::star_fillable, n::star_empty); }

void LevelStartDialog::setupDiamonds() { setupScoreNodes(n::diamond_earned, n::diamond_fillable, n::diamond_empty); }

// Fills the five slots from left to right: earned ones, then one that shows partial progress, then
// empty ones. With state 2, slots 1 and 2 are earned, 3 is fillable, and 4 and 5 are empty. With
// state 5 there is no fillable slot and the last loop, starting at 7, does not run.
void LevelStartDialog::setupScoreNodes(const core::Str& earned, const core::Str& fillable, const core::Str& empty) {
    host::GameNode* row = getChild(n::stars);
    const TablePtr blueprints = runtime().global(n::blueprints).asTable();
    if (!row || !blueprints) return;
    const int reached = completionState();
    auto place = [](host::GameNode& node, int position) { node.setX(kNodeSpacing * (position - 1)); };
    for (int i = 1; i <= reached; ++i) place(row->addChild(blueprints->get(earned)), i);
    if (reached < 5) {
        if (ScoreNode* node = addFillableNode(*row, fillable)) place(*node, reached + 1);
    }
    for (int i = reached + 2; i <= 5; ++i) place(row->addChild(blueprints->get(empty)), i);
    // Slot 1 sits at x 0 and slot 5 at 900 inside the row, so the row moves to -562.5 + 112.5 =
    // -450 and its middle slot lands on the centre.
    row->setX(-(5.0 / 2) * kNodeSpacing + kNodeSpacing / 2);
}

// Shows how far the score has come between the last goal reached and the next one. The caller
// places the node, and gets null if the blueprint does not produce a ScoreNode.
ScoreNode* LevelStartDialog::addFillableNode(host::GameNode& parent, const core::Str& fillable) {
    const TablePtr blueprints = runtime().global(n::blueprints).asTable();
    auto* node = blueprints ? dynamic_cast<ScoreNode*>(&parent.addChild(blueprints->get(fillable))) : nullptr;
    if (!node) return nullptr;
    node->setupNode(false);
    node->setScale(1.2);
    const int reached = completionState();
    // Progress is measured from the last goal, not from zero. With state 2, goals of 4000 and 9000
    // and a cumulative score of 7500, gained is 3500, span is 5000 and f is 0.7.
    const double previous = reached > 0 ? goal(reached) : 0;
    const double gained = stat(n::cumulativeScore) - previous;
    // With nothing gained since the last goal, the node stays as setupNode left it.
    if (gained <= 0) return node;
    const double span = goal(reached + 1) - previous;
    // A span of zero or less, for instance when the goals are missing, would make the division
    // meaningless, so any gain then counts as full.
    const double f = span > 0 ? gained / span : 1;
    if (f < 1) {
        node->updateProgress(f);
        // The percentage is the level-done dialog's; here the fill says it.
        if (auto* label = node->progressLabel.as<host::GameNode>()) label->setVisible(false);
    } else {
        // Reached when the cumulative score already meets the next goal although the stored
        // completion state has not moved up yet, or when the span is not positive.
        node->finished();
    }
    return node;
}

// Adds one button per booster the level offers. It returns false before adding anything if there
// is no offer, no row or no blueprint table, and open uses that to choose the layout.
bool LevelStartDialog::setupBoosters() {
    core::Runtime& rt = runtime();
    const TablePtr offered = levelBoosts(rt, levelInfo);
    host::GameNode* row = getChild(n::level_boosters);
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    if (!offered || offered->length() == 0 || !row || !blueprints) return false;
    const bool infinite = rt.global(n::isInfiniteBoosts).truthy();
    const core::ObjectRef self = ref();
    int i = 0;
    for (const Value& entry : offered->array()) {
        const TablePtr e = entry.asTable();
        const Value type = e ? e->get(n::type) : Value();
        host::GameNode& button = row->addChild(blueprints->get(n::boost_button));
        button.setX(kNodeSpacing * i++);
        // The type and the count label are kept on the button itself, so that openBoosterShop and
        // its purchase callback can find them later from the button alone.
        button.rawset(n::boosterType, type);
        host::GameNode* count = button.getChild(n::count_label);
        button.rawset(n::countLabel, count ? Value(count) : Value());
        // Without a record for this type the button is still added and can be clicked, but its
        // icon and count stay as the blueprint has them.
        if (core::Object* boost = boostRecord(rt, type)) {
            if (auto* icon = dynamic_cast<host::Sprite*>(button.getChild(n::icon))) icon->setImage(boost->get(n::iconPath).asStr());
            setText(count, host::toNumberString(core::askIfBound(boost, n::getAmount).asNumber(0)));
        }
        const core::ObjectRef buttonRef = button.ref();
        // Both the dialog and the button are resolved at click time, and the click is dropped if
        // either is null.
        wireClick(&button, [self, buttonRef] {
            auto* d = self.as<LevelStartDialog>();
            auto* b = buttonRef.as<host::GameNode>();
            if (d && b) d->openBoosterShop(*b);
        });
        // With infinite boosters a count has no meaning, so the label and its badge are hidden
        // while the button stays.
        if (infinite) {
            if (count) count->setVisible(false);
            if (host::GameNode* badge = button.getChild(n::count_field)) badge->setVisible(false);
        }
    }
    // By now i is the number of buttons. Three buttons sit at 0, 225 and 450, so the row moves to
    // -225 and is centred; a single button leaves it at 0.
    row->setX((1 - i) * kNodeSpacing / 2);
    return true;
}

// Shrinks the background from 1100 to 900. It is anchored at its centre, so each edge moves in by
// 100, and the nodes above and below the booster area follow by the same amount: the top bar goes
// from -550 to -450, the new top edge, and the play button from 480 to 380. Changing the 200 means
// changing both shifts to half of the new value.
void LevelStartDialog::adjustToNoBoosterLayout() {
    for (const core::Str* hidden : {&n::button_info, &n::level_boosters_label}) {
        if (host::GameNode* node = getChild(*hidden)) node->setVisible(false);
    }
    if (host::GameNode* bg = getChild(n::level_bg)) bg->setHeight(1100 - 200);
    for (const core::Str* down : {&n::level_top_bar, &n::stars, &n::level_score_container}) moveBy(getChild(*down), 100);
    for (const core::Str* up : {&n::event_desc_container, &n::level_mouse_container, &n::measuring_tape, &n::event_icon_container, &n::diamond_field,
                                &n::button_play}) {
        moveBy(getChild(*up), -100);
    }
}

// Decides whether the play button may lead through the shop. Tailor levels skip it. Without a
// tutorial runner, a store tutorial or a player there is nothing to wait for, so the answer is
// yes.
bool LevelStartDialog::canOpenShop() {
    if (isTailor) return false;
    core::Runtime& rt = runtime();
    const Value runner = rt.global(n::UITutorial);
    const core::Object* player = rt.global(n::player).asObject();
    const Value tutorial = runner.asObject() ? runner.asObject()->get(n::storeTutorial) : Value();
    if (tutorial.isNil() || !player) return true;
    const Value unlocked = player->get(n::unlockedLevel);
    // The shop stays closed only while the player is still before the store tutorial and that
    // tutorial cannot start yet. If it can start now, the shop is allowed.
    return !core::askIfBound(runner, n::isBeforeTutorial, {tutorial, unlocked}).truthy() ||
           core::askIfBound(runner, n::canStartTutorial, {tutorial, unlocked}).truthy();
}

// Going to the shop takes both permission and a registered shop dialog; if either is lacking, the
// level starts directly.
void LevelStartDialog::clickPlay() {
    core::Runtime& rt = runtime();
    // The shop joins the road once the game has one.
    if (canOpenShop() && dialogRegistered(rt, n::shopDialog)) {
        openStore();
        return;
    }
    startLevel(rt, levelInfo);
}

// The shop is given its chapter, level number and level before it is opened. This dialog closes
// last, and if the shop cannot be created it returns early and stays open, so the player is not
// left without a dialog.
void LevelStartDialog::openStore() {
    core::Runtime& rt = runtime();
    host::Dialog* shop = createDialog(rt, n::shopDialog);
    if (!shop) return;
    shop->call(n::open, {Value(host::LevelInfo::read(levelInfo).chapterID), Value(levelNumber)});
    shop->call(n::showPlayButton, {levelInfo});
    openDialog(rt, *shop);
    close();
}

// Unlike openStore, this leaves the start dialog open, since the player only reads about the
// level's boosters.
void LevelStartDialog::openBoostersInfo() {
    core::Runtime& rt = runtime();
    host::Dialog* info = createDialog(rt, n::boosters_info);
    if (!info) return;
    info->call(n::setupBoosters, {levelInfo});
    openDialog(rt, *info);
}

// Opens the purchase dialog for the type stored on the button. A type without a record is passed
// on as an empty value.
void LevelStartDialog::openBoosterShop(host::GameNode& button) {
    core::Runtime& rt = runtime();
    host::Dialog* buy = createDialog(rt, n::buy_booster);
    if (!buy) return;
    core::Object* boost = boostRecord(rt, button.rawget(n::boosterType));
    buy->call(n::setupBooster, {boost ? Value(boost) : Value()});
    const core::ObjectRef buttonRef = button.ref();
    // The callback looks up the record again when it runs, so the label shows the amount after the
    // purchase and not the one from when the dialog opened. It does nothing if the button no
    // longer resolves. The runtime is captured by reference and must outlive the callback.
    buy->rawset(n::onBuyCallback, Value(core::makeFunction(n::onBuyCallback, [&rt, buttonRef](const core::Values&) -> core::Values {
        auto* b = buttonRef.as<host::GameNode>();
        if (!b) return {};
        core::Object* record = boostRecord(rt, b->rawget(n::boosterType));
        setText(b->rawget(n::countLabel).as<host::GameNode>(), host::toNumberString(core::askIfBound(record, n::getAmount).asNumber(0)));
        return {};
    })));
    openDialog(rt, *buy);
}

// The strings are the names by which the runtime reaches these members, so a C++ rename can leave
// them alone, while changing a string breaks whoever looks it up.
void LevelStartDialog::bind(core::ClassBuilder<LevelStartDialog>& b) {
    using T = LevelStartDialog;
    b.field<&T::levelInfo>("levelInfo");
    b.field<&T::levelStats>("levelStats");
    b.field<&T::levelNumber>("levelNumber");
    b.field<&T::scores>("scores");
    b.field<&T::isTailor>("isTailor");
    b.method<&T::open>("open");
    b.method<&T::clickPlay>("clickPlay");
    b.method<&T::canOpenShop>("canOpenShop");
    b.method<&T::openStore>("openStore");
    b.method<&T::openBoostersInfo>("openBoostersInfo");
    b.method<&T::openBoosterShop>("openBoosterShop");
    b.method<&T::setupBoosters>("setupBoosters");
    b.method<&T::adjustToNoBoosterLayout>("adjustToNoBoosterLayout");
    b.method<&T::setupStars>("setupStars");
    b.method<&T::setupDiamonds>("setupDiamonds");
}

}  // namespace atelier::game
