/*
 * Drives the purchase dialog and the booster store by clicks on named nodes and checks what
 * becomes of diamonds, stock, labels and pictures. A test first sets diamonds, stock and the
 * furthest level, then opens a dialog, since several checks read what it shows right after
 * opening. A purchase runs from the store slot's button through the purchase dialog and back into
 * the slot's label.
 */
#include <gtest/gtest.h>

#include "game/boosts/Boost.hpp"
#include "game/boosts/BoostRegistry.hpp"
#include "game/meta/BoostStoreDialog.hpp"
#include "game/meta/BuyBoosterDialog.hpp"
#include "host/nodes/Label.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct BoosterTest : ::testing::Test {
    testing::Meta meta;
    Boost& boost(const char* type) { return *meta.rt.service<BoostRegistry>().find(Value(type)); }
    BuyBoosterDialog& purchase(const char* type) {
        Boost& b = boost(type);
        return meta.open<BuyBoosterDialog>("buy_booster", [&b](host::Dialog& d) { d.call(core::Str("setupBooster"), {Value(&b)}); });
    }
    host::GameNode& node(host::GameNode& root, const char* name) { return *meta.find(root, name); }
    // Tells the affordable look from the red one. Both are spelled out over the same six
    // properties, so a half-switched button, say a green icon on a disabled button, matches
    // neither; look and red are then both false and EXPECT_NE fails instead of the mix passing as
    // plain false.
    bool affordableLook(BuyBoosterDialog& d) {
        auto* text = dynamic_cast<host::Label*>(meta.find(d, "buy_button_text"));
        const bool look = node(d, "buy_button").enabled() && node(d, "buy_button_sheen").visible() &&
                          static_cast<host::Sprite&>(node(d, "buy_button_image")).frame() == 0 &&
                          meta.image(d, "buy_button_icon") == "images/gui/common_components/diamond_greenb" && text->get(core::Str("color0")) == Value(16777215) &&
                          text->get(core::Str("color1")) == Value(25088);
        const bool red = !node(d, "buy_button").enabled() && !node(d, "buy_button_sheen").visible() &&
                         static_cast<host::Sprite&>(node(d, "buy_button_image")).frame() == 1 &&
                         meta.image(d, "buy_button_icon") == "images/gui/common_components/diamond_red" && text->get(core::Str("color0")) == Value(16609648) &&
                         text->get(core::Str("color1")) == Value(6554425);
        EXPECT_NE(look, red) << "a look between the two";
        return look;
    }
};

TEST_F(BoosterTest, TheCountRunsFromOneToWhatTheMostStillAllows) {
    meta.player().addDiamonds(1000);
    // 97 in stock leaves room for two up to 99, so the count may go from 1 to 2 and no further;
    // the price then reads 2 * 5 = 10.
    boost("TimeStopBoost").setAmount(97);
    BuyBoosterDialog& d = purchase("TimeStopBoost");
    EXPECT_EQ(d.buyCount, 1);
    EXPECT_FALSE(node(d, "button_minus").enabled());
    meta.click(d, "button_minus");
    EXPECT_EQ(d.buyCount, 1);
    meta.click(d, "button_plus");
    EXPECT_EQ(d.buyCount, 2);
    EXPECT_FALSE(node(d, "button_plus").enabled());
    EXPECT_TRUE(node(d, "button_minus").enabled());
    EXPECT_EQ(meta.text(d, "buy_button_text"), "10");
    EXPECT_EQ(meta.text(d, "booster_label"), "BOOST_NAME_TimeStopBoost");
}

// At 99 the plus button is off, yet one booster stays on sale: 5 diamonds pay for it and the stock
// ends at 100, past the limit that stops the count.
TEST_F(BoosterTest, AFullStockStillSellsOneAndIsNotCapped) {
    meta.player().addDiamonds(5);
    boost("TimeStopBoost").setAmount(99);
    BuyBoosterDialog& d = purchase("TimeStopBoost");
    EXPECT_FALSE(node(d, "button_plus").enabled());
    EXPECT_TRUE(node(d, "button_minus").enabled());
    meta.click(d, "buy_button");
    EXPECT_EQ(boost("TimeStopBoost").getAmount(), 100);
    EXPECT_EQ(meta.player().diamonds, 0);
}

// Two clicks on plus make the count 3, which costs 15 of the 17 diamonds. The 2 left do not pay
// for another one at 5, so after the reset to a count of 1 the look must turn red while the dialog
// stays open.
TEST_F(BoosterTest, APurchaseTakesTheDiamondsAddsTheStockResetsTheCountAndTellsTheOpener) {
    meta.player().addDiamonds(17);
    int told = 0;
    BuyBoosterDialog& d = meta.open<BuyBoosterDialog>("buy_booster", [&](host::Dialog& dialog) {
        dialog.call(core::Str("setupBooster"), {Value(&boost("WalkSpeedBoost"))});
        dialog.rawset("onBuyCallback", Value(core::makeFunction("cb", [&told](const core::Values&) -> core::Values {
                          ++told;
                          return {};
                      })));
    });
    EXPECT_TRUE(affordableLook(d));
    meta.click(d, "button_plus");
    meta.click(d, "button_plus");
    meta.click(d, "buy_button");
    EXPECT_EQ(meta.player().diamonds, 2);
    EXPECT_EQ(meta.player().getBoostAmount(Value("WalkSpeedBoost")), 3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(d.buyCount, 1);
    EXPECT_EQ(d.boosterCount, 3);
    EXPECT_EQ(meta.text(d, "buy_button_text"), "5");
    EXPECT_FALSE(affordableLook(d));
    EXPECT_TRUE(d.isOpen());
}

TEST_F(BoosterTest, TooFewDiamondsShowTheRedLookFromTheStart) {
    meta.player().addDiamonds(4);
    BuyBoosterDialog& d = purchase("WalkSpeedBoost");
    EXPECT_FALSE(affordableLook(d));
    // Called directly, past the disabled button: the method itself must refuse when 4 diamonds
    // face a price of 5.
    d.buyBooster();
    EXPECT_EQ(meta.player().diamonds, 4);
}

struct BoostStoreTest : BoosterTest {
    BoostStoreDialog& store() { return meta.open<BoostStoreDialog>("boost_store"); }
    bool unlocked(BoostStoreDialog& d, int i) { return d.slot(i)->get(core::Str("isUnlocked")).truthy(); }
};

TEST_F(BoostStoreTest, ABoosterIsUnlockedByTheMainLevelsUpToTheFurthest) {
    // Level 4 as the furthest lies past the offer of level 3 and short of that of level 6, so it
    // splits the two slots.
    meta.setUnlocked(1, 4);
    BoostStoreDialog& d = store();
    EXPECT_TRUE(unlocked(d, 1));   // WalkSpeedBoost, from level 3
    EXPECT_FALSE(unlocked(d, 2));  // FastCleanBoost comes with level 6
    EXPECT_EQ(meta.image(*d.slot(2), "boost_icon"), "images/gui/common_components/lock_small");
    EXPECT_FALSE(meta.find(*d.slot(2), "boost_amount_container")->visible());
    EXPECT_FALSE(meta.find(*d.slot(2), "buy_button")->enabled());
    EXPECT_EQ(meta.image(*d.slot(1), "boost_icon"), boost("WalkSpeedBoost").iconPath.str());
    // The first slot is selected: its name and description show.
    EXPECT_EQ(meta.text(d, "boost_description_title"), "BOOST_NAME_WalkSpeedBoost");
    EXPECT_FALSE(d.slot(1)->enabled());
    EXPECT_EQ(meta.image(*d.slot(1), "border"), "images/gui/coin_diamond_store/store_slot_selected");
    // The raised level is checked on a newly opened store, so the first one is closed and a tick
    // passes in between.
    d.close();
    meta.tick(16);
    meta.setUnlocked(1, 6);  // the furthest level counts before it is played
    EXPECT_TRUE(unlocked(store(), 2));
}

TEST_F(BoostStoreTest, ABoosterOfferedOnlyByABonusLevelStaysLocked) {
    // Writes the booster into the bonus entry of season 2, chapter 1, level 4. That level lies
    // well below the unlocked 15, so the distance cannot be what keeps slot 9 locked.
    meta.rt.path("seasonsChapters").asTable()->get(2).asTable()->get(1).asTable()->get(4).asTable()->get("bonus").asTable()->set(
        "levelBoosts", Value(L({T({{"type", "TimeStopBoost"}})})));
    meta.setUnlocked(1, 15);
    BoostStoreDialog& d = store();
    EXPECT_FALSE(unlocked(d, 9));
    EXPECT_TRUE(unlocked(d, 4));
}

TEST_F(BoostStoreTest, TheCountFieldWidensForTwoAndThreeDigitsAndFollowsAPurchase) {
    meta.setUnlocked(1, 15);
    boost("FastCleanBoost").setAmount(12);
    boost("ScoreMultiplierBoost").setAmount(140);
    meta.player().addDiamonds(5);
    BoostStoreDialog& d = store();
    host::GameNode* one = meta.find(*d.slot(1), "boost_amount_container");
    host::GameNode* two = meta.find(*d.slot(2), "boost_amount_container");
    host::GameNode* three = meta.find(*d.slot(3), "boost_amount_container");
    // Slots 1 to 3 hold 0, 12 and 140, and a digit past the first adds 22 to the width. The
    // three-digit field therefore starts 22 further left than the one-digit field, which keeps
    // their centres equal.
    EXPECT_DOUBLE_EQ(two->width() - one->width(), 22);
    EXPECT_DOUBLE_EQ(three->width() - one->width(), 44);
    EXPECT_DOUBLE_EQ(three->x() + three->width() / 2, one->x() + one->width() / 2);
    EXPECT_EQ(meta.text(*d.slot(3), "boost_amount_label"), "140");
    meta.click(*d.slot(1), "buy_button", 400);
    auto* buy = dynamic_cast<BuyBoosterDialog*>(meta.scene().findDialog(Value("buy_booster")));
    ASSERT_NE(buy, nullptr);
    meta.click(*buy, "buy_button");
    // The slot was built before the purchase; its label must go from 0 to 1 in the store that is
    // still open.
    EXPECT_EQ(meta.text(*d.slot(1), "boost_amount_label"), "1");
    EXPECT_TRUE(d.isOpen());
}

}  // namespace
}  // namespace atelier::game
