/*
 * Plays front-end dialogs, tutorials, the loading screen and score nodes as a player would, then
 * compares what is shown and recorded with fixed expectations. Tests build a fresh front end, so
 * unlocked levels, upgrades and seen tutorials do not leak from one into another. Handlers made by
 * the recorder append to one list of calls, and comparing that list as a whole checks order and
 * absence together. The tutorial tests share a fixture that acts on the newest hint and returns
 * its shape and text id, so a step is played and checked in one line. Player state and dialog
 * tables are filled in before the map is entered, because entering it can start a tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frontEndSupport.hpp"
#include "game/dialogs/ScoreNode.hpp"
#include "game/dialogs/YesNoDialog.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/loadingScreen.hpp"
#include "host/level/LevelHints.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/scenes/Transition.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using testing::FrontEnd;

// The list is captured by reference and must outlive the function, so tests declare it before the
// objects that hold the handler are used. The label is copied and may be a temporary.
core::FunctionPtr recorder(std::vector<std::string>& calls, std::string what) {
    return core::makeFunction("recorder", [&calls, what](const core::Values&) -> core::Values {
        calls.push_back(what);
        return {true};
    });
}

// --- the yes/no dialog ---

TEST(YesNoDialog, ANoticeClosesOnOkAndAQuestionWithoutNoClosesOnNo) {
    FrontEnd game;
    game.enterMap();
    std::vector<std::string> calls;
    auto& notice = dynamic_cast<YesNoDialog&>(game.scene().createYesNoDialog(Value("PRIVACY_DECLINE")));
    notice.setupOkDialog();
    notice.rawset(Str("onClose"), Value(recorder(calls, "closed")));
    game.scene().openDialog(notice);
    EXPECT_FALSE(notice.buttonNo.as<host::GameNode>()->visible());
    EXPECT_DOUBLE_EQ(notice.buttonYes.as<host::GameNode>()->x(), 0);
    EXPECT_EQ(dynamic_cast<host::Label*>(notice.getChild(Str("BUTTON_LABEL_YES")))->textId(), Str("BTN_OK"));
    // The weak handle is taken before the click, since the click closes and destroys the dialog.
    // After it `notice` dangles and just the handle may be asked.
    const core::ObjectRef noticeRef = notice.ref();
    game.click(*notice.buttonYes.as<host::GameNode>());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(noticeRef.get());  // closed and gone

    // The question has a "yes" handler and none for No. Clicking No must still close it, and the
    // exact comparison below shows that the "yes" handler did not run.
    auto& question = dynamic_cast<YesNoDialog&>(game.scene().createYesNoDialog(Value("RESET2")));
    question.rawset(Str("yes"), Value(recorder(calls, "yes")));
    game.scene().openDialog(question);
    const core::ObjectRef questionRef = question.ref();
    game.click(*question.buttonNo.as<host::GameNode>());
    EXPECT_FALSE(questionRef.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"}));
}

TEST(YesNoDialog, GrowsWithItsMessageAndPutsItsArrowOnTheEdgeAsked) {
    FrontEnd game;
    game.enterMap();
    auto open = [&](const std::string& message) {
        auto& d = dynamic_cast<YesNoDialog&>(game.scene().createYesNoDialog(Value("GOTO_MAP")));
        // The text goes in before openDialog, so the heights read below belong to a dialog opened
        // with its own message.
        dynamic_cast<host::Label*>(d.message.as<host::GameNode>())->setText(message);
        game.scene().openDialog(d);
        return &d;
    };
    YesNoDialog* shortOne = open("A few words.");
    std::string words;
    // Two hundred times five characters makes a thousand, enough to wrap the label over many
    // lines.
    for (int i = 0; i < 200; ++i) words += " word";
    YesNoDialog* longOne = open(words);
    const double shortHeight = shortOne->dialog.as<host::GameNode>()->height();
    const double longHeight = longOne->dialog.as<host::GameNode>()->height();
    EXPECT_GT(longHeight, shortHeight);
    for (YesNoDialog* d : {shortOne, longOne}) {
        const auto* message = d->message.as<host::GameNode>();
        // Both heights derive from the wrapped message. A message 240 high needs a box of 340 and
        // a dialog of 620 plus its header.
        EXPECT_DOUBLE_EQ(d->messageBox.as<host::GameNode>()->height(), message->height() + 100);
        EXPECT_DOUBLE_EQ(d->dialog.as<host::GameNode>()->height(), message->height() + d->header.as<host::GameNode>()->height() + 380);
    }

    auto& pointer = dynamic_cast<YesNoDialog&>(game.scene().createYesNoDialog(Value("GOTO_MAP")));
    pointer.setupArrow(Value("left"));
    auto* arrow = pointer.arrow.as<host::Sprite>();
    EXPECT_TRUE(arrow->visible());
    EXPECT_DOUBLE_EQ(arrow->rotation(), 180);
    // The centre is x 0, so the left arrow lands at -700 - 45 = -745, outside the edge.
    EXPECT_DOUBLE_EQ(arrow->x(), -1400.0 / 2 - 45);
    EXPECT_DOUBLE_EQ(arrow->y(), 500);
    // The same dialog is set up again and again: a later direction replaces the earlier one, and
    // an unknown one hides the arrow instead of leaving the previous arrow in view.
    pointer.setupArrow(Value("top_right"));
    EXPECT_EQ(arrow->image(), Str("images/gui/common_components/pu_bg_blueb_arrow_diagonal"));
    pointer.setupArrow(Value("sideways"));
    EXPECT_FALSE(arrow->visible());
}

// --- the UI tutorial runner ---

struct Tutorials : FrontEnd {
    // Both references come from `rt`, a member of the base, which is constructed before these
    // members are.
    UITutorialRunner& runner = UITutorialRunner::of(rt);
    host::LevelHints& hints = host::LevelHints::of(rt);
    // The first and last fields stay fixed, so tests vary chapter and level alone.
    Value at(int chapter, int level) { return host::LevelInfo{2, chapter, level, 0}.toValue(); }
    // Acts on the latest active hint, as a player done with it would.
    std::string actOnHint() {
        const auto shown = hints.active();
        if (shown.empty()) return "no hint";
        // active() yields pointers into the array that hints() holds, so subtracting its start
        // gives the index actOn wants. This holds while the array is not changed in between.
        const auto index = static_cast<std::size_t>(shown.back() - hints.hints().data());
        // The description is built before acting, because acting may end the hint and put another
        // in its place.
        const std::string what = shown.back()->shape.str() + " " + rt.toText(shown.back()->kind);
        hints.actOn(index);
        // A frame of no length gives the game its turn without moving any delay forward, so a hint
        // that waits for time stays away until a test ticks.
        frame.tick(0);
        return what;
    }
};

TEST(UITutorial, GatesByRunningSeenAndLevel) {
    Tutorials t;
    // This one is due at chapter 1 level 3, while the next names no level at all.
    const core::TablePtr due = Table::of({{"tutorialID", "mapBonus"}, {"tutorialLevel", Table::of({{"chapterID", 1}, {"levelID", 3}})}});
    const core::TablePtr any = Table::of({{"tutorialID", "anywhere"}});
    EXPECT_TRUE(t.runner.isBeforeTutorial(Value(due), t.at(1, 2)));
    EXPECT_FALSE(t.runner.canStartTutorial(Value(due), t.at(1, 2)));
    EXPECT_TRUE(t.runner.canStartTutorial(Value(due), t.at(1, 3)));
    EXPECT_FALSE(t.runner.isBeforeTutorial(Value(due), t.at(1, 3)));
    // Past its level without it, it never starts and no longer lies ahead.
    EXPECT_FALSE(t.runner.canStartTutorial(Value(due), t.at(2, 1)));
    // The chapter weighs more than the level: 2-1 lies past 1-3 although its level number is
    // smaller.
    EXPECT_FALSE(t.runner.isBeforeTutorial(Value(due), t.at(2, 1)));
    // A running tutorial holds every start back but not the ahead test.
    t.runner.hasActiveTutorial = true;
    // With no level named and nothing seen yet, the refusal here comes from the running flag.
    EXPECT_FALSE(t.runner.canStartTutorial(Value(any), t.at(1, 1)));
    EXPECT_TRUE(t.runner.isBeforeTutorial(Value(due), t.at(1, 1)));
    t.runner.hasActiveTutorial = false;
    // Seen, it is never ahead.
    t.player().tutorialManager().addSeenTutorial("mapBonus");
    // The same question at 1-1 was answered with true a moment ago, and the seen mark is all that
    // changed.
    EXPECT_FALSE(t.runner.isBeforeTutorial(Value(due), t.at(1, 1)));
    EXPECT_FALSE(t.runner.canStartTutorial(Value(due), t.at(1, 3)));
    // The tutorial's own test has the last word.
    any->set("canStartTutorial", Value(core::makeFunction("no", [](const core::Values&) -> core::Values { return {false}; })));
    EXPECT_FALSE(t.runner.canStartTutorial(Value(any), t.at(1, 1)));
}

// A button held back under its hint, a delayed text hint that blocks the map's input for its
// delay, a wait for a dialog's button; then the end, in its order.
TEST(UITutorial, RunsItsStepsAndEndsInOrder) {
    Tutorials t;
    WorldDialog& map = t.enterMap();
    std::vector<std::string> calls;
    host::GameNode* booster = t.find("achievementButton");
    // The button's own handler is replaced, so a click leaves an entry in the list.
    booster->rawset(Str("onClick"), Value(recorder(calls, "booster clicked")));
    map.rawset(Str("onTutorialEnd"), Value(recorder(calls, "map told")));
    // The steps are the list part of the table, while the id and the end handler are named fields
    // of the same table. The runner's own functions serve as step functions.
    const core::TablePtr tutorial = Table::list(
        {Value(Table::of({{"textId", "TUTORIAL_BOOST_SCREEN_STEP_1"}, {"func", t.runner.rawget(Str("onButtonHintStart"))}, {"buttonName", "achievementButton"},
                          {"parent", "achievementButton"}, {"target", "bg"}, {"tipType", 0}, {"onEnd", t.runner.rawget(Str("onButtonHintEnd"))}})),
         Value(Table::of({{"textId", "TUTORIAL_BOOST_SCREEN_STEP_2"}, {"delay", 500}})),
         Value(Table::of({{"func", t.runner.rawget(Str("enableScrollPanel"))}, {"dialogName", "nowhere"}, {"panelName", "list"}, {"active", false}}))});
    tutorial->set("tutorialID", "testTutorial");
    tutorial->set("onTutorialEnded", Value(recorder(calls, "ended")));
    t.runner.start(Value(tutorial), Value(&map));

    // No tick has passed since start, so the first step has run inside the call itself.
    EXPECT_FALSE(booster->enabled());
    t.click(*booster);  // held back: a disabled button takes no click
    EXPECT_TRUE(calls.empty());
    // Acting on the hint stands for the player's press: it reaches the button's handler although
    // the direct click was refused, and the step's end enables the button again.
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_BOOST_SCREEN_STEP_1");
    EXPECT_EQ(calls, (std::vector<std::string>{"booster clicked"}));
    EXPECT_TRUE(booster->enabled());
    // The delay blocks the map's input, and only for the delay.
    EXPECT_FALSE(map.inputActive);
    // With no hint up, actOnHint returns before acting or ticking, so it serves as a harmless
    // probe here.
    EXPECT_EQ(t.actOnHint(), "no hint");
    t.tick(500);
    EXPECT_TRUE(map.inputActive);
    EXPECT_EQ(t.actOnHint(), "gotIt TUTORIAL_BOOST_SCREEN_STEP_2");
    // The scroll-panel step of a dialog not open ends at once, and with it the tutorial.
    EXPECT_EQ(calls, (std::vector<std::string>{"booster clicked", "ended", "map told"}));
    EXPECT_TRUE(t.player().tutorialManager().hasSeenTutorial("testTutorial"));
    EXPECT_FALSE(t.runner.hasActiveTutorial);
}

// The store tutorial inside a shop that has the parts it finds by name.
TEST(StoreTutorial, TheShopIsOfferedFromItsLevelAndItWalksThroughTheShop) {
    Tutorials t;
    const Value store = t.runner.rawget(Str("storeTutorial"));
    EXPECT_TRUE(t.runner.isBeforeTutorial(store, t.at(1, 1)));
    EXPECT_TRUE(t.runner.canStartTutorial(store, t.at(1, 2)));
    // Level 2 of this upgrade rules the tutorial out at the very level where it could start two
    // lines above. Setting it back to 1 lifts that bar before the next question.
    t.player().upgradeManager().setUpgradeLevel(1, 1, 2);
    EXPECT_FALSE(t.runner.canStartTutorial(store, t.at(1, 2)));
    t.player().upgradeManager().setUpgradeLevel(1, 1, 1);
    EXPECT_FALSE(t.runner.isBeforeTutorial(store, t.at(1, 3)));

    std::vector<std::string> calls;
    // The tutorial looks for a button by name and for a part inside it to point at, hence the one
    // named child. The button's name is also the entry its click records.
    auto button = [&](const char* name, const char* part) {
        return Value(Table::of({{"class", "Button"}, {"name", name}, {"width", 100}, {"height", 100},
                                {"onClick", recorder(calls, name)},
                                {"children", Table::list({Value(Table::of({{"class", "Sprite"}, {"name", part}}))})}}));
    };
    // The definition must be in the table before createDialog looks it up by this key.
    t.rt.global("dialogs").asTable()->set(
        "shopDialog", Table::of({{"class", "MirtDialog"},
                                 {"children", Table::list({Value(Table::of({{"class", "ScrollPanel"}, {"name", "upgradesPanel"}})),
                                                           Value(Table::of({{"class", "ScrollPanel"}, {"name", "productsPanel"}})), button("buy_button_1", "buy_sprite"),
                                                           button("button_products", "bg"), button("buy_button_9", "buy_sprite"), button("customize_9", "bg"),
                                                           button("button_close", "bg")})}}));
    t.enterMap();
    host::Dialog& shop = t.scene().createDialog(Value("shopDialog"));
    t.scene().openDialog(shop);
    t.runner.start(store, Value(&shop));
    // Steps 3, 9 and 10 are given 500 ms to appear. The others come up within the zero-length
    // frame of actOnHint.
    t.tick(500);
    EXPECT_EQ(t.actOnHint(), "gotIt TUTORIAL_STORE_STEP_3");
    EXPECT_FALSE(shop.getChild(Str("upgradesPanel"))->enabled());
    EXPECT_EQ(t.actOnHint(), "gotIt TUTORIAL_STORE_STEP_4");
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_STORE_STEP_5");
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_STORE_STEP_8");
    // The products list is held still while the hints point into it, and the test finds it
    // released after step 11.
    EXPECT_FALSE(shop.getChild(Str("productsPanel"))->enabled());
    t.tick(500);
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_STORE_STEP_9");
    t.tick(500);
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_STORE_STEP_10");
    EXPECT_EQ(t.actOnHint(), "gotIt TUTORIAL_STORE_STEP_11");
    EXPECT_TRUE(shop.getChild(Str("productsPanel"))->enabled());
    // The four sprite hints, steps 5, 8, 9 and 10, each press their button. The three gotIt hints
    // press nothing and so leave no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy_button_1", "button_products", "buy_button_9", "customize_9"}));
    // The last step has no hint to act on: the tutorial stays active until the player closes the
    // shop.
    EXPECT_TRUE(t.runner.hasActiveTutorial);
    t.click("button_close");
    EXPECT_EQ(calls.back(), "button_close");
    EXPECT_FALSE(t.runner.hasActiveTutorial);
    EXPECT_TRUE(t.player().tutorialManager().hasSeenTutorial("storeTutorial"));
}

// --- the loading screen ---

TEST(LoadingScreen, KeepsItsTipForTheRunAndDrawsAPortraitEachTime) {
    FrontEnd game;
    const std::set<std::string> portraits(std::begin(kLoadingPortraits), std::end(kLoadingPortraits));
    // Being a set, it ends with one element if all six covers showed the same tip.
    std::set<std::string> tips;
    for (int i = 0; i < 6; ++i) {
        game.scenes.setTransition(Value("splashTransition"));
        game.scenes.gotoScene(i % 2 ? "map" : "start");
        host::Transition* cover = game.scenes.transition();
        ASSERT_TRUE(cover);
        EXPECT_DOUBLE_EQ(cover->time, 300);
        const auto* portrait = dynamic_cast<host::Sprite*>(cover->getChild(Str("LOADING_SPRITE")));
        // The test asks that the portrait belongs to the list, not that it differs from the one
        // before.
        EXPECT_TRUE(portraits.count(portrait->image().str())) << portrait->image().str();
        EXPECT_DOUBLE_EQ(portrait->y(), -100);
        tips.insert(dynamic_cast<host::Label*>(cover->getChild(Str("LOADING_TIP")))->textId().str());
        // 700 ms is more than twice the cover's 300, leaving the scene change time to finish
        // before the next pass begins.
        game.tick(700);
    }
    ASSERT_EQ(tips.size(), 1u);
    // Cutting the prefix leaves the number, so LOADING_TIP_7 gives 7. Text that is not a number
    // makes stoi throw, which fails the test.
    const int tip = std::stoi(tips.begin()->substr(std::string("LOADING_TIP_").size()));
    EXPECT_GE(tip, 1);
    EXPECT_LE(tip, 11);
}

// --- the score nodes ---

TEST(ScoreNode, FillsUpwardNeverShrinksAndStopsOnceReached) {
    FrontEnd game;
    auto& node = dynamic_cast<ScoreNode&>(game.stage.addChild(game.rt.path("blueprints.star_fillable")));
    node.setupNode(false);
    auto* fill = node.fillStar.as<host::GameNode>();
    auto* label = node.progressLabel.as<host::GameNode>();
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(FrontEnd::text(label), "");
    EXPECT_DOUBLE_EQ(fill->clipShape()->height, 0);
    node.updateProgress(0.4);
    EXPECT_EQ(FrontEnd::text(label), "40%");
    // The clip is measured in scaled units, so the height is multiplied by the scale first.
    const double h = fill->height() * fill->scaleY();
    EXPECT_DOUBLE_EQ(fill->clipShape()->height, 0.4 * h);
    // The clip's top moves and its bottom stays at the star's lower edge. With h 100 and y 0, a
    // share of 0.4 clips from -50 + 60 = 10 down to 50.
    EXPECT_DOUBLE_EQ(fill->clipShape()->y, fill->y() - h / 2 + 0.6 * h);
    // A smaller share is ignored, so the label keeps its 40%.
    node.updateProgress(0.3);
    EXPECT_EQ(FrontEnd::text(label), "40%");
    // The percentage is rounded down: 99.5 shows as 99%, and 100% does not appear before the goal
    // is really reached.
    node.updateProgress(0.995);
    EXPECT_EQ(FrontEnd::text(label), "99%");
    // Finishing swaps the partial star for the full one and drops the clip. A later update must
    // not bring the label back.
    node.finished();
    EXPECT_TRUE(node.fullStar.as<host::GameNode>()->visible());
    EXPECT_FALSE(fill->visible());
    EXPECT_FALSE(fill->clipShape());
    node.updateProgress(1);
    EXPECT_FALSE(label->visible());

    auto& reached = dynamic_cast<ScoreNode&>(game.stage.addChild(game.rt.path("blueprints.diamond_fillable")));
    // A node set up as already reached starts in the finished look, and updates leave even its
    // stored progress at 0.
    reached.setupNode(true);
    EXPECT_TRUE(reached.fullStar.as<host::GameNode>()->visible());
    EXPECT_FALSE(reached.progressLabel.as<host::GameNode>()->visible());
    reached.updateProgress(0.5);
    EXPECT_DOUBLE_EQ(reached.progress, 0);
}

}  // namespace
}  // namespace atelier::game

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;

// --- the map tutorials ---

TEST(MapTutorials, TheChallengeAndEndlessNoticesPointAtTheirNodes) {
    Tutorials t;
    // The level is set before the map is entered, because entering is what opens the notice.
    t.player().setUnlockedLevel({2, 1, 3, 0});
    t.enterMap();
    auto* notice = dynamic_cast<YesNoDialog*>(t.dialog("yes_no"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->arrow.as<host::GameNode>()->visible());
    // The node's origin is taken to global coordinates, so it can be compared with the notice's
    // position.
    const host::Point node = t.find("levelButton_3b")->toGlobal({0, 0});
    EXPECT_DOUBLE_EQ(notice->y(), node.y - 180);
    // Two horizontal offsets are accepted, 960 or 860 to the right of the node.
    EXPECT_TRUE(notice->x() == node.x + 960 || notice->x() == node.x + 860);
    t.click(*notice->buttonYes.as<host::GameNode>());
    EXPECT_TRUE(t.player().tutorialManager().hasSeenTutorial("mapBonus"));
    EXPECT_FALSE(t.runner.hasActiveTutorial);

    // A second fixture brings a new player, on whom the first notice has left no seen mark.
    Tutorials later;
    later.player().setUnlockedLevel({2, 1, 6, 0});
    later.enterMap();
    auto* endless = dynamic_cast<YesNoDialog*>(later.dialog("yes_no"));
    ASSERT_TRUE(endless);
    EXPECT_DOUBLE_EQ(endless->x(), 2048.0 / 2 + 12);
    EXPECT_DOUBLE_EQ(endless->y(), 540);
    // The arrow hangs 100 below the dialog's height and so follows the message: a dialog 700 high
    // puts it at 800.
    EXPECT_DOUBLE_EQ(endless->arrow.as<host::GameNode>()->y(), endless->dialog.as<host::GameNode>()->height() + 100);
}

// At chapter 1 level 4 the booster store's tutorial runs, then the currency tutorial, once the
// game has their screens; without them neither starts.
TEST(MapTutorials, TheBoosterStoreAndCurrencyTutorialsFollowEachOther) {
    {
        Tutorials t;
        // A nil value takes the screen out of the table, as in a game that does not have it.
        for (const char* id : {"boost_store", "exchange_diamonds", "buy_diamonds", "buy_diamonds_with_coins"}) t.rt.global("dialogs").asTable()->set(id, Value());
        t.player().setUnlockedLevel({2, 1, 4, 0});
        t.enterMap();
        EXPECT_FALSE(t.runner.hasActiveTutorial);
    }
    Tutorials t;
    auto screen = [&t](const char* id, const char* name) {
        t.rt.global("dialogs").asTable()->set(id, Table::of({{"class", "MirtDialog"}, {"name", name},
                                                             {"children", Table::list({Value(Table::of({{"class", "Button"}, {"name", "button_close"}, {"width", 80},
                                                                                                        {"height", 80}, {"onClick", core::makeFunction("close", [&t, id](const core::Values&) -> core::Values {
                                                                                                             // The dialog is looked up at click time, since it
                                                                                                             // does not exist when the button is defined. If it
                                                                                                             // is not open the click does nothing but return
                                                                                                             // true. The captured id points to a string literal,
                                                                                                             // which outlives the handler.
                                                                                                             if (host::Dialog* d = t.dialog(id)) d->close();
                                                                                                             return {true};
                                                                                                         })}}))})}}));
    };
    screen("boost_store", "BoostStoreDialog");
    screen("exchange_diamonds", "ExchangeDiamondsDialog");
    screen("buy_diamonds_with_coins", "BuyDiamondsWithCoinsDialog");
    // The screens are in the table by now. Had the map been entered first, the tutorial would have
    // found them missing and not started.
    t.player().setUnlockedLevel({2, 1, 4, 0});
    t.enterMap();
    // Acting on this hint presses the store's button, and the store is open when the call returns.
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_BOOST_SCREEN_STEP_1");
    ASSERT_TRUE(t.dialog("boost_store"));
    // Escape is switched off while the tutorial runs, so the player cannot leave the store in the
    // middle of a step.
    EXPECT_FALSE(t.dialog("boost_store")->closeOnEscape);
    t.tick(300);
    EXPECT_EQ(t.actOnHint(), "gotIt TUTORIAL_BOOST_SCREEN_STEP_2");
    // The tutorial waits for this button: the click closes the store, ends the tutorial and marks
    // it seen.
    t.click(*t.dialog("boost_store")->getChild(Str("button_close")));
    EXPECT_FALSE(t.dialog("boost_store"));
    EXPECT_TRUE(t.player().tutorialManager().hasSeenTutorial("boosterScreenTutorial"));
    // The currency tutorial follows at once, the coins made clickable for it.
    EXPECT_TRUE(t.runner.hasActiveTutorial);
    // Nothing is ticked in between, so the second tutorial's hint must already be up. Acting on it
    // opens the exchange screen.
    EXPECT_EQ(t.actOnHint(), "sprite TUTORIAL_CURRENCY_STEP_1");
    EXPECT_TRUE(t.find("coinWidget")->enabled());
    EXPECT_TRUE(t.dialog("exchange_diamonds"));
}

}  // namespace
}  // namespace atelier::game
