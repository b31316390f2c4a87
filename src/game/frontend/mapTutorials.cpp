/*
 * Builds the map tutorials as tables and stores them as members of the runner. A tutorial table
 * holds its steps as a list and its start conditions as named fields; a step names its text, nodes
 * and callbacks. Many callbacks are the runner's own handlers, copied by value while the tables
 * are built, so the runner must have them before registration. Other callbacks look up the current
 * scene or dialog when they run, adjust it, and in some cases end the step themselves through
 * endStepOf.
 */
#include "game/frontend/mapTutorials.hpp"

#include "core/protocol.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

using Entries = std::initializer_list<std::pair<Value, Value>>;

// Writes into the table it is given and returns that same table. Existing keys are overwritten,
// which is how callers replace a default such as the `parent` set by buttonHint.
TablePtr with(TablePtr t, Entries more) {
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

// Wraps a C++ body as a runtime function whose first argument is the step table. If that argument
// is not a table the body is skipped, so bodies can use the step without a null check.
Value fn(const core::Str& name, std::function<void(const TablePtr&)> body) {
    return Value(core::makeFunction(name, [body = std::move(body)](const core::Values& a) -> core::Values {
        if (const TablePtr step = core::arg(a, 0).asTable()) body(step);
        return {};
    }));
}

// Looked up at each use instead of being kept, since the tutorials are registered once and run
// later. The result is null when the global holds no object.
core::Object* playerOf(core::Runtime& rt) { return rt.global(n::player).asObject(); }

// The steps of the map tutorials, over the runner's operations.
struct Steps {
    // The step callbacks keep references to the runtime and the runner after this struct is gone,
    // so both must outlive the registered tutorials.
    core::Runtime& rt;
    UITutorialRunner& runner;

    // The button's name also serves as `parent`, so the target is named relative to the button. A
    // nil `onEnd` selects the runner's onButtonHintEnd. The extra entries are applied last and win
    // over everything set here.
    Value buttonHint(const char* textId, const char* button, const char* target, int tip, Value onEnd = Value(), Entries more = {}) {
        return Value(with(Table::of({{n::textId, textId}, {n::func, runner.rawget(n::onButtonHintStart)}, {n::buttonName, button}, {n::parent, button},
                                     {n::target, target}, {n::tipType, tip}, {n::onEnd, onEnd.isNil() ? runner.rawget(n::onButtonHintEnd) : onEnd}}),
                          more));
    }
    Value text(const char* textId, Entries more = {}) { return Value(with(Table::of({{n::textId, textId}}), more)); }
    // The dialog string is stored as `dialogName` for the runner's handler. It can be spelled
    // differently from the id given to `needs` and `thenOn`: the booster tutorial uses
    // "BoostStoreDialog" here and "boost_store" there. Do not assume that one can replace the
    // other.
    Value wait(const char* dialog, const char* button, Entries more = {}) {
        return Value(with(Table::of({{n::func, runner.rawget(n::waitForButtonClick)}, {n::dialogName, dialog}, {n::buttonName, button}}), more));
    }
    // Steps of this kind come in pairs where a panel must work again afterwards: the achievement
    // tutorial passes false before the collect step and true right after it.
    Value scrollLock(const char* dialog, const char* panel, bool active, Entries more = {}) {
        return Value(with(Table::of({{n::func, runner.rawget(n::enableScrollPanel)}, {n::dialogName, dialog}, {n::panelName, panel}, {n::active, active}}), more));
    }
    // An `onEnd` that clicks the held button, then sets rules on the dialog it opened.
    Value thenOn(const char* dialog, std::function<void(host::Dialog&)> rule) { return runner.hintEndThen(core::Str(dialog), std::move(rule)); }

    // A notice with an arrow, placed by `place` when it opens and at every layout; the step ends
    // when the notice closes.
    Value notice(const char* textKey, const char* arrowSide, std::function<void(host::Dialog&)> place) {
        // A local reference is captured instead of the member, because naming `rt` inside the
        // lambda would capture `this`, and the Steps object dies when registration returns.
        // `arrow` does the same for both of its members.
        core::Runtime& r = rt;
        return Value(Table::of({{n::func, fn(n::func, [&r, textKey, arrowSide, place](const TablePtr& step) {
                                     host::Scene* scene = currentScene(r);
                                     // With no scene or no registered yes_no dialog there will be
                                     // no close event to wait for, so the step ends at once and
                                     // the tutorial can go on.
                                     if (!scene || !dialogRegistered(r, n::yes_no)) {
                                         UITutorialRunner::endStepOf(r, step);
                                         return;
                                     }
                                     host::Dialog& note = scene->createYesNoDialog(Value(textKey));
                                     // The dialog is set up as an OK dialog with an arrow before
                                     // `place` runs, because the placement code reads the note's
                                     // width and looks for its arrow and panel children.
                                     note.call(n::setupOkDialog);
                                     note.call(n::setupArrow, {Value(arrowSide)});
                                     place(note);
                                     // The layout function is stored on the note itself and can
                                     // run much later, so it holds an object reference and
                                     // resolves it on each call. If the note no longer resolves,
                                     // nothing is placed.
                                     const core::ObjectRef noteRef = note.ref();
                                     note.rawset(n::layout, Value(core::makeFunction(n::layout, [noteRef, place](const core::Values&) -> core::Values {
                                                     if (auto* d = noteRef.as<host::Dialog>()) place(*d);
                                                     return {};
                                                 })));
                                     // Set before the dialog is opened, so that no close can slip
                                     // past without ending the step.
                                     setOnClose(note, [&r, step] { UITutorialRunner::endStepOf(r, step); });
                                     scene->openDialog(note);
                                 })}}));
    }

    // An arrow at a node of a dialog; the step ends when the player clicks `clickName` there.
    Value arrow(const char* id, const char* dialog, const char* parentName, const char* targetName, const char* clickName) {
        core::Runtime& r = rt;
        UITutorialRunner& run = runner;
        return Value(Table::of({{n::type, "createArrow"}, {n::id, id}, {n::direction, "down"}, {n::sameParent, true}, {n::targetName, targetName},
                                {n::parent, parentName}, {n::button, clickName},
                                {n::func, fn(n::func, [&r, &run, dialog, parentName, targetName, clickName](const TablePtr& step) {
                                     // Each lookup depends on the one before, so a closed dialog
                                     // leaves the later pointers null. The target is searched
                                     // under its parent because names such as "Image" are used by
                                     // more than one node, while the click node is searched in the
                                     // whole dialog.
                                     host::Dialog* d = run.openDialogNamed(Value(dialog));
                                     host::GameNode* parent = d ? d->getChild(core::Str(parentName)) : nullptr;
                                     host::GameNode* target = parent ? parent->getChild(core::Str(targetName)) : nullptr;
                                     host::GameNode* click = d ? d->getChild(core::Str(clickName)) : nullptr;
                                     if (target) step->set(n::target, Value(target));
                                     if (!click) return;
                                     // The node's own handler is parked in `oldClick` while the
                                     // tutorial's handler takes its place, so the click can still
                                     // do its normal work later.
                                     click->rawset(n::oldClick, click->rawget(n::onClick));
                                     const core::ObjectRef clickRef = click->ref();
                                     click->rawset(n::onClick, Value(core::makeFunction(n::onClick, [&r, clickRef, step](const core::Values&) -> core::Values {
                                                       auto* b = clickRef.as<host::GameNode>();
                                                       if (!b) return {};
                                                       // The original handler must be back in place before
                                                       // the click is passed on. Otherwise
                                                       // host::ops::onClick would find this tutorial
                                                       // handler again and call it without end. Clearing
                                                       // `oldClick` marks the node as no longer held.
                                                       b->rawset(n::onClick, b->rawget(n::oldClick));
                                                       b->rawset(n::oldClick, Value());
                                                       host::ops::onClick(*b);
                                                       core::Object* player = playerOf(r);
                                                       // The arrow is removed after the real click has run
                                                       // and before the step ends, so the next step does
                                                       // not start with the old arrow still showing. The
                                                       // step table is what identifies the arrow to the
                                                       // hint manager.
                                                       core::callIfBound(player ? player->get(n::hintManager) : Value(), n::removeArrow, {step, Value(false)});
                                                       UITutorialRunner::endStepOf(r, step);
                                                       return {true};
                                                   })));
                                 })}}));
    }
};

// Steps and named fields share one table: the steps fill the list part in the order given, and
// `tutorialID` and the extra entries sit beside them under their own keys.
TablePtr tutorial(const char* id, std::initializer_list<Value> steps, Entries more = {}) {
    TablePtr t = Table::list(steps);
    t->set(n::tutorialID, id);
    return with(t, more);
}

TablePtr levelRecord(int chapter, int level) { return Table::of({{n::chapterID, chapter}, {n::levelID, level}}); }

// A map tutorial walks the player through screens of the meta-game; it starts only once the game
// has them.
Value needs(core::Runtime& rt, std::initializer_list<const char*> dialogs, std::function<bool()> more = {}) {
    // The ids are copied into a vector that the function owns, because the array behind an
    // initializer_list does not live past the call.
    std::vector<core::Str> ids;
    for (const char* d : dialogs) ids.emplace_back(d);
    // Dialogs are looked up each time the question is asked, so a screen registered after this
    // tutorial still counts. The extra condition runs only when all the dialogs are present, and
    // an empty one counts as true.
    return Value(core::makeFunction(n::canStartTutorial, [&rt, ids, more](const core::Values&) -> core::Values {
        for (const core::Str& id : ids) {
            if (!dialogRegistered(rt, id)) return {false};
        }
        return {!more || more()};
    }));
}

}  // namespace

// The start conditions differ between the tutorials. Achievements, abilities and the daily reward
// have only a canStartTutorial check, the two notices have only a level record, and the booster,
// currency and daily introduction tutorials have both.
void registerMapTutorials(core::Runtime& rt, UITutorialRunner& runner) {
    Steps s{rt, runner};
    // Leaves the achievements dialog without input from its opening until the collect step turns
    // `inputActive` on again. In between, the list panel is locked, so the player cannot scroll
    // the target away.
    const auto inputOffNoEscape = [](host::Dialog& d) {
        d.inputActive = false;
        d.closeOnEscape = false;
    };
    const auto noEscape = [](host::Dialog& d) { d.closeOnEscape = false; };

    const Value openAchievements = s.thenOn("achievements", inputOffNoEscape);
    // The present dialog starts without input and with its close button enabled. The presentRules
    // step reverses both after its delay of 500.
    const Value openPresents = s.thenOn("PresentDialog", [](host::Dialog& d) {
        d.inputActive = false;
        d.closeOnEscape = false;
        if (host::GameNode* close = d.getChild(n::ButtonClose)) close->setEnabled(true);
    });
    UITutorialRunner* run = &runner;
    // Input comes back only now that the step points at the collect button. Clicks outside the
    // dialog are kept from closing it, since the following steps still need it open.
    const Value collectStep = Value(Table::of({{n::textId, "TUTORIAL_ACHIEVEMENT_STEP_2"}, {n::parent, "achievement_panel_CompleteFirstLevel"}, {n::target, "button_collect_bg"},
                                               {n::tipType, 1}, {n::func, fn(n::func, [run](const TablePtr&) {
                                                    if (host::Dialog* d = run->openDialogNamed(Value("achievements"))) {
                                                        d->inputActive = true;
                                                        d->closeOnClickOutside = false;
                                                    }
                                                })}}));
    // This step has no text and no button to wait for, so its function ends it. endStepOf sits
    // outside the dialog check: if the present dialog is not open the rules are skipped, but the
    // tutorial still moves on.
    const Value presentRules = Value(Table::of({{n::delay, 500}, {n::func, fn(n::func, [&rt, run](const TablePtr& step) {
                                                   if (host::Dialog* d = run->openDialogNamed(Value("PresentDialog"))) {
                                                       d->inputActive = true;
                                                       d->closeOnClickOutside = false;
                                                       d->set(n::hasTutorial, Value(true));
                                                       if (host::GameNode* close = d->getChild(n::ButtonClose)) close->setEnabled(false);
                                                   }
                                                   UITutorialRunner::endStepOf(rt, step);
                                               })}}));
    // The path runs from the map's achievement button through collecting the reward and closing
    // the dialog to the present button, where two arrow steps lead through the present. The order
    // matters, as steps rely on the dialog opened by the `onEnd` of an earlier hint.
    TablePtr achievements = tutorial("achievementTutorial",
                                     {s.buttonHint("TUTORIAL_ACHIEVEMENT_STEP_1", "achievementButton", "bg", 0, openAchievements),
                                      s.scrollLock("achievements", "list_panel", false, {{n::delay, 500}}), collectStep, s.scrollLock("achievements", "list_panel", true),
                                      s.wait("achievements", "exit_button"), s.buttonHint("TUTORIAL_REWARD_SCREEN", "presentButton", "bg", 0, openPresents), presentRules,
                                      s.arrow("arrow1", "PresentDialog", "SmallPresent", "Image", "PresentButton"),
                                      s.arrow("arrow2", "PresentDialog", "PresentReveal", "Image", "PresentReveal"), s.wait("PresentDialog", "ButtonClose")});
    // The achievement must be reached and its reward still uncollected, because the second step
    // points at the collect button on the panel of CompleteFirstLevel. A record that is not a
    // table counts as not ready.
    achievements->set(n::canStartTutorial, needs(rt, {"achievements", "PresentDialog"}, [&rt] {
                          core::Object* player = playerOf(rt);
                          const Value record = core::askIfBound(player ? player->get(n::achievementManager) : Value(), n::getAchievement, {Value("CompleteFirstLevel")});
                          const TablePtr r = record.asTable();
                          return r && r->get(n::achieved).truthy() && !r->get(n::isRewardCollected).truthy();
                      }));

    // The hero button hint is built with "heroButton" as its parent and then changed to
    // "map_world", so the button is looked for under the map and not under itself.
    TablePtr abilities = tutorial("velissaAbilitiesTutorial",
                                  {s.text("TUTORIAL_ABILITIES_STEP_1"),
                                   Value(with(s.buttonHint("TUTORIAL_ABILITIES_STEP_2", "heroButton", "heroButton", 1, s.thenOn("abilities", noEscape)).asTable(),
                                              {{n::parent, "map_world"}})),
                                   s.text("TUTORIAL_ABILITIES_STEP_3", {{n::delay, 500}}),
                                   Value(Table::of({{n::textId, "TUTORIAL_ABILITIES_STEP_4"}, {n::tipType, 1}, {n::target, "upgrade_button"}, {n::parent, "ability_TRAY"},
                                                    {n::onEnd, runner.rawget(n::onButtonHintEnd)},
                                                    {n::func, fn(n::func, [run](const TablePtr& step) {
                                                         // The upgrade button is the tray ability's, not the first of that name.
                                                         host::Scene* scene = currentScene(run->runtime());
                                                         host::GameNode* panel = scene ? scene->getChild(n::ability_TRAY) : nullptr;
                                                         host::GameNode* button = panel ? panel->getChild(n::upgrade_button) : nullptr;
                                                         if (!button) return;
                                                         // The step normally names its button, but here the
                                                         // node itself is stored, so the code that ends the
                                                         // hint works on the tray's button and not on another
                                                         // with the same name.
                                                         step->set(n::button, Value(button));
                                                         step->set(n::target, Value(button));
                                                         button->setEnabled(false);
                                                         button->rawset(n::oldClick, button->rawget(n::onClick));
                                                         button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [](const core::Values&) -> core::Values { return {true}; })));
                                                     })}})),
                                   s.text("TUTORIAL_ABILITIES_STEP_5"), s.text("TUTORIAL_ABILITIES_STEP_6"),
                                   s.text("TUTORIAL_ABILITIES_STEP_7", {{n::pointAt, "skillpoints_label"}}), s.wait("abilities", "close_button"),
                                   s.text("TUTORIAL_ABILITIES_STEP_8")});
    abilities->set(n::canStartTutorial, needs(rt, {"abilities"}, [&rt] {
                       core::Object* player = playerOf(rt);
                       if (!player) return false;
                       // A tray ability that already has a level needs no introduction. An answer
                       // that is not a number counts as level 0 and lets the check continue.
                       if (core::askIfBound(player->get(n::heroAbilityManager), n::getAbilityLevel, {Value("TRAY")}).asNumber(0) != 0) return false;
                       const core::Object* xp = player->get(n::experienceManager).asObject();
                       const double level = xp ? xp->get(n::level).asNumber(0) : 0;
                       // From level 1 on, the player must be able to pay the first price of the
                       // second entry in heroAbilities; table indexes start at 1. With a price of
                       // 2, two skill points are enough and one is not.
                       if (level >= 1) {
                           const TablePtr table = rt.global(n::heroAbilities).asTable();
                           const TablePtr second = table ? table->get(2).asTable() : nullptr;
                           const TablePtr prices = second ? second->get(n::prices).asTable() : nullptr;
                           return prices && player->get(n::skillPoints).asNumber(0) >= prices->get(1).asNumber(0);
                       }
                       const TablePtr needed = rt.global(n::experiencePerLevel).asTable();
                       const auto last = needed ? static_cast<std::int64_t>(needed->length()) : 0;
                       // Below level 1 the test is whether the experience already covers the next
                       // level. The index is capped at the list's end: level 0 with ten thresholds
                       // reads entry min(1, 10) = 1. An empty or absent list gives a threshold of
                       // 0.
                       const double next = last > 0 ? needed->get(Value(static_cast<double>(std::min<std::int64_t>(static_cast<std::int64_t>(level) + 1, last)))).asNumber(0) : 0;
                       return xp && xp->get(n::xp).asNumber(0) >= next;
                   }));

    // The notices: beside the challenge node of chapter 1 level 2, and over the endless nodes.
    TablePtr bonus = tutorial("mapBonus", {s.notice("CHALLENGE", "left", [&rt](host::Dialog& note) {
                                               // This also runs at every layout, so the scene and
                                               // the node are looked up afresh. If the current
                                               // scene has no such node the note stays where it is.
                                               host::Scene* scene = currentScene(rt);
                                               host::GameNode* node = scene ? scene->getChild(n::levelButton_3b) : nullptr;
                                               if (!node) return;
                                               const host::Point p = node->toGlobal({0, 0});
                                               const double w = rt.service<host::NodeWorld>().unitWidth();
                                               note.setY(p.y - 180);
                                               const bool narrow = note.x() + note.width() + 960 > w;
                                               note.setScale(narrow ? 0.85 : 1);
                                               // The smaller note moves closer to the node to match
                                               // its scale. A node at x 400 puts the full-size note
                                               // at 1360 and the narrow one at 1260.
                                               note.setX(p.x + (narrow ? 860 : 960));
                                           })},
                              {{n::tutorialLevel, levelRecord(1, 3)}});
    TablePtr endless = tutorial("mapEndless", {s.notice("ENDLESS", "bottom", [&rt](host::Dialog& note) {
                                                   note.setX(rt.service<host::NodeWorld>().unitWidth() / 2 + 12);
                                                   note.setY(540);
                                                   const host::GameNode* panel = note.getChild(n::DIALOG);
                                                   // The arrow hangs off the panel's height, which
                                                   // depends on the note and is therefore read at each
                                                   // layout. A panel 400 high puts the arrow at y 500.
                                                   // Both nodes must exist for it to move.
                                                   if (host::GameNode* mark = note.getChild(n::ARROW); mark && panel) mark->setY(panel->height() + 100);
                                               })},
                                {{n::tutorialLevel, levelRecord(1, 6)}});

    // This tutorial and the currency tutorial below carry the same level record, chapter 1 level
    // 4, so a change to one level affects how they follow each other.
    TablePtr boosterScreen = tutorial("boosterScreenTutorial",
                                      {s.buttonHint("TUTORIAL_BOOST_SCREEN_STEP_1", "boosterButton", "bg", 0, s.thenOn("boost_store", noEscape)),
                                       s.text("TUTORIAL_BOOST_SCREEN_STEP_2", {{n::delay, 300}}), s.wait("BoostStoreDialog", "button_close")},
                                      {{n::tutorialLevel, levelRecord(1, 4)}, {n::canStartTutorial, needs(rt, {"boost_store"})}});

    // Read once during registration, so the store globals must be set before that. The flag picks
    // both the dialog the last step waits for and the dialog id the start check asks for, and the
    // two choices have to agree.
    const bool store = rt.global(n::isPlayStore).truthy() || rt.global(n::isiOSAppStore).truthy();
    // The held coin button is enabled before the runner's usual hint end is called, so that the
    // button is already active when that handler deals with it. Without a step table nothing
    // happens.
    const Value coinsEnabled = Value(core::makeFunction(n::onEnd, [run](const core::Values& a) -> core::Values {
        const TablePtr step = core::arg(a, 0).asTable();
        if (!step) return {};
        if (auto* button = step->get(n::button).as<host::GameNode>()) button->setEnabled(true);
        run->onButtonHintEnd(step);
        return {};
    }));
    TablePtr currency = tutorial("coinsDiamondsTutorial",
                                 {s.buttonHint("TUTORIAL_CURRENCY_STEP_1", "coinWidget", "plus", 1, coinsEnabled), s.wait("ExchangeDiamondsDialog", "button_close", {{n::delay, 500}}),
                                  s.buttonHint("TUTORIAL_CURRENCY_STEP_2", "diamondWidget", "plus", 0),
                                  s.wait(store ? "BuyDiamondsDialog" : "BuyDiamondsWithCoinsDialog", "button_close")},
                                 {{n::tutorialLevel, levelRecord(1, 4)},
                                  {n::canStartTutorial, needs(rt, {"exchange_diamonds", store ? "buy_diamonds" : "buy_diamonds_with_coins"})}});

    // Starting the introduction also switches the daily reward on for the player, through
    // onTutorialStarted rather than through a step, so it does not depend on how far the player
    // gets.
    TablePtr dailyIntro = tutorial("dailyChallengeIntroTutorial",
                                   {s.buttonHint("TUTORIAL_DAILY_CHALLENGES_STEP_1", "DailyChallengeButton", "bg", 1, s.thenOn("DailyChallengeDialog", noEscape)),
                                    s.text("TUTORIAL_DAILY_CHALLENGES_STEP_2", {{n::delay, 300}}),
                                    s.text("TUTORIAL_DAILY_CHALLENGES_STEP_3", {{n::pointAt, "Refresh"}, {n::parent, "dailyChallenge3"}, {n::tipType, 1}}),
                                    s.wait("DailyChallengeDialog", "ButtonClose")},
                                   {{n::tutorialLevel, levelRecord(1, 5)}, {n::canStartTutorial, needs(rt, {"DailyChallengeDialog"})},
                                    {n::onTutorialStarted, Value(core::makeFunction(n::onTutorialStarted, [&rt](const core::Values&) -> core::Values {
                                         core::callIfBound(playerOf(rt), n::setDailyRewardActive, {Value(true)});
                                         return {};
                                     }))}});

    // The button is not known until the dialog is open, so the function searches the boxes and
    // writes the button, target and tip type into the step itself. Without the dialog or its box
    // table the step stays as it was built.
    const Value collectBox = Value(Table::of({{n::textId, "TUTORIAL_DAILY_CHALLENGES_STEP_5"}, {n::delay, 300}, {n::onEnd, runner.rawget(n::onButtonHintEnd)},
                                              {n::func, fn(n::func, [run](const TablePtr& step) {
                                                   host::Dialog* d = run->openDialogNamed(Value("DailyChallengeDialog"));
                                                   const TablePtr boxes = d ? d->get(n::dailyBoxTable).asTable() : nullptr;
                                                   if (!boxes) return;
                                                   int index = 0;
                                                   for (const Value& b : boxes->array()) {
                                                       // Counted before hidden boxes are skipped, so the
                                                       // index is the box's place in the table. If the
                                                       // second box is the first with a visible button, the
                                                       // index is 2 and the tip type 3; the first box gets
                                                       // type 2.
                                                       ++index;
                                                       const core::Object* box = b.asObject();
                                                       auto* collect = box ? box->get(n::Button).as<host::GameNode>() : nullptr;
                                                       if (!collect || !collect->isShown()) continue;
                                                       step->set(n::button, Value(collect));
                                                       step->set(n::target, collect->getChild(n::Image) ? Value(collect->getChild(n::Image)) : Value(collect));
                                                       step->set(n::tipType, index == 1 ? 2 : 3);
                                                       // Held in the same way as the tray's upgrade button:
                                                       // disabled, with the real handler in `oldClick`. The
                                                       // return that follows ensures that one box at most
                                                       // is held.
                                                       collect->setEnabled(false);
                                                       collect->rawset(n::oldClick, collect->rawget(n::onClick));
                                                       collect->rawset(n::onClick, Value(core::makeFunction(n::onClick, [](const core::Values&) -> core::Values { return {true}; })));
                                                       return;
                                                   }
                                               })}}));
    TablePtr dailyReward = tutorial("dailyChallengeRewardTutorial",
                                    {s.buttonHint("TUTORIAL_DAILY_CHALLENGES_STEP_4", "DailyChallengeButton", "bg", 1, s.thenOn("DailyChallengeDialog", noEscape)), collectBox,
                                     s.wait("DailyChallengeDialog", "ButtonClose")},
                                    {{n::canStartTutorial, needs(rt, {"DailyChallengeDialog"}, [&rt] {
                                          return core::askIfBound(playerOf(rt), n::hasNewDailyRewards).truthy();
                                      })}});

    // The tables are published only once they are complete. The member that holds a tutorial can
    // differ from its tutorialID: bonusTutorial holds "mapBonus" and currencyTutorial holds
    // "coinsDiamondsTutorial".
    runner.rawset(n::achievementTutorial, Value(achievements));
    runner.rawset(n::velissaAbilitiesTutorial, Value(abilities));
    runner.rawset(n::bonusTutorial, Value(bonus));
    runner.rawset(n::boosterScreenTutorial, Value(boosterScreen));
    runner.rawset(n::currencyTutorial, Value(currency));
    runner.rawset(n::dailyChallengeIntroTutorial, Value(dailyIntro));
    runner.rawset(n::dailyChallengeRewardTutorial, Value(dailyReward));
    runner.rawset(n::endlessTutorial, Value(endless));
}

}  // namespace atelier::game
