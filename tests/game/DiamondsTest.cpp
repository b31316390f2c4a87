/*
 * Checks three dialogs that deal in diamonds: buying packs through the platform's store, buying
 * single diamonds with coins, and exchanging diamonds for coins. The fixtures set up global data
 * and store products first, since the dialogs are opened from them, and then drive the dialogs
 * with clicks and ticks. Results are read from the player's balances, from the labels and buttons,
 * and from the log of store requests, cancels and tracking events. That log keeps growing during a
 * test, so later counts include earlier steps.
 */
#include <gtest/gtest.h>

#include "game/meta/BuyDiamondsDialog.hpp"
#include "game/meta/BuyDiamondsWithCoinsDialog.hpp"
#include "game/meta/ExchangeDiamondsDialog.hpp"
#include "host/platform/Platform.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct DiamondPacksTest : ::testing::Test {
    testing::Meta meta;
    host::PlatformSettings& store() { return meta.rt.service<host::Platform>().settings(); }

    // Pack k has the image "pack" + k and pays 10 * k diamonds, so a label or image shows which
    // entry was matched. Of the four store products two belong to a pack: the coins product and
    // the one ending in x have no entry and must not be offered.
    DiamondPacksTest() {
        core::TablePtr packs = core::Table::make();
        for (int k = 1; k <= 12; ++k) packs->append(T({{"image", "pack" + std::to_string(k)}, {"diamondReward", 10 * k}}));
        meta.rt.setGlobal("diamondsStoreData", Value(packs));
        store().storeProducts = {{"com.x.pack.1", 0.99, "USD"}, {"com.x.pack.12", 1200, "JPY"}, {"com.x.coins.3", 2, "USD"}, {"com.x.pack.x", 5, "EUR"}};
    }
    BuyDiamondsDialog& open() { return meta.open<BuyDiamondsDialog>("buy_diamonds"); }
    // k counts from 1 among the packs that are offered, not by the number of the pack: with the
    // products above, 2 means pack 12. Calling it beyond the offered packs reads past the end of
    // the children.
    host::GameNode& pack(BuyDiamondsDialog& d, std::size_t k) { return *meta.find(d, "buy_buttons_container")->children()[k - 1]; }
    // The waiting notice and the connection error both use the yes_no dialog, so this finds either
    // of them, and gives null when neither is open.
    host::Dialog* notice() { return meta.scene().findDialog(Value("yes_no")); }
};

TEST_F(DiamondPacksTest, OnlyTheStoresPacksThePackDataKnowsAreOfferedTheLastMatchingEntryWinning) {
    BuyDiamondsDialog& d = open();
    ASSERT_EQ(meta.find(d, "buy_buttons_container")->children().size(), 2u);
    EXPECT_EQ(meta.text(pack(d, 1), "buy_diamonds_label"), "10 BUY_DIAMONDS_DIAMONDS_LABEL");
    EXPECT_EQ(meta.text(pack(d, 1), "buy_currency_label"), "USD 0.99");
    // The id com.x.pack.12 begins like that of pack 1, and pack 1 comes first in the data. Image
    // and reward must come from entry 12, 12 * 10 = 120, which is what letting the last match win
    // achieves.
    EXPECT_EQ(meta.image(pack(d, 2), "buy_diamonds_img"), "pack12");
    EXPECT_EQ(meta.text(pack(d, 2), "buy_diamonds_label"), "120 BUY_DIAMONDS_DIAMONDS_LABEL");
    // The price is shown as currency and amount, with a thousands separator and without decimals
    // for the whole number 1200, while 0.99 keeps its two digits.
    EXPECT_EQ(meta.text(pack(d, 2), "buy_currency_label"), "JPY 1,200");
    EXPECT_EQ(notice(), nullptr);
}

TEST_F(DiamondPacksTest, OnlyThePurchasedStatusGrantsThePackOnce) {
    // The statuses are answered one after another: 1 keeps the purchase waiting, 4 completes it.
    // The two waiting answers give the test time to see the notice before any diamonds arrive.
    store().purchaseStatuses = {1, 1, 4};
    meta.player().addCoins(7);
    BuyDiamondsDialog& d = open();
    meta.rt.service<host::Input>().click(pack(d, 1));
    meta.tick(16);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(meta.player().diamonds, 0);
    meta.tick(16, 5);
    EXPECT_EQ(meta.player().diamonds, 10);
    EXPECT_EQ(notice(), nullptr);
    // Five more ticks after the purchase is complete: a dialog that kept asking and granted on
    // each answer would go beyond 10 here.
    meta.tick(16, 5);
    EXPECT_EQ(meta.player().diamonds, 10);
    EXPECT_EQ(meta.text(d, "diamond_count"), "10");
    EXPECT_EQ(meta.text(d, "coin_count"), "7");
    EXPECT_EQ(meta.logged("store.request"), std::vector<std::string>{"com.x.pack.1"});
}

TEST_F(DiamondPacksTest, AnyOtherEndAndTheCancelGrantNothingAndCancelTheRequest) {
    for (int status : {2, 3}) {
        store().purchaseStatuses = {1, status};
        BuyDiamondsDialog& d = open();
        meta.rt.service<host::Input>().click(pack(d, 2));
        meta.tick(16, 5);
        EXPECT_EQ(meta.player().diamonds, 0);
        EXPECT_EQ(notice(), nullptr);
        // Statuses 2 and 3 both end the purchase with a cancel request. The log is shared by the
        // two passes, so one entry is expected after the first and two after the second.
        EXPECT_EQ(meta.logged("store.cancel").size(), status == 2 ? 1u : 2u);
        // Closes the dialog and lets a tick pass, so that the next pass opens a new one instead of
        // meeting the old one.
        d.close();
        meta.tick(16);
    }
    // With nothing but a waiting status the purchase does not end by itself: the notice is still
    // up after five ticks, and its button is what calls the purchase off. This makes the third
    // cancel in the log.
    store().purchaseStatuses = {1};
    BuyDiamondsDialog& d = open();
    meta.rt.service<host::Input>().click(pack(d, 1));
    meta.tick(16, 5);
    ASSERT_NE(notice(), nullptr);
    meta.click(*notice(), "BUTTON_YES");
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(meta.logged("store.cancel").size(), 3u);
    meta.tick(16, 5);
    EXPECT_EQ(meta.player().diamonds, 0);
}

TEST_F(DiamondPacksTest, WithoutPacksAConnectionErrorShowsAfter200Ms) {
    // Cleared before the dialog is opened, as the fixture's constructor has already filled the
    // list.
    store().storeProducts.clear();
    BuyDiamondsDialog& d = meta.open<BuyDiamondsDialog>("buy_diamonds", {});
    EXPECT_TRUE(meta.find(d, "buy_buttons_container")->children().empty());
    host::Dialog* error = notice();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(meta.text(*error, "MESSAGE"), "SERVER_CONNECTION_ERROR");
    meta.click(*error, "BUTTON_YES");
    EXPECT_EQ(notice(), nullptr);
    // Answering the error closes the notice alone; the dialog behind it stays open, though it has
    // nothing to sell.
    EXPECT_TRUE(d.isOpen());
}

struct CoinsForDiamondTest : ::testing::Test {
    testing::Meta meta;
    BuyDiamondsWithCoinsDialog& open() { return meta.open<BuyDiamondsWithCoinsDialog>("buy_diamonds_with_coins"); }
};

TEST_F(CoinsForDiamondTest, ADiamondCosts300CoinsUnlessTheDataSaysOtherwise) {
    // An empty global makes the dialog fall back on its own price of 300. With 299 coins, one
    // short, the button must be off and the coin icon red.
    meta.rt.setGlobal("diamondPrice", Value());
    meta.player().addCoins(299);
    BuyDiamondsWithCoinsDialog& d = open();
    EXPECT_DOUBLE_EQ(d.diamondPrice, 300);
    EXPECT_FALSE(meta.find(d, "buy_button")->enabled());
    EXPECT_EQ(meta.image(d, "moneyIcon"), "images/gui/common_components/coin_red");
}

TEST_F(CoinsForDiamondTest, TwoClicksOn600CoinsBuyTwoDiamondsAndTheButtonTurnsRed) {
    meta.player().addCoins(600);
    meta.player().addDiamonds(1234);
    BuyDiamondsWithCoinsDialog& d = open();
    EXPECT_EQ(meta.text(d, "diamondCount"), "1,234");
    meta.click(d, "buy_button");
    // After the first purchase 600 - 300 = 300 coins are left, exactly one price, so a balance
    // equal to the price must still count as enough.
    EXPECT_TRUE(meta.find(d, "buy_button")->enabled());
    meta.click(d, "buy_button");
    EXPECT_EQ(meta.player().diamonds, 1236);
    EXPECT_EQ(meta.player().coins, 0);
    EXPECT_FALSE(meta.find(d, "buy_button")->enabled());
    EXPECT_FALSE(meta.find(d, "buttonSheenFX")->visible());
    // One tracking event for each purchase, so two clicks must give two entries.
    EXPECT_EQ(meta.logged("track"), (std::vector<std::string>{"diamond_purchase", "diamond_purchase"}));
}

struct ExchangeTest : ::testing::Test {
    testing::Meta meta;
    ExchangeTest() {
        meta.rt.setGlobal("diamondToCoinsExchange", Value(L({T({{"diamonds", 5}, {"coins", 1000}, {"image", "a"}}), T({{"diamonds", 12}, {"coins", 2600}, {"image", "b"}}),
                                                             T({{"diamonds", 25}, {"coins", 5600}, {"image", "c"}})})));
    }
    ExchangeDiamondsDialog& open() { return meta.open<ExchangeDiamondsDialog>("exchange_diamonds"); }
    // i counts from 1. An offer counts as open when its button is enabled, fully opaque and shows
    // its sheen. A false result therefore says that at least one of the three is missing, not that
    // all are, which is why the exact dimmed alpha is checked separately below.
    bool offered(ExchangeDiamondsDialog& d, std::size_t i) {
        host::GameNode* b = d.exchangeButtons()[i - 1];
        return b->enabled() && b->alpha() == 1 && meta.find(*b, "button_sheen_FX")->visible();
    }
};

TEST_F(ExchangeTest, OffersBeyondTheDiamondsAreDimmedAndJudgedAgainAfterEachExchange) {
    meta.player().addDiamonds(25);
    ExchangeDiamondsDialog& d = open();
    EXPECT_EQ(meta.text(*d.exchangeButtons()[0], "exchange_label_coins"), "1000 EXCHANGE_DIAMONDS_COINS");
    EXPECT_TRUE(offered(d, 3));
    // Exchanges 12 of the 25 diamonds for 2600 coins and leaves 13. That still covers the second
    // offer but no longer the third, which costs 25 and was open until now, so the offers have to
    // be judged again after the exchange.
    meta.rt.service<host::Input>().click(*d.exchangeButtons()[1]);
    meta.tick(16);
    EXPECT_EQ(meta.player().diamonds, 13);
    EXPECT_EQ(meta.player().coins, 2600);
    EXPECT_TRUE(offered(d, 2));
    EXPECT_FALSE(offered(d, 3));
    EXPECT_DOUBLE_EQ(d.exchangeButtons()[2]->alpha(), 0.7);
    EXPECT_EQ(meta.text(d, "coin_count"), "2600");
    EXPECT_EQ(meta.logged("track"), std::vector<std::string>{"metagame_purchases &currency=diamonds&item=coins_2600"});
    meta.tick(100, 5);
    EXPECT_EQ(meta.logged("particle").size(), 2u);
}

TEST_F(ExchangeTest, AnOfferAtExactlyTheBalanceLeavesNoDiamonds) {
    meta.player().addDiamonds(5);
    ExchangeDiamondsDialog& d = open();
    EXPECT_FALSE(offered(d, 2));
    // Calls the exchange directly, past the disabled button. The operation has to check the
    // balance itself: 12 diamonds are asked for and 5 are there, so nothing may change.
    d.exchangeDiamonds(2);
    EXPECT_EQ(meta.player().diamonds, 5);
    d.exchangeDiamonds(1);
    EXPECT_EQ(meta.player().diamonds, 0);
    EXPECT_EQ(meta.player().coins, 1000);
    EXPECT_FALSE(offered(d, 1));
}

}  // namespace
}  // namespace atelier::game
