/*
 * Checks the opening of presents: what is taken, which rewards are granted and how the three cards
 * are turned. The fixture replaces math.Random by a queue of prepared draws and sets a small
 * reward table, so the outcome of each opening is known beforehand. A test gives the player
 * presents, opens the dialog, queues the draws and clicks a present's button. Rewards reach the
 * player at that click; turning the cards afterwards only shows them.
 */
#include <gtest/gtest.h>

#include <deque>

#include "game/meta/PresentDialog.hpp"
#include "host/profile/AchievementManager.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct PresentsTest : ::testing::Test {
    testing::Meta meta;
    std::deque<double> draws;  // what math.Random answers next; any other draw gives its low end

    // The stub must be in place before a present is opened. Draws are handed out strictly in
    // order, whatever they are for, so one too many or too few shifts all that follow. With the
    // queue empty the first argument is returned, the low end of the range.
    PresentsTest() {
        meta.rt.path("math").asTable()->set("Random", Value(core::makeFunction("Random", [this](const core::Values& a) -> core::Values {
            if (!draws.empty()) {
                const double v = draws.front();
                draws.pop_front();
                return {Value(v)};
            }
            return {core::arg(a, 0)};
        })));
        // Chances add up in the listed order: for the small present a roll of 10 falls within 50
        // (coins), 60 within 80 (star), 85 within 90 (gem), and 95 is past them all. The big
        // present gives 40 xp whatever is drawn, so its tests queue nothing.
        meta.rt.setGlobal("presentRewardTable",
                          Value(T({{"smallPresent", T({{"coin", T({{"chance", 50}, {"value", T({{"min", 100}, {"max", 300}})}, {"rewardTag", "coin"}, {"image", "coins"}})},
                                                       {"star", T({{"chance", 30}, {"value", T({{"min", 1}, {"max", 3}})}, {"rewardTag", "star"}, {"image", "star"}})},
                                                       {"gem", T({{"chance", 10}, {"value", T({{"min", 7}, {"max", 7}})}, {"rewardTag", "gem"}, {"image", "gem"}})}})},
                                   {"bigPresent", T({{"xp", T({{"chance", 100}, {"value", T({{"min", 40}, {"max", 40}})}, {"rewardTag", "xp"}, {"image", "xp"}})}})}})));
    }
    // Presents have to be added to the player first, and draws are queued only after this returns,
    // so that opening the dialog cannot use them up.
    PresentDialog& open() { return meta.open<PresentDialog>("PresentDialog", [](host::Dialog& d) { d.call(core::Str("setup")); }); }
    // One card's draws: the roll, the portrait(s), the amount.
    void card(double roll, std::initializer_list<double> portraits, double amount) {
        draws.push_back(roll);
        for (double p : portraits) draws.push_back(p);
        draws.push_back(amount);
    }
    bool revealed(host::GameNode* c) { return c->get(core::Str("revealed")).truthy(); }
};

TEST_F(PresentsTest, AnOpeningTakesAPresentAndGrantsAndSavesThreeRewardsAtOnce) {
    meta.player().addSmallPresent(2);
    PresentDialog& d = open();
    EXPECT_EQ(meta.text(*d.getChild(core::Str("SmallPresent")), "PresentCounter/PresentLabel"), "2");
    card(10, {1}, 150);  // coins
    // A star is paid as 1000 coins, so drawing 2 gives 2000; the card then shows the coin picture
    // and the converted amount, not the 2.
    card(60, {2}, 2);    // a star: 2000 coins
    card(85, {3}, 7);    // an unknown kind: coins, with an assertion
    meta.click(d, "PresentButton");
    EXPECT_EQ(meta.player().getSmallPresent(), 1);
    // The gem's 7 is paid out as coins in spite of the assertion, which makes 2157 in all.
    EXPECT_EQ(meta.player().coins, 150 + 2000 + 7);
    ASSERT_EQ(meta.rt.assertions().size(), 1u);
    EXPECT_EQ(meta.rt.assertions()[0], "no such reward type gem");
    EXPECT_EQ(meta.player().achievementManager().getAchievement(Value("UnpackPresents")).asTable()->get("currentProgress"), Value(1));
    EXPECT_EQ(meta.logged("track"), std::vector<std::string>{"gift_reward_claimed &gift=small"});
    ASSERT_EQ(d.cards().size(), 3u);
    host::GameNode* star = d.cards()[1];
    EXPECT_EQ(meta.text(*star, "Label"), "2000");
    EXPECT_EQ(meta.text(*star, "TopLabel"), "REWARD_SCREEN_COINS_LABEL");
    EXPECT_EQ(meta.image(*star->getChild(core::Str("BackImage")), "Image"), "coins");
    EXPECT_EQ(meta.image(*d.cards()[0], "RewardImage"), "images/gui/RewardsScreen/velissaloading_anxious");
    // Closing before any card is turned loses nothing.
    meta.click(d, "ButtonClose");
    EXPECT_EQ(meta.scene().findDialog(Value("PresentDialog")), nullptr);
    EXPECT_EQ(meta.player().coins, 2157);
}

TEST_F(PresentsTest, ARollPastEveryChanceLeavesACardEmptyAndPortraitsNeverRepeat) {
    meta.player().addSmallPresent(1);
    PresentDialog& d = open();
    card(95, {}, 0);
    // If the 0 stayed in the queue, the second card would take it as its roll and every later draw
    // would be off by one.
    draws.pop_back();  // no amount is drawn for a card without a reward
    card(10, {4}, 100);
    // Portrait 4 is already on the second card, so it is drawn again until 5 comes up. The empty
    // card took no portrait draw and has a fixed picture.
    card(10, {4, 4, 5}, 100);
    meta.click(d, "PresentButton");
    EXPECT_EQ(meta.player().coins, 200);
    // The present is used up even though one of its cards was empty.
    EXPECT_EQ(meta.player().getSmallPresent(), 0);
    EXPECT_EQ(meta.image(*d.cards()[0], "RewardImage"), "images/gui/screen_loading/velissaloading_smile");
    EXPECT_EQ(meta.text(*d.cards()[0], "Label"), "");
    EXPECT_EQ(meta.image(*d.cards()[1], "RewardImage"), "images/gui/RewardsScreen/velissaloading_smirk");
    EXPECT_EQ(meta.image(*d.cards()[2], "RewardImage"), "images/gui/RewardsScreen/velissaloading_stunned");
}

TEST_F(PresentsTest, OneCardTurnedByHandThenRevealTurnsTheOthersAtOnceAnd666MsLater) {
    meta.player().addBigPresent(2);
    PresentDialog& d = open();
    meta.click(d, "BigPresent/PresentButton", 2100);
    // Three cards of 40 xp each, granted before any is turned.
    EXPECT_EQ(meta.player().experienceManager().xp, 120);
    EXPECT_TRUE(d.presentReveal()->enabled());
    // One big present is left, yet its button stays off until all cards are turned.
    EXPECT_FALSE(d.openButton(PresentDialog::kBig)->enabled());
    meta.rt.service<host::Input>().click(*d.cards()[1]);
    meta.tick(16);
    EXPECT_TRUE(revealed(d.cards()[1]));
    meta.click(d, "PresentReveal");
    // Reveal turns the first card still closed at once and skips the one turned by hand; the last
    // has to wait.
    EXPECT_TRUE(revealed(d.cards()[0]));
    EXPECT_FALSE(revealed(d.cards()[2]));
    // 45 ticks of 16 ms make 720 ms, just past the 666 ms delay.
    meta.tick(16, 45);
    EXPECT_TRUE(revealed(d.cards()[2]));
    meta.tick(16, 40);
    // Every card turned: the open button is back while a big present is left, Reveal is gone.
    EXPECT_TRUE(d.openButton(PresentDialog::kBig)->enabled());
    EXPECT_FALSE(d.openButton(PresentDialog::kSmall)->enabled());
    EXPECT_FALSE(d.presentReveal()->enabled());
    // With all cards turned, a mouse press clears them away.
    d.onMouseLeftDown();
    EXPECT_TRUE(d.cards().empty());
}

TEST_F(PresentsTest, WithATutorialCardClicksDoNothing) {
    meta.player().addBigPresent(1);
    PresentDialog& d = open();
    // Set before the present is opened; the click below is the same one that turns a card in the
    // test above.
    d.hasTutorial = true;
    meta.click(d, "BigPresent/PresentButton", 2100);
    meta.rt.service<host::Input>().click(*d.cards()[0]);
    meta.tick(16);
    EXPECT_FALSE(revealed(d.cards()[0]));
}

}  // namespace
}  // namespace atelier::game
