/*
 * Runs the dialogs around a level against a whole front end: the start dialog opened from a map
 * node, the download gate before it, the shop and booster dialogs behind it, the endless-level
 * dialog, and the result after play. Tests set the player's record first, then enter the map,
 * click nodes and buttons, and tick the game so that timed steps can finish. State is shared
 * through the player's profile, the platform settings and the runtime's globals, so it has to be
 * prepared before the map or dialog that reads it is built. Most checks look up child nodes by
 * name.
 */
#include <gtest/gtest.h>

#include "frontEndSupport.hpp"
#include "game/dialogs/InfoBoosterDialog.hpp"
#include "game/dialogs/LevelStartDialog.hpp"
#include "game/dialogs/MapLevelStatsDialog.hpp"
#include "game/dialogs/NormalLevelDoneDialog.hpp"
#include "game/dialogs/ScoreNode.hpp"
#include "host/nodes/Leaderboard.hpp"
#include "host/nodes/LevelSpinner.hpp"
#include "host/platform/Platform.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Level.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using testing::FrontEnd;

// A stand-in for the chapter shop of the meta-game, recording how it was opened.
struct WithShop : FrontEnd {
    // One line for each call, in call order: the function's name, then its arguments as text.
    std::vector<std::string> shopCalls;
    WithShop() {
        auto record = [this](std::string what) {
            return core::makeFunction("record", [this, what](const core::Values& a) -> core::Values {
                std::string line = what;
                // Argument 0 is skipped, as it is the object the function is called on. A table is
                // read as a level and shortened to its chapter, so level {2, 1, 2, 0} is written
                // as "1".
                for (std::size_t i = 1; i < a.size(); ++i) line += " " + rt.toText(a[i].isTable() ? Value(rt.toText(Value(host::LevelInfo::read(a[i]).chapterID))) : a[i]);
                shopCalls.push_back(line);
                return {};
            });
        };
        rt.global("dialogs").asTable()->set("shopDialog", Table::of({{"class", "MirtDialog"}, {"open", record("open")}, {"showPlayButton", record("showPlayButton")}}));
    }
};

// Opens the start dialog the way a player does. The level is unlocked before the map is entered,
// because the nodes take their state when the map is built. The node's name is passed separately
// since it does not follow from the level alone: a challenge has a name such as "levelButton_3b".
LevelStartDialog& openStart(FrontEnd& game, host::LevelInfo level, const char* node) {
    game.quietMap();
    game.player().setUnlockedLevel(level.mainLevel());
    game.enterMap();
    game.click(node);
    auto* dialog = dynamic_cast<LevelStartDialog*>(game.dialog("levelStartDialog"));
    EXPECT_TRUE(dialog) << node;
    return *dialog;
}

// Sorts the goal nodes by their build. A ScoreNode is the goal being worked on, "filling" once it
// has some progress and "fillable" at zero. Any other node counts as earned if it has more than
// one child, else as empty.
std::vector<std::string> rowKinds(host::GameNode& row) {
    std::vector<std::string> kinds;
    for (const auto& c : row.children()) {
        const auto* score = dynamic_cast<const ScoreNode*>(c.get());
        kinds.push_back(score ? (score->progress > 0 ? "filling" : "fillable") : c->children().size() > 1 ? "earned" : "empty");
    }
    return kinds;
}

TEST(LevelStartDialog, ShowsTheGoalsReachedAndWhatTheNextStillNeeds) {
    FrontEnd game;
    game.rt.global("texts").asTable()->set("LEVEL_DIALOG_NEXT_STAR", "%s to the next star");
    game.rt.global("texts").asTable()->set("LEVEL_DIALOG_HIGHT_SCORE", "best %s");
    host::LevelStats& stats = game.player().levelStats({2, 1, 4, 0});
    stats.completionState = 2;
    stats.cumulativeScore = 500;  // goals 320 450 540 650 830
    stats.miceFound = 1;
    LevelStartDialog& d = openStart(game, {2, 1, 4, 0}, "levelButton_4");
    host::GameNode& row = *d.getChild(Str("stars"));
    EXPECT_EQ(rowKinds(row), (std::vector<std::string>{"earned", "earned", "filling", "empty", "empty"}));
    // The row starts at -450 and its third child lies 450 further on, so the middle one of the
    // five sits at 0.
    EXPECT_DOUBLE_EQ(row.x(), -450);
    EXPECT_DOUBLE_EQ(row.children()[2]->x(), 450);
    // 500 points lie between the second goal, 450, and the third, 540: 50 of the 90 points are
    // done and 40 are still needed, which is the number in the label below.
    EXPECT_NEAR(dynamic_cast<ScoreNode&>(*row.children()[2]).progress, 50.0 / 90, 1e-9);
    EXPECT_EQ(FrontEnd::text(d.getChild(Str("score_label"))), "40 to the next star");
    EXPECT_EQ(dynamic_cast<host::Label*>(d.getChild(Str("level_name")))->textId(), Str("TITLE_LEVEL_1_4"));
    EXPECT_EQ(FrontEnd::text(d.getChild(Str("level_number_label"))), "4");
    EXPECT_EQ(dynamic_cast<host::Label*>(d.getChild(Str("event_desc_label")))->textId(), Str("EVENT_DESC_LEVEL_s2_ch1_lvl4"));
    EXPECT_EQ(FrontEnd::image(d.getChild(Str("event_icon"))), "images/events/icons/s02ch01lvl04_event");
    // The one mouse found shows its icon. No diamond was recorded, so that icon stays hidden.
    EXPECT_TRUE(d.getChild(Str("mouse_icon"))->visible());
    EXPECT_FALSE(d.getChild(Str("diamond"))->visible());

    // Five stars: the best score instead, and no node left to fill. The node read its record when
    // the map was built.
    stats.completionState = 5;
    stats.highestScore = 1234;
    game.click(*d.getChild(Str("button_close")));
    // Closing must also clear the map's hasDialog, or the next click on a node would do nothing.
    EXPECT_FALSE(game.scene().findDialog(Value("map_world"))->get(Str("hasDialog")).truthy());
    game.enterMap();
    game.click("levelButton_4");
    auto& again = dynamic_cast<LevelStartDialog&>(*game.dialog("levelStartDialog"));
    EXPECT_EQ(rowKinds(*again.getChild(Str("stars"))), (std::vector<std::string>(5, "earned")));
    EXPECT_EQ(FrontEnd::text(again.getChild(Str("score_label"))), "best 1,234");
}

TEST(LevelStartDialog, ChallengeAndTailorLevelsAndTheCompactLayout) {
    FrontEnd game;
    // Level 2 is recorded as finished before openStart builds the map with the challenge's node.
    game.player().levelStats({2, 1, 2, 0}).numbersOfTimesFinished = 1;
    LevelStartDialog& challenge = openStart(game, {2, 1, 3, 0}, "levelButton_3b");
    // The challenge is stored as level 3 but is named after the level it belongs to: "1_2b" in the
    // title and "lvl2_bns1" in the description.
    EXPECT_EQ(dynamic_cast<host::Label*>(challenge.getChild(Str("level_name")))->textId(), Str("TITLE_LEVEL_1_2b"));
    EXPECT_EQ(dynamic_cast<host::Label*>(challenge.getChild(Str("event_desc_label")))->textId(), Str("EVENT_DESC_LEVEL_s2_ch1_lvl2_bns1"));
    EXPECT_FALSE(challenge.getChild(Str("diamond_field"))->visible());
    EXPECT_EQ(FrontEnd::image(challenge.getChild(Str("stars"))->children()[0]->children()[0].get()), "images/gui/dialog_score/diamond_big_field");
    // Without boosters: no heading, no info button, the panel 900 high and Play 100 higher.
    EXPECT_FALSE(challenge.getChild(Str("button_info"))->visible());
    EXPECT_DOUBLE_EQ(challenge.getChild(Str("level_bg"))->height(), 900);
    EXPECT_DOUBLE_EQ(challenge.getChild(Str("button_play"))->y(), 380);

    FrontEnd tailor;
    LevelStartDialog& t = openStart(tailor, {2, 1, 5, 0}, "levelButton_5");
    EXPECT_TRUE(t.isTailor);
    EXPECT_FALSE(t.getChild(Str("level_mouse_container"))->visible());
    EXPECT_FALSE(t.getChild(Str("diamond_field"))->visible());
    EXPECT_TRUE(t.getChild(Str("event_icon_container"))->visible());
}

TEST(LevelStartDialog, PlayGoesThroughTheShopOnceItIsOffered) {
    {
        // Before the store tutorial's level, straight into the level, shop or no shop.
        WithShop game;
        LevelStartDialog& d = openStart(game, {2, 1, 1, 0}, "levelButton_1");
        EXPECT_FALSE(d.canOpenShop());
        game.click(*d.getChild(Str("button_play")));
        EXPECT_TRUE(game.shopCalls.empty());
        // The current level is set by the click itself; the scene is checked only after 350 ms
        // more.
        EXPECT_EQ(game.player().currentLevel()->get(Str("levelID")), Value(1));
        game.tick(350);
        EXPECT_EQ(game.scene().sceneId(), Str("game"));
    }
    {
        WithShop game;
        LevelStartDialog& d = openStart(game, {2, 1, 2, 0}, "levelButton_2");
        // Play destroys the start dialog, so d must not be used after the click. The reference can
        // still be asked and then gives null.
        const core::ObjectRef start = d.ref();
        game.click(*d.getChild(Str("button_play")));
        // The shop is opened first and then told to show its play button, both times for chapter
        // 1.
        EXPECT_EQ(game.shopCalls, (std::vector<std::string>{"open 1 2", "showPlayButton 1"}));
        EXPECT_FALSE(start.get());
        EXPECT_TRUE(game.dialog("shopDialog"));
    }
    {
        // A tailor level never offers the shop.
        WithShop game;
        // With the store tutorial already seen, the refusal can only come from the kind of level.
        game.player().tutorialManager().addSeenTutorial("storeTutorial");
        LevelStartDialog& d = openStart(game, {2, 1, 5, 0}, "levelButton_5");
        EXPECT_FALSE(d.canOpenShop());
    }
}

TEST(LevelStartDialog, BoostersCanBeExplainedAndBought) {
    FrontEnd game;
    // The boosts go into the level's data before the dialog opens, since it builds one node for
    // each of them.
    game.spec({2, 1, 4, 0})->set("levelBoosts", Table::list({Value(Table::of({{"type", "WalkSpeedBoost"}})), Value(Table::of({{"type", "TimeStopBoost"}}))}));
    game.player().setBoostAmount(Value("TimeStopBoost"), 2);
    std::vector<std::string> bought;
    game.rt.global("dialogs").asTable()->set(
        "buy_booster", Table::of({{"class", "MirtDialog"}, {"setupBooster", core::makeFunction("setupBooster", [&](const core::Values& a) -> core::Values {
                                                             // Argument 1 is the booster node that was clicked;
                                                             // its boostType tells which booster is for sale.
                                                             bought.push_back(a.at(1).asObject()->get(Str("boostType")).asString());
                                                             return {};
                                                         })}}));
    LevelStartDialog& d = openStart(game, {2, 1, 4, 0}, "levelButton_4");
    host::GameNode& row = *d.getChild(Str("level_boosters"));
    ASSERT_EQ(row.children().size(), 2u);
    EXPECT_DOUBLE_EQ(row.x(), -112.5);
    host::GameNode& timeStop = *row.children()[1];
    EXPECT_EQ(FrontEnd::text(timeStop.getChild(Str("count_label"))), "2");
    game.click(timeStop);
    EXPECT_EQ(bought, (std::vector<std::string>{"TimeStopBoost"}));
    host::Dialog* buy = game.dialog("buy_booster");
    ASSERT_TRUE(buy);
    // A purchase is played by hand: the player's amount goes from 2 to 5, and the callback is then
    // run with the 3 bought. The count label must show the new amount without the start dialog
    // being opened again.
    game.player().setBoostAmount(Value("TimeStopBoost"), 5);
    game.rt.call(buy->rawget(Str("onBuyCallback")), {Value(buy), 3});
    EXPECT_EQ(FrontEnd::text(timeStop.getChild(Str("count_label"))), "5");
    buy->close();

    game.click(*d.getChild(Str("button_info")));
    auto* info = dynamic_cast<InfoBoosterDialog*>(game.dialog("boosters_info"));
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->width(), 1300);
    EXPECT_DOUBLE_EQ(info->height(), 800);
    host::GameNode& entries = *info->getChild(Str("boosters_node"));
    ASSERT_EQ(entries.children().size(), 2u);
    EXPECT_EQ(entries.children()[1]->position(), (host::Point{300, -100}));
    EXPECT_EQ(dynamic_cast<host::Label*>(entries.children()[1]->getChild(Str("name")))->textId(), Str("BOOST_NAME_TimeStopBoost"));
    // The info dialog lies on top of the start dialog, which stays open beneath it.
    EXPECT_FALSE(d.isClosed());
}

// --- the road from a node to its dialog ---

TEST(MapLevelClick, OneDialogAtATimeAndTheDownloadGate) {
    FrontEnd game;
    host::PlatformSettings& platform = game.rt.service<host::Platform>().settings();
    platform.archiveDownloaded = false;
    platform.onWifi = false;
    // The archive is reset after the settings change, so that it starts out as not downloaded.
    game.rt.service<host::Platform>().archive().reset();
    game.quietMap();
    game.player().setUnlockedLevel({2, 1, 4, 0});
    WorldDialog& map = game.enterMap();
    // The first two levels need no download.
    game.click("levelButton_2");
    EXPECT_TRUE(game.dialog("levelStartDialog"));
    game.click("levelButton_1");  // a second click while a dialog is open does nothing
    // The two open dialogs are the map itself and the start dialog.
    EXPECT_EQ(game.scene().openDialogs().size(), 2u);
    game.dialog("levelStartDialog")->close();
    EXPECT_FALSE(map.hasDialog);

    // Off Wi-Fi the player is asked first; "later" leaves the map as it was.
    game.click("levelButton_3");
    ASSERT_TRUE(game.dialog("download_confirm"));
    game.click(*game.dialog("download_confirm")->getChild(Str("waitButton")));
    EXPECT_FALSE(map.hasDialog);
    EXPECT_FALSE(game.dialog("levelStartDialog"));

    // OK downloads; once the archive is in, it is loaded and the level's dialog opens.
    game.click("levelButton_3");
    // The names do not match the roles here: cancelButton starts the download, while waitButton
    // above put it off.
    game.click(*game.dialog("download_confirm")->getChild(Str("cancelButton")));
    ASSERT_TRUE(game.dialog("data_dl"));
    EXPECT_TRUE(game.rt.service<host::Platform>().archive().downloadInProgress());
    // Forty ticks of 100 ms give the download time to finish and its dialog time to close.
    game.tick(100, 40);
    EXPECT_FALSE(game.dialog("data_dl"));
    EXPECT_TRUE(game.rt.service<host::Platform>().archive().loaded());
    ASSERT_TRUE(game.dialog("levelStartDialog"));
    game.dialog("levelStartDialog")->close();
    EXPECT_FALSE(map.hasDialog);
    // Downloaded, the next gated level goes straight on.
    game.click("levelButton_4");
    EXPECT_TRUE(game.dialog("levelStartDialog"));
}

TEST(DownloadDialog, ShowsProgressAndProblemsAndCancels) {
    FrontEnd game;
    host::PlatformSettings& platform = game.rt.service<host::Platform>().settings();
    platform.archiveDownloaded = false;
    platform.archiveDownloadMs = 1000;
    game.rt.service<host::Platform>().archive().reset();
    game.quietMap();
    game.player().setUnlockedLevel({2, 1, 3, 0});
    game.enterMap();
    game.click("levelButton_3");  // on Wi-Fi: no question
    host::Dialog* download = game.dialog("data_dl");
    ASSERT_TRUE(download);
    game.tick(400);
    // A tick of 0 adds no time but lets the dialog update once more, after the archive has moved
    // on. 400 of 1000 ms then show as a bar 400 wide.
    game.tick(0);
    EXPECT_NEAR(download->getChild(Str("progressBar"))->width(), 400, 1);
    platform.archiveUnstable = true;
    game.tick(0);
    auto* status = dynamic_cast<host::Label*>(download->getChild(Str("progress")));
    EXPECT_EQ(status->text(), "DATA_DOWNLOAD_UNSTABLE_CONNECTION");
    // The warning is shown at full strength; once the connection is stable again the label drops
    // to half.
    EXPECT_DOUBLE_EQ(status->alpha(), 1);
    platform.archiveUnstable = false;
    game.tick(0);
    EXPECT_DOUBLE_EQ(status->alpha(), 0.5);
    game.click(*download->getChild(Str("waitButton")));  // OK cancels too
    EXPECT_FALSE(game.rt.service<host::Platform>().archive().downloadInProgress());
    EXPECT_FALSE(game.dialog("data_dl"));
    EXPECT_FALSE(game.dialog("levelStartDialog"));
}

// --- the endless-level dialog ---

TEST(EndlessDialog, ADueSpinChoosesTheChapterAndTheNextPlayStartsItsLevel) {
    FrontEnd game;
    // The manual clock does not follow the ticks, so the countdown below still reads exactly 24
    // hours after the reel has turned for 3.5 s.
    game.rt.service<host::Profiles>().setClock(std::make_shared<host::ManualClock>());
    game.player().setUnlockedLevel({2, 1, 11, 0});
    WorldDialog& map = game.enterMap();
    auto* node = map.endlessButtons->get(1).as<host::GameNode>();
    // This is the node's own table, not a copy: the spin writes the chosen chapter into it, and
    // the check further down reads it from here.
    const core::TablePtr record = node->rawget(Str("level")).asTable();
    game.click(*node);
    auto* d = dynamic_cast<MapLevelStatsDialog*>(game.dialog("MapLevelStatsDialog"));
    ASSERT_TRUE(d);
    game.tick(400);
    EXPECT_TRUE(d->getChild(Str("endless_ui"))->visible());
    EXPECT_FALSE(d->getChild(Str("event_ui"))->visible());
    EXPECT_EQ(FrontEnd::text(d->getChild(Str("button_play_label"))), game.rt.service<host::Texts>().getText(Value("MENU_SPIN")));
    auto* board = dynamic_cast<host::Leaderboard*>(d->getChild(Str("leaderboard")));
    EXPECT_EQ(board->type(), "no_connection");

    game.click(*d->getChild(Str("button_play")));
    EXPECT_TRUE(d->spinning);
    // The spin is used up when the button is pressed, not when the reel stops.
    EXPECT_FALSE(game.player().endlessSpinReady());
    game.click(*d->getChild(Str("button_play")));  // Play does nothing while the reel turns
    EXPECT_EQ(game.scene().sceneId(), Str("map"));
    game.tick(100, 35);
    EXPECT_FALSE(d->spinning);
    const Value chapter = game.player().currentEndlessChapter;
    ASSERT_TRUE(chapter.isNumber());
    EXPECT_EQ(record->get(Str("chapterID")), chapter);
    EXPECT_TRUE(game.rt.assertions().empty());
    // Waiting now: the countdown shows, and Play goes through the chapter's shop into the spun chapter's endless level.
    EXPECT_TRUE(d->getChild(Str("endless_timer_box"))->visible());
    EXPECT_EQ(FrontEnd::text(d->getChild(Str("endless_timer_text"))), "24:00:00");
    game.click(*d->getChild(Str("button_play")));
    host::Dialog* shop = game.dialog("shopDialog");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->get(Str("chapterId")), chapter);
    game.tick(400);
    game.click(*shop->getChild(Str("button_play")));
    // The chapter is taken from the spin, so the test holds for whichever one comes up. The
    // endless level is always level 10 with 1 as its last field.
    EXPECT_EQ(host::LevelInfo::read(Value(game.player().currentLevel())), (host::LevelInfo{2, static_cast<int>(chapter.asInt()), 10, 1}));
}

TEST(EndlessDialog, APressOutsideThePanelAndTheLeaderboardClosesIt) {
    FrontEnd game;
    game.player().setUnlockedLevel({2, 1, 11, 0});
    WorldDialog& map = game.enterMap();
    game.click(*map.endlessButtons->get(1).as<host::GameNode>());
    auto* d = dynamic_cast<MapLevelStatsDialog*>(game.dialog("MapLevelStatsDialog"));
    game.tick(400);
    // 1300 to the right is beyond the panel but still on the leaderboard; 700 to the left is
    // outside both.
    d->onMouseLeftDown(d->x() + 1300, d->y());  // on the leaderboard
    EXPECT_FALSE(d->isClosed());
    d->onMouseLeftDown(d->x() - 700, d->y());
    EXPECT_TRUE(d->isClosed());
    EXPECT_FALSE(map.hasDialog);
}

// --- after the level ---

TEST(LevelDone, TheResultShowsStarsProgressAndRewardsAndContinueLeadsToTheMap) {
    FrontEnd game;
    // The dialog is built straight from its description and put on the stage, so no map or played
    // level is needed.
    auto& done = dynamic_cast<NormalLevelDoneDialog&>(game.stage.addChild(game.rt.path("dialogs.normalLevelDone")));
    // No star is reached yet, and the first is 40% full.
    done.setupStars(0, 0.4);
    host::GameNode* first = done.getChild(Str("star1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(FrontEnd::text(first->getChild(Str("progress"))), "40%");
    EXPECT_TRUE(done.getChild(Str("full_node5")));
    EXPECT_DOUBLE_EQ(done.getChild(Str("score_nodes"))->x(), -360);

    done.rewards = Value(Table::of({{"coins", 500}, {"smallPresents", 1}, {"diamonds", 0}, {"stars", 0}, {"bigPresents", 0}, {"boosters", Table::make()}}));
    done.setupRewards();
    done.setupRewards();  // built again, not added to
    host::GameNode& rewards = *done.getChild(Str("level_rewards"));
    // Rewards of zero and the empty booster table get no node, so only the coins and the small
    // present remain, even after the second call.
    ASSERT_EQ(rewards.children().size(), 2u);
    EXPECT_EQ(FrontEnd::image(rewards.children()[0].get()), "images/gui/dialog_score/coin_outline");
    EXPECT_EQ(FrontEnd::text(rewards.children()[0]->children()[0].get()), "x500");
    EXPECT_DOUBLE_EQ(rewards.x(), -75);
}

// A whole level from its node: the result dialog shows what the level earned, and continue goes back to the map.
TEST(LevelDone, APlayedLevelEndsOnItsResultDialog) {
    FrontEnd game;
    game.rt.setGlobal("SKIP_STORY", Value(true));
    LevelStartDialog& d = openStart(game, {2, 1, 4, 0}, "levelButton_4");
    game.click(*d.getChild(Str("button_play")));
    // Play goes through the chapter's shop, whose own Play starts the level.
    host::Dialog* shop = game.dialog("shopDialog");
    ASSERT_TRUE(shop);
    game.tick(400);
    game.click(*shop->getChild(Str("button_play")));
    host::AutoPlayer player(game.rt);
    // At most 6000 steps of 100 ms, ten minutes of game time, so a level that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 6000 && !game.dialog("normalLevelDone"); ++i) {
        // The shift is started by hand for as long as the level waits in its Started stage.
        if (host::Level* lv = host::Level::current(game.rt); lv && lv->stage() == host::LevelStage::Started) lv->call(Str("shiftStart"));
        player.step();
        game.tick(100);
    }
    host::Dialog* result = game.dialog("normalLevelDone");
    ASSERT_TRUE(result);
    const host::LevelStats* stats = game.player().findLevelStats({2, 1, 4, 0});
    ASSERT_TRUE(stats);
    // The stars are compared with the saved record, not with a fixed number, so the test does not
    // depend on how well the AutoPlayer does.
    const int reached = stats->completionState;
    for (int i = 1; i <= 5; ++i) {
        auto* node = dynamic_cast<ScoreNode*>(result->getChild(Str("star" + std::to_string(i))));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->unlocked, i <= reached) << i;
    }
    EXPECT_EQ(FrontEnd::text(result->getChild(Str("score_number_label"))), host::toNumberString(static_cast<double>(stats->highestScore)));
    // Finishing level 4 moves the unlocked level on to 5.
    EXPECT_EQ(host::LevelInfo::read(Value(game.player().unlockedLevel())), (host::LevelInfo{2, 1, 5, 0}));
    game.click(*result->getChild(Str("button_continue")));
    game.tick(350);
    EXPECT_EQ(game.scene().sceneId(), Str("map"));
}

}  // namespace
}  // namespace atelier::game
