/*
 * Tests the seven-day reward calendar. Opening the dialog claims the day's reward at once, if one
 * is due, and marks its tile; closing plays no part in the payment. The fixture supplies a week
 * with fixed amounts, and tests move from day to day by closing the dialog, ticking and advancing
 * the clock by 24 hours.
 */
#include <gtest/gtest.h>

#include "game/meta/DailyRewardsDialog.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct DailyRewardsTest : ::testing::Test {
    testing::Meta meta;

    DailyRewardsTest() {
        // Equal low and high ends leave nothing to chance, so totals can be checked exactly.
        const auto day = [](const char* tag, int lo, int hi) {
            return Value(T({{"rewardTag", tag}, {"value", T({{"min", lo}, {"max", hi}})}, {"image", std::string("icon_") + tag}, {"scale", 0.5}}));
        };
        // The position in the list is the day: coins on day 1, diamonds on day 3, the star reward
        // on day 7.
        meta.rt.setGlobal("DailyRewardTable", Value(L({day("coin", 100, 100), day("xp", 50, 50), day("diamond", 2, 2), day("smallPresent", 1, 1),
                                                       day("bigPresent", 1, 1), day("upgrade", 1, 1), day("star", 3, 3)})));
    }
    DailyRewardsDialog& open() { return meta.open<DailyRewardsDialog>("DailyRewardsDialog", [](host::Dialog& d) { d.call(core::Str("setup")); }); }
    // A tile gets its Reward child only when unlocked, so the child's presence is the test; the
    // beam marks today's tile in the same way.
    bool unlocked(host::GameNode* tile) { return tile->getChild(core::Str("Reward")) != nullptr; }
    bool today(host::GameNode* tile) { return tile->getChild(core::Str("beamParent")) != nullptr; }
    // The next day may be claimed.
    void nextDay() { meta.clock->advance(24 * 3600); }
};

TEST_F(DailyRewardsTest, TheFirstClaimUnlocksAndHighlightsDayOneAndIsKeptHoweverTheCalendarCloses) {
    DailyRewardsDialog& d = open();
    // The claim index counts from 1 and the tiles from 0, so day 1 is tile 0. An unlocked tile
    // uses the image ending in "b", a locked one that ending in "a".
    EXPECT_EQ(d.claimIndex, 1);
    ASSERT_EQ(d.tiles().size(), 7u);
    EXPECT_TRUE(unlocked(d.tiles()[0]));
    EXPECT_TRUE(today(d.tiles()[0]));
    EXPECT_EQ(meta.image(*d.tiles()[0], "Image"), "images/gui/DailyRewards/day1b");
    EXPECT_EQ(meta.image(*d.tiles()[0], "Reward/Image"), "icon_coin");
    EXPECT_EQ(meta.text(*d.tiles()[0], "Reward/Counter/Label"), "100");
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(unlocked(d.tiles()[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(meta.find(*d.tiles()[static_cast<std::size_t>(i)], "Label")->visible());
    }
    EXPECT_EQ(meta.image(*d.tiles()[6], "Image"), "images/gui/DailyRewards/day7a");
    meta.click(d, "ButtonClose");
    EXPECT_EQ(meta.scene().findDialog(Value("DailyRewardsDialog")), nullptr);
    EXPECT_EQ(meta.player().coins, 100);
    EXPECT_EQ(meta.player().getIntQuantity(0), 100);
    EXPECT_EQ(meta.logged("track"), std::vector<std::string>{"daily_reward_claimed &day=1"});
    EXPECT_FALSE(meta.player().canBeClaimed());
}

TEST_F(DailyRewardsTest, TheSeventhClaimShowsTheWholeWeekAndTheNextStartsAnother) {
    // Claims days 1 to 6. The tick lets the closed dialog go before the next is opened, and the
    // last nextDay() makes day 7 due.
    for (int day = 1; day <= 6; ++day) {
        open().close();
        meta.tick(16);
        nextDay();
    }
    // The big present comes from day 5 and the skill point from the "upgrade" of day 6.
    EXPECT_EQ(meta.player().getBigPresent(), 1);
    EXPECT_EQ(meta.player().skillPoints, 1);
    DailyRewardsDialog& seventh = open();
    EXPECT_EQ(seventh.claimIndex, 7);
    for (host::GameNode* tile : seventh.tiles()) EXPECT_TRUE(unlocked(tile));
    EXPECT_TRUE(today(seventh.tiles()[6]));
    EXPECT_FALSE(today(seventh.tiles()[0]));
    EXPECT_EQ(meta.player().stars, 3);
    // Earlier days show what they gave.
    EXPECT_EQ(meta.text(*seventh.tiles()[2], "Reward/Counter/Label"), "2");
    seventh.close();
    meta.tick(16);
    nextDay();
    DailyRewardsDialog& week = open();
    EXPECT_EQ(week.claimIndex, 1);
    EXPECT_TRUE(unlocked(week.tiles()[0]));
    EXPECT_FALSE(unlocked(week.tiles()[1]));
    // Day 1 has now been paid twice, 100 coins each time.
    EXPECT_EQ(meta.player().coins, 200);
}

TEST_F(DailyRewardsTest, WithNothingToClaimTheWeekSoFarIsShownAndNothingGranted) {
    open().close();
    meta.tick(16);
    // The clock has not moved, so nothing is due: index 0 stands for no claim, and day 1 stays
    // unlocked but loses its beam.
    DailyRewardsDialog& again = open();
    EXPECT_EQ(again.claimIndex, 0);
    EXPECT_TRUE(unlocked(again.tiles()[0]));
    EXPECT_FALSE(today(again.tiles()[0]));
    EXPECT_EQ(meta.player().coins, 100);
    EXPECT_EQ(meta.logged("track").size(), 1u);
}

TEST_F(DailyRewardsTest, AnUnknownTagFailsTheAssertionAndPaysCoins) {
    // Changes day 1 before the dialog reads the table. The amount of 100 is kept and paid out as
    // coins.
    meta.rt.path("DailyRewardTable").asTable()->get(1).asTable()->set("rewardTag", "gem");
    open();
    ASSERT_EQ(meta.rt.assertions().size(), 1u);
    EXPECT_EQ(meta.rt.assertions()[0], "no such reward type gem");
    EXPECT_EQ(meta.player().coins, 100);
}

}  // namespace
}  // namespace atelier::game
