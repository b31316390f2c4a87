/*
 * Tests the daily challenge screen: rolling rewards and tasks, showing them in three boxes, and
 * collecting, refreshing and replacing them. The fixture puts small reward and task tables into
 * the runtime and swaps the random function for one that plays back a scripted list. Tests prepare
 * the player and the draws first and then open the dialog, since opening is what rolls missing
 * rewards and replaces old challenges. Results are read both from the boxes and from the player's
 * stored data.
 */
#include <gtest/gtest.h>

#include <deque>

#include "game/meta/DailyChallengeDialog.hpp"
#include "host/profile/AchievementManager.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

// Holds the scripted draws and the tables that the dialog reads. Draws are used up from the front
// in call order, so a test lists them exactly as the dialog will ask for them.
struct DailyChallengesTest : ::testing::Test {
    testing::Meta meta;
    std::deque<double> draws;  // what math.Random answers next; any other draw gives its low end

    DailyChallengesTest() {
        // The function looks at the list when it is called, not when it is installed, so a test
        // can fill it after the constructor has run. A scripted value is returned as it is,
        // without a check against the requested range.
        meta.rt.path("math").asTable()->set("Random", Value(core::makeFunction("Random", [this](const core::Values& a) -> core::Values {
            if (draws.empty()) return {core::arg(a, 0)};
            const double v = draws.front();
            draws.pop_front();
            return {Value(v)};
        })));
        const auto entry = [](int chance, int lo, int hi, const char* image) {
            return T({{"chance", chance}, {"value", T({{"min", lo}, {"max", hi}})}, {"image", image}});
        };
        // The chances are shares of 100. Easy and hard add up to 90, so a draw above 90 wins
        // nothing there, while medium can't miss.
        meta.rt.setGlobal("dailyChallengeTable", Value(T({{"easy", T({{"coin", entry(50, 100, 200, "coin.png")}, {"star", entry(40, 1, 2, "star.png")}})},
                                                          {"medium", T({{"xp", entry(100, 10, 10, "xp.png")}})},
                                                          {"hard", T({{"coin", entry(60, 100, 100, "coin.png")}, {"diamond", entry(30, 1, 1, "d.png")}})}})));
        // Goals with equal min and max are fixed, so the labels are known beforehand. Hard has two
        // tasks because a refresh needs another one to change to.
        meta.rt.setGlobal("dailyChallengeTasks", Value(T({{"easy", L({T({{"description", "SERVE"}, {"counts", "customersServed"}, {"value", T({{"min", 3}, {"max", 3}})}})})},
                                                          {"medium", L({T({{"description", "WIN"}, {"counts", "levelsWon"}, {"value", T({{"min", 2}, {"max", 2}})}})})},
                                                          {"hard", L({T({{"description", "STARS"}, {"counts", "starsEarned"}, {"value", T({{"min", 4}, {"max", 4}})}}),
                                                                      T({{"description", "SCORE"}, {"counts", "score"}, {"value", T({{"min", 4}, {"max", 4}})}})})}})));
        meta.rt.path("texts").asTable()->set("SERVE", "Serve %s customers");
    }
    DailyChallengeDialog& open() { return meta.open<DailyChallengeDialog>("DailyChallengeDialog", [](host::Dialog& d) { d.call(core::Str("setup")); }); }
    // Boxes are numbered from 1 as on the screen: 1 is easy, 2 medium and 3 hard.
    DailyBox& box(DailyChallengeDialog& d, int i) { return *d.boxes()[static_cast<std::size_t>(i - 1)]; }
    std::string rewards(DailyBox& b) {
        std::string out;
        for (const DailyBox::Reward& r : b.rewards) out += (out.empty() ? "" : ", ") + r.kind + " " + std::to_string(r.amount);
        return out;
    }
    std::string stored(const char* d) { return atelier::testing::shown(Value(meta.player().getDailyChallengeMap(d))); }
};

TEST_F(DailyChallengesTest, ChallengesNotRolledAreRolledOnceTwiceAndFourTimesAndAKindIsNeverTwiceInABox) {
    // easy: a star of 2 (paid as coins); medium: xp twice; hard: coin, miss, coin, diamond.
    draws = {60, 2, 10, 10, 10, 10, 10, 100, 95, 30, 100, 80, 1};
    // Each roll takes one draw for the kind and, if it hits, one for the amount. Easy: 60 is past
    // the coin's 50 but within the star's next 40, then 2. Medium: 10 and 10, twice. Hard: 10 hits
    // coin for 100, 95 misses and takes no amount, 30 hits coin for 100, and 80 hits diamond for
    // 1. The two coin hits are merged into 200.
    DailyChallengeDialog& d = open();
    ASSERT_EQ(d.boxes().size(), 3u);
    EXPECT_EQ(box(d, 1).getChild(core::Str("Label")), box(d, 1).labelNode());
    EXPECT_EQ(box(d, 1).name().str(), "dailyChallenge1");
    // A star is worth 1000 coins, so 2 stars become 2000, and the player's stored map already
    // holds the converted amount.
    EXPECT_EQ(rewards(box(d, 1)), "coin 2000");
    EXPECT_EQ(meta.image(box(d, 1), "Reward/Image"), "images/gui/DailyChallenges/coin_button");
    EXPECT_EQ(stored("easy"), "{ coin1 = 2000 }");
    EXPECT_EQ(rewards(box(d, 2)), "xp 20");
    EXPECT_EQ(meta.text(box(d, 2), "Reward/Value"), "x20");
    EXPECT_DOUBLE_EQ(box(d, 2).rewards[0].node.as<host::GameNode>()->scaleX(), 1.5);
    EXPECT_EQ(rewards(box(d, 3)), "coin 200, diamond 1");
    EXPECT_EQ(meta.text(box(d, 1), "Label"), "Serve 3 customers");
    EXPECT_EQ(meta.text(box(d, 1), "Counter/Label"), "0 / 3");
    EXPECT_FALSE(box(d, 1).collectButton()->visible());
    EXPECT_TRUE(box(d, 1).refreshButton()->visible());
    EXPECT_EQ(meta.text(d, "Counter/Label"), "0 / 20");
}

TEST_F(DailyChallengesTest, StoredRewardsAreShownAgainAndAStoredStarBecomesCoins) {
    meta.player().getDailyChallengeValue("easy");
    // The stored list names each reward by kind and amount. Showing it turns 3 stars into 3000
    // coins and writes that back.
    meta.player().setDailyChallengeMap(Value(L({T({{"Name", "star"}, {"Value", 3}})})), "easy");
    DailyChallengeDialog& d = open();
    EXPECT_EQ(rewards(box(d, 1)), "coin 3000");
    EXPECT_EQ(stored("easy"), "{ coin1 = 3000 }");
}

TEST_F(DailyChallengesTest, ADoneChallengeIsCollectedReplacedAndSaved) {
    meta.player().getDailyChallengeValue("easy");
    // Three customers meet the goal of 3, so the challenge is done before the screen opens.
    meta.player().dailyChallenges().count("customersServed", 3);
    // 10 lies within the coin's 50, and 150 is the amount. The list is then empty, so the
    // challenge that follows the collect is rolled from low ends.
    draws = {10, 150};
    DailyChallengeDialog& d = open();
    DailyBox& easy = box(d, 1);
    EXPECT_TRUE(easy.collectButton()->visible());
    EXPECT_FALSE(easy.refreshButton()->visible());
    meta.click(easy, "Button");
    EXPECT_EQ(meta.player().coins, 150);
    EXPECT_EQ(meta.player().getDailyChallengeDone(), 1);
    EXPECT_EQ(meta.player().achievementManager().getAchievement(Value("CompleteDailyChallenges")).asTable()->get("currentProgress"), Value(1));
    // A new task at once, its collect button hidden while it is not done.
    EXPECT_EQ(meta.player().getDailyChallengeProgress("easy"), 0);
    EXPECT_FALSE(easy.collectButton()->visible());
    EXPECT_EQ(meta.text(easy, "Counter/Label"), "0 / 3");
    // The player's data changes with the click, but the total on the screen is checked only after
    // some ticks.
    meta.tick(50, 5);
    EXPECT_EQ(meta.text(d, "Counter/Label"), "1 / 20");
    EXPECT_DOUBLE_EQ(d.progresCounter, 1.0 / 20);
}

TEST_F(DailyChallengesTest, TheTwentiethCollectGivesABigPresentAndTheBarRunsBackAfterASecond) {
    // Starts one short of the 20 collects that fill the bar, so a single click completes it.
    meta.player().addDailyChallengeDone(19);
    meta.player().getDailyChallengeValue("medium");
    meta.player().dailyChallenges().count("levelsWon", 2);
    DailyChallengeDialog& d = open();
    EXPECT_EQ(meta.text(d, "Counter/Label"), "19 / 20");
    meta.click(box(d, 2), "Button");
    EXPECT_EQ(meta.player().getBigPresent(), 1);
    EXPECT_EQ(meta.text(d, "Counter/Label"), "20 / 20");
    // After 900 ms the full bar must still be there; three more ticks bring the time to 1200 ms,
    // past the second.
    meta.tick(100, 9);
    EXPECT_EQ(meta.text(d, "Counter/Label"), "20 / 20");
    meta.tick(100, 3);
    EXPECT_EQ(meta.text(d, "Counter/Label"), "0 / 20");
}

TEST_F(DailyChallengesTest, ARefreshSwapsTheTaskAndIsHeldBackForItsCoolDown) {
    DailyChallengeDialog& d = open();
    DailyBox& hard = box(d, 3);
    const std::string before = meta.text(hard, "Label");
    meta.click(hard, "Refresh");
    EXPECT_NE(meta.text(hard, "Label"), before);
    EXPECT_FALSE(hard.refreshButton()->visible());
    EXPECT_GT(meta.player().getRemainingResetTime("hard"), 0);
    // The cool-down is stored with the player and not in the dialog, so it must outlast closing
    // and opening. It counts for each difficulty alone: the easy box can still be refreshed.
    d.close();
    meta.tick(16);
    DailyChallengeDialog& again = open();
    EXPECT_FALSE(box(again, 3).refreshButton()->visible());
    EXPECT_TRUE(box(again, 1).refreshButton()->visible());
}

TEST_F(DailyChallengesTest, AChallengeDueForReplacementIsReplacedWhenTheScreenOpens) {
    meta.player().getDailyChallengeValue("easy");
    meta.player().setDailyChallengeMap(Value(L({T({{"Name", "coin"}, {"Value", 120}})})), "easy");
    meta.player().dailyChallenges().count("customersServed", 2);
    // One second more than a day makes the challenge due. Its progress of 2 and its stored 120
    // coins are dropped, and the scripted draws give 170 instead.
    meta.clock->advance(24 * 3600 + 1);
    draws = {10, 170};
    DailyChallengeDialog& d = open();
    EXPECT_EQ(meta.player().getDailyChallengeProgress("easy"), 0);
    EXPECT_EQ(rewards(box(d, 1)), "coin 170");
}

TEST_F(DailyChallengesTest, AStoredKindOutsideTheListFailsTheAssertionAndGrantsNothing) {
    meta.player().getDailyChallengeValue("easy");
    meta.player().setDailyChallengeMap(Value(L({T({{"Name", "gem"}, {"Value", 5}})})), "easy");
    meta.player().dailyChallenges().count("customersServed", 3);
    DailyChallengeDialog& d = open();
    meta.click(box(d, 1), "Button");
    // One entry after both opening and collecting: the unknown kind is reported a single time, and
    // the collect pays no coins.
    ASSERT_EQ(meta.rt.assertions().size(), 1u);
    EXPECT_EQ(meta.rt.assertions()[0], "no such reward type gem");
    EXPECT_EQ(meta.player().coins, 0);
}

}  // namespace
}  // namespace atelier::game
