/*
 * Checks the map's controls against the player's saved state: experience bar, upgrade count,
 * dialog buttons, currency counts and endless timer. The tests first bring a fresh front end's
 * player into a known state and then build a widget or enter the map, because much of what they
 * check is shown on creation. They go on with clicks, direct calls and ticks, which take a frame's
 * milliseconds and an optional number of frames. Results are read back from named children as
 * text, progress or visibility.
 */
#include <gtest/gtest.h>

#include "frontEndSupport.hpp"
#include "game/map/HeroButton.hpp"
#include "game/map/ShopMapButton.hpp"
#include "game/objects/ProgressBar.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/UpgradeManager.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::FrontEnd;

// A heroine of four levels: 100 experience to level 2, 200 to level 3, 300 to level 4.
struct Heroine : FrontEnd {
    host::ExperienceManager& xp = player().experienceManager();
    // Entry n is the cost of rising to level n from the level below, so a button at level 1 shows
    // "/ 100" and one at level 2 "/ 200".
    Heroine() { rt.setGlobal("experiencePerLevel", Value(core::Table::list({0, 100, 200, 300}))); }
    // Adds a new button on each call, so a test calls it once and keeps the reference. Set the
    // experience first: the label is checked straight afterwards.
    HeroButton& button() { return dynamic_cast<HeroButton&>(stage.addChild(rt.path("blueprints.heroButton"))); }
    static double bar(HeroButton& b) { return dynamic_cast<ProgressBar*>(b.getChild(Str("progressBar")))->progress(); }
};

// The fill runs from 50 to 250. Reaching level 2 uses up 100, which leaves 250 - 100 = 150 of the
// 200 for level 3, a bar of 0.75.
TEST(HeroButton, AFillCrossingALevelRaisesItAndStopsAtTheExperienceHeld) {
    Heroine h;
    h.xp.level = 1;
    h.xp.prevXp = 50;
    h.xp.xp = 250;
    HeroButton& b = h.button();
    EXPECT_EQ(FrontEnd::text(b.getChild(Str("exp_label"))), "50 / 100");
    EXPECT_DOUBLE_EQ(Heroine::bar(b), 0.5);
    ASSERT_TRUE(b.canStartXpAnimation());
    // updateXp returns true once the fill is over. The cap on calls turns a fill that never ends
    // into failed checks instead of a hanging test.
    int frames = 0;
    while (!b.updateXp(100) && frames < 100) ++frames;
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(h.xp.level, 2);
    EXPECT_DOUBLE_EQ(b.currentXp, 150);
    EXPECT_EQ(FrontEnd::text(b.getChild(Str("exp_label"))), "150 / 200");
    EXPECT_DOUBLE_EQ(Heroine::bar(b), 0.75);
    h.tick(600, 2);  // the badge's count runs its little animation
    EXPECT_EQ(FrontEnd::text(b.getChild(Str("level_label"))), "2");
}

// Level 4 is the table's last entry, so no further cost exists. The 500 held exceeds the last
// cost, yet the label stays at 300 / 300.
TEST(HeroButton, AtTheHighestLevelTheBarIsFullAndNothingFills) {
    Heroine h;
    h.xp.level = 4;
    h.xp.xp = 500;
    HeroButton& b = h.button();
    EXPECT_DOUBLE_EQ(Heroine::bar(b), 1);
    EXPECT_EQ(FrontEnd::text(b.getChild(Str("exp_label"))), "300 / 300");
    EXPECT_FALSE(b.canStartXpAnimation());
}

// On the map the fill plays by itself on entry, then saves and lets the fill start again later.
TEST(HeroButton, TheMapPlaysThePendingFillOnEntry) {
    Heroine h;
    // From 20 to 60 the fill stays below the 100 for level 2, so no level is raised. Both values
    // must be set before entry, which starts the fill.
    h.xp.prevXp = 20;
    h.xp.xp = 60;
    h.enterMap();
    auto* hero = dynamic_cast<HeroButton*>(h.find("heroButton"));
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->animated);
    h.tick(100, 10);
    EXPECT_FALSE(hero->animated);
    EXPECT_DOUBLE_EQ(hero->currentXp, 60);
}

TEST(ShopMapButton, CountsTheChapterUpgradesAtTheirHighestLevel) {
    FrontEnd game;
    game.rt.setGlobal("upgradesv2", core::Value(core::Table::of(
                                        {{"chapter1", core::Table::of({{"upgrade1", core::Table::of({{"maxLevel", 3}})},
                                                                       {"upgrade2", core::Table::of({{"maxLevel", 2}})},
                                                                       {"upgrade3", core::Table::of({{"maxLevel", 1}})}})}})));
    host::UpgradeManager& upgrades = game.player().upgradeManager();
    // An upgrade counts only at its limit: the first stands at 3 of 3 and the third at 1 of 1, but
    // the second at 1 of 2, hence 2/3.
    upgrades.setUpgradeLevel(1, 1, 3);
    upgrades.setUpgradeLevel(1, 2, 1);
    upgrades.setUpgradeLevel(1, 3, 1);
    auto& button = dynamic_cast<ShopMapButton&>(game.stage.addChild(game.rt.path("blueprints.shopButton")));
    button.setupChapter(Value(1));
    EXPECT_EQ(FrontEnd::text(button.getChild(Str("level_label"))), "2/3");
    EXPECT_NEAR(dynamic_cast<ProgressBar*>(button.getChild(Str("progressBar")))->progress(), 2.0 / 3, 1e-9);
    EXPECT_FALSE(button.getChild(Str("check"))->visible());
    upgrades.setUpgradeLevel(1, 2, 2);
    button.setupChapter(Value(1));  // the same chapter again changes nothing
    EXPECT_EQ(FrontEnd::text(button.getChild(Str("level_label"))), "2/3");
    button.updateProgress();
    EXPECT_EQ(FrontEnd::text(button.getChild(Str("level_label"))), "3/3");
    EXPECT_TRUE(button.getChild(Str("check"))->visible());
}

}  // namespace
}  // namespace atelier::game

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using testing::FrontEnd;

// --- the side buttons and the upkeep of the map ---

TEST(MapSideButtons, OneDialogAtATimeAndTheNewsMarks) {
    FrontEnd game;
    std::vector<std::string> opened;
    for (const char* id : {"achievements", "PresentDialog", "boost_store", "buy_diamonds_with_coins"}) {
        // Each id gets a dialog whose setup only notes that id, so the test sees which one was set
        // up and how often. The captured pointer is to a string literal, which outlives the
        // callback.
        game.rt.global("dialogs").asTable()->set(id, Table::of({{"class", "MirtDialog"}, {"setup", core::makeFunction("setup", [&opened, id](const core::Values&) -> core::Values {
                                                                                           opened.push_back(std::string(id) + " setup");
                                                                                           return {};
                                                                                       })}}));
    }
    game.player().hasNewPresent = true;
    game.player().setUnlockedLevel({2, 1, 5, 0});
    WorldDialog& map = game.enterMap();
    host::GameNode* presents = game.find("presentButton");
    EXPECT_TRUE(presents->getChild(Str("exclamation"))->visible());
    // Not a store build: the coins take no clicks, the diamonds open the coin exchange, no stars.
    EXPECT_FALSE(game.find("coinWidget")->enabled());
    EXPECT_FALSE(game.find("coinWidget")->getChild(Str("plus"))->visible());
    EXPECT_FALSE(game.find("starWidget")->visible());
    game.click(*presents);
    // One click gives exactly one setup. It also uses up the new-present flag and sets hasDialog,
    // which holds back the other guarded controls until the dialog closes.
    EXPECT_EQ(opened, (std::vector<std::string>{"PresentDialog setup"}));
    EXPECT_FALSE(game.player().hasNewPresent);
    EXPECT_FALSE(presents->getChild(Str("exclamation"))->visible());
    EXPECT_TRUE(map.hasDialog);
    game.click("boosterButton");  // another guarded control waits for the first dialog
    EXPECT_FALSE(game.dialog("boost_store"));
    game.dialog("PresentDialog")->close();
    EXPECT_FALSE(map.hasDialog);
    game.click("diamondWidget");
    EXPECT_TRUE(game.dialog("buy_diamonds_with_coins"));
    game.dialog("buy_diamonds_with_coins")->close();
    // A control whose dialog the game lacks does nothing and keeps the flag clear.
    game.click("DailyChallengeButton");
    // Were the flag set with no dialog to close, nothing here would clear it and the guarded
    // controls would stay blocked.
    EXPECT_FALSE(map.hasDialog);
}

TEST(MapSideButtons, ButtonsWaitForTheirTutorialsLevel) {
    // Only the third number differs: at 1 the shop button is hidden, at 2 it appears, and 9 checks
    // that it stays.
    const std::pair<host::LevelInfo, bool> rows[] = {{{2, 1, 1, 0}, false}, {{2, 1, 2, 0}, true}, {{2, 1, 9, 0}, true}};
    for (const auto& [unlocked, shopShown] : rows) {
        FrontEnd game;
        game.player().setUnlockedLevel(unlocked);
        game.enterMap();
        EXPECT_EQ(game.find("background_left")->getChild(Str("shopButton"))->visible(), shopShown) << unlocked.levelID;
    }
}

TEST(MapUpkeep, CountsTheCurrenciesAndPlaysTheEndlessResetOncePerPeriod) {
    FrontEnd game;
    game.rt.service<host::Profiles>().setClock(std::make_shared<host::ManualClock>());
    game.player().addCoins(12500);
    game.player().resetEndlessSpinTime();
    // The reset gives a full day, 86400 s. Taking off all but 3725 s leaves 1 h 2 min 5 s, the
    // 01:02:05 expected below.
    game.player().reduceEndlessSpinTime(24 * 3600 - 3725);
    game.enterMap();
    game.tick(16);
    EXPECT_EQ(FrontEnd::text(game.find("coinWidget")->getChild(Str("count"))), "12,500");
    auto* map = dynamic_cast<WorldDialog*>(game.dialog("map_world"));
    // The list counts from 1. This pointer is read again after the endless reset, so the button
    // has to survive it.
    const auto* first = map->endlessButtons->get(1).as<host::GameNode>();
    EXPECT_EQ(FrontEnd::text(first->rawget(Str("timer")).as<host::GameNode>()), "01:02:05");
    EXPECT_FALSE(game.player().sawEndlessFeedback);
    // The period ends: the feedback plays once, resets the endless levels and saves.
    game.player().levelStats({2, 1, 10, 1}).completionState = 2;
    // 4000 s is more than the 3725 s left, and the timer must then stop at zero.
    game.player().reduceEndlessSpinTime(4000);
    game.tick(16);
    EXPECT_TRUE(game.player().sawEndlessFeedback);
    EXPECT_FALSE(game.player().findLevelStats({2, 1, 10, 1}));
    EXPECT_EQ(FrontEnd::text(first->rawget(Str("timer")).as<host::GameNode>()), "00:00:00");
}

TEST(MapUpkeep, AProfileChangeReloadsTheMapOrGoesIntoTheIntroduction) {
    FrontEnd game;
    game.player().seenIntroduction = true;
    game.enterMap();
    // The map is already open when the profile changes, and the checks follow a single frame of
    // 400 ms.
    game.rt.service<host::Profiles>().changePlayer(2);
    game.tick(400);
    EXPECT_EQ(game.scene().sceneId(), Str("game"));
    EXPECT_TRUE(game.player().seenIntroduction);
}

}  // namespace
}  // namespace atelier::game
