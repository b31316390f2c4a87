/*
 * Drives the shop dialog the way a player does, with clicks and timed ticks, and compares its
 * cards, buttons, labels and log entries with the player's saved state. A fixture holds one game
 * environment per test. A test first sets the unlocked level, the coins and, where needed, its own
 * chapter data, and then opens the shop, because the dialog builds its cards from that state as it
 * opens. Purchases run from the button through the dialog to the upgrade manager, and the card
 * animates meanwhile, so some checks need ticks first. Later tests follow a card into the variant
 * dialogs and put a fake tutorial runner behind the shop.
 */
#include <gtest/gtest.h>

#include "core/valueHelpers.hpp"
#include "game/shop/ShopDialog.hpp"
#include "game/shop/UpgradeCard.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

constexpr int kBuyable = ShopDialog::CARD_STATE_BUYABLE;
constexpr int kLocked = ShopDialog::CARD_STATE_LOCKED;
constexpr int kFull = ShopDialog::CARD_STATE_FULLY_UPGRADED;
constexpr int kAnimated = ShopDialog::CARD_STATE_ANIMATED;

// Both helpers build script tables. Lists count from 1, so in a price list of 301 and 500 the
// entry at 1 is the price of the first level.
TablePtr record(std::initializer_list<std::pair<Value, Value>> entries) { return Table::of(entries); }
TablePtr list(std::initializer_list<Value> items) { return Table::list(items); }

// The test framework constructs a new fixture for each test, so coins, unlocked levels and
// replaced chapter data do not carry over to the next one.
struct ShopTest : ::testing::Test {
    testing::Meta meta;

    // The store tutorial, which takes the shop over at chapter 1 level 2, is behind the player.
    ShopTest() { meta.player().tutorialManager().addSeenTutorial(Value("storeTutorial")); }

    // With no play level given the second call is left out, and the shop opens for browsing. Both
    // calls run inside the setup callback, on the dialog that is being opened.
    ShopDialog& openShop(int chapter, const Value& playLevel = Value()) {
        return meta.open<ShopDialog>("shopDialog", [&](host::Dialog& d) {
            d.call(core::Str("open"), {Value(chapter)});
            if (!playLevel.isNil()) d.call(core::Str("showPlayButton"), {playLevel});
        });
    }
    // Replaces chapter 1's shop data.
    void chapterData(std::initializer_list<std::pair<Value, Value>> upgrades) {
        // The whole chapter entry is swapped, so upgrades not listed are gone. Call this before
        // openShop, as a shop that is already open keeps the cards it has built.
        meta.rt.path("upgradesv2").asTable()->set("chapter1", Table::of(upgrades));
    }
    // Searches the upgrades first and the products second, so one id space covers both: in chapter
    // 1 the ids 1 to 8 are upgrades and 9 to 12 are products. An unknown id gives null, and
    // callers that dereference the result at once rely on the id being present.
    UpgradeCard* card(ShopDialog& shop, int upgradeId) {
        for (bool products : {false, true}) {
            for (UpgradeCard* c : shop.cards(products)) {
                if (c->upgradeId == upgradeId) return c;
            }
        }
        return nullptr;
    }
    // Buy buttons are children of the dialog and not of their card, hence the lookup by an id in
    // the name. A fully upgraded card has none, and the result is then null.
    host::GameNode* buyButton(ShopDialog& shop, int upgradeId) { return shop.getChild(core::Str("buy_button_" + std::to_string(upgradeId))); }
    // A null card counts as having no banner, so a negative check also passes when the card itself
    // is absent.
    bool hasBanner(UpgradeCard* c) { return c && c->getChild(core::Str("recommended")); }
};

TEST_F(ShopTest, ChapterOneAtItsSecondLevelOffersTheFirstUpgradeAndProductAtHalfPrice) {
    meta.setUnlocked(1, 2);
    meta.player().addCoins(2800);
    ShopDialog& shop = openShop(1);
    EXPECT_EQ(shop.levelId, 2);
    EXPECT_EQ(shop.cards(false).size(), 8u);
    EXPECT_EQ(shop.cards(true).size(), 4u);
    UpgradeCard* first = card(shop, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, kBuyable);
    EXPECT_DOUBLE_EQ(first->price, 500);
    EXPECT_EQ(meta.text(*first, "price_label"), "500");
    EXPECT_EQ(meta.text(*first, "header"), "UPGRADES_LABEL_CH1_U1");
    EXPECT_EQ(meta.text(*first, "description"), "UPGRADES_DESC_CH1_U1_L1");
    // The cast is unchecked and relies on the icon being a sprite. At level 0 the path already
    // names level 1 (l1), the level on offer, with the first variant (c1).
    EXPECT_EQ(static_cast<host::Sprite*>(first->iconNode())->image().str(), "images/gui/dialog_store/chapter1/u1_l1_c1");
    EXPECT_DOUBLE_EQ(card(shop, 9)->price, 600);
    ASSERT_NE(buyButton(shop, 1), nullptr);
    ASSERT_NE(buyButton(shop, 9), nullptr);
    // Unlocked from the running level after their day only.
    EXPECT_EQ(shop.cards(false)[1]->state, kLocked);
    EXPECT_EQ(meta.text(*shop.cards(false)[1], "text"), "UPGRADES_LOCKED_TEXT");
    // Upgrades and products are recommended separately, so two banners can show at once, one in
    // each panel.
    EXPECT_TRUE(hasBanner(first));
    EXPECT_TRUE(hasBanner(card(shop, 9)));
    // The label groups thousands with a comma, while the player's coins are a plain number.
    EXPECT_EQ(meta.text(shop, "money_label"), "2,800");
}

TEST_F(ShopTest, APurchaseTakesTheShownPriceSlidesTheBottomAndTracksIt) {
    meta.setUnlocked(1, 2);
    meta.player().addCoins(2800);
    ShopDialog& shop = openShop(1);
    UpgradeCard* first = card(shop, 1);
    // No tick follows the click, so the checks below see the card in the middle of its animation.
    // The coins, the stored level and the labels have to be right already at that point.
    meta.click(shop, "buy_button_1");
    // 2800 coins less the shown 500 leave 2300. The next price, 1000, must not be the one charged.
    EXPECT_EQ(meta.player().coins, 2300);
    // This getter counts chapter and upgrade from 0, so 0, 0 is card 1 of chapter 1. The card ids
    // and setUpgradeLevel count from 1.
    EXPECT_EQ(meta.player().upgradeManager().getUpgradeLevel(0, 0), 1);
    EXPECT_EQ(first->level, 1);
    EXPECT_DOUBLE_EQ(first->price, 1000);
    EXPECT_EQ(first->state, kAnimated);
    EXPECT_EQ(meta.text(shop, "money_label"), "2,300");
    EXPECT_EQ(meta.text(*first, "description"), "UPGRADES_DESC_CH1_U1_L2");
    // The description moves on to level 2, the next one for sale, while the icon stays with level
    // 1, the one now owned.
    EXPECT_EQ(static_cast<host::Sprite*>(first->iconNode())->image().str(), "images/gui/dialog_store/chapter1/u1_l1_c1");
    ASSERT_EQ(meta.logged("track").size(), 1u);
    // The upgradeLevel field is the level reached by the purchase, and the level field is the
    // running level. The recommended field tells how the card stood when it was bought, although
    // its banner is gone by now.
    EXPECT_EQ(meta.logged("track")[0], "shop_item_bought &item=ch1u1&upgradeLevel=1&level=2&recommended=true");
    // The bought card is animating when the banner is recomputed: no other upgrade is buyable.
    EXPECT_FALSE(hasBanner(first));
    // After 500 ms the card is buyable again but its button is still held. Six more steps bring
    // the total to 1100 ms, when the bottom is back at y 0 and the button is released.
    meta.tick(100, 5);
    EXPECT_EQ(first->state, kBuyable);
    host::GameNode* button = buyButton(shop, 1);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->enabled());  // held while the bottom slides back
    meta.tick(100, 6);
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(meta.text(*first, "price_label"), "1,000");
    EXPECT_DOUBLE_EQ(first->bottom()->y(), 0);
}

TEST_F(ShopTest, CardsTheCoinsDoNotReachAreDisabledAndRefused) {
    meta.setUnlocked(1, 2);
    // 550 coins lie between the two prices: enough for card 1 at 500, too few for card 9 at 600.
    meta.player().addCoins(550);
    ShopDialog& shop = openShop(1);
    EXPECT_TRUE(buyButton(shop, 1)->enabled());
    EXPECT_FALSE(buyButton(shop, 9)->enabled());
    // Being disabled also shows in the picture: the button's sprite stands on frame 1.
    EXPECT_EQ(static_cast<host::Sprite*>(buyButton(shop, 9)->getChild(core::Str("buy_sprite")))->frame(), 1);
    meta.click(shop, "buy_button_1");
    // After the purchase every buyable card is judged against the 50 coins left.
    EXPECT_FALSE(buyButton(shop, 9)->enabled());
    UpgradeCard* product = card(shop, 9);
    // Calling the handler directly passes by the button's enabled state, so the purchase has to
    // check the coins again itself. With 50 coins against 600, both level and coins stay as they
    // were.
    shop.onBuyClicked(*product);  // the tutorial's way past a disabled button
    EXPECT_EQ(product->level, 0);
    EXPECT_EQ(meta.player().coins, 50);
}

TEST_F(ShopTest, AHalfPriceIsComparedUnroundedAndTakenRoundedUp) {
    // Half of 301 is 150.5, a price no whole number of coins can meet exactly. The record has no
    // unlockDay, and the upgrade can be bought all the same.
    chapterData({{"upgrade1", record({{"maxLevel", 2}, {"prices", list({301, 500})}, {"recommended", list({1, 2})}})}});
    meta.player().addCoins(150);
    ShopDialog& shop = openShop(1);
    EXPECT_DOUBLE_EQ(card(shop, 1)->price, 150.5);
    EXPECT_FALSE(buyButton(shop, 1)->enabled());
    // 150 is less than 150.5, so the purchase fails. Rounding the price down before comparing
    // would let it through.
    EXPECT_FALSE(meta.player().upgradeManager().buyUpgrade(0, 0, false));
    meta.player().addCoins(1);
    // 151 covers 150.5, and the charge is rounded up to 151, which leaves exactly 0. Rounding down
    // would leave one coin over.
    EXPECT_TRUE(meta.player().upgradeManager().buyUpgrade(0, 0, false));
    EXPECT_EQ(meta.player().coins, 0);
}

TEST_F(ShopTest, ASingleLevelCardHasNoStarsAndIsFullyUpgradedByItsPurchase) {
    // The lower rank is preferred, so card 1 with rank 5 holds the banner until it is bought up,
    // and card 2 with rank 9 takes it over.
    chapterData({{"upgrade1", record({{"maxLevel", 1}, {"prices", list({200})}, {"recommended", list({5})}})},
                 {"upgrade2", record({{"maxLevel", 3}, {"prices", list({200, 400, 600})}, {"recommended", list({9, 9, 9})}})}});
    meta.player().addCoins(1000);
    ShopDialog& shop = openShop(1);
    UpgradeCard* single = card(shop, 1);
    EXPECT_FALSE(single->starsNode()->visible());
    // One child stands for each of the three levels. Buying a level adds one more, which makes the
    // four checked at the end.
    EXPECT_EQ(card(shop, 2)->starsNode()->children().size(), 3u);
    meta.click(shop, "buy_button_1");
    // Eleven steps of 100 ms let the purchase animation finish. Before that the state would still
    // be the animated one and not the final one.
    meta.tick(100, 11);
    EXPECT_EQ(single->state, kFull);
    EXPECT_EQ(buyButton(shop, 1), nullptr);
    // Its banner went to the other buyable card.
    EXPECT_TRUE(hasBanner(card(shop, 2)));
    meta.click(shop, "buy_button_2");
    EXPECT_EQ(card(shop, 2)->starsNode()->children().size(), 4u);
}

TEST_F(ShopTest, TheLowestRankWinsTheBannerTiesGoToTheEarlierDayAndTheCardTakesTheFirstPlace) {
    // The first entry of each rank list belongs to the next level of an unbought card, which gives
    // 30, 20, 20 and 999999. Reading the second entry by mistake would tie them all at 1. Every
    // unlock day is 0, so cards 2 and 3 are level in that too, and card 2 wins by coming first.
    chapterData({{"upgrade1", record({{"unlockDay", 0}, {"maxLevel", 2}, {"prices", list({100, 100})}, {"recommended", list({30, 1})}})},
                 {"upgrade2", record({{"unlockDay", 0}, {"maxLevel", 2}, {"prices", list({100, 100})}, {"recommended", list({20, 1})}})},
                 {"upgrade3", record({{"unlockDay", 0}, {"maxLevel", 2}, {"prices", list({100, 100})}, {"recommended", list({20, 1})}})},
                 {"upgrade4", record({{"unlockDay", 0}, {"maxLevel", 2}, {"prices", list({100, 100})}, {"recommended", list({999999, 1})}})}});
    // No coins were added, so the banner does not depend on whether the player can pay for the
    // card.
    ShopDialog& shop = openShop(1);
    UpgradeCard* chosen = card(shop, 2);
    EXPECT_TRUE(hasBanner(chosen));
    EXPECT_FALSE(hasBanner(card(shop, 3)));
    EXPECT_EQ(shop.recomendedUpgrade.as<UpgradeCard>(), chosen);
    // The chosen card and the first card changed places; the others stand 850 apart.
    EXPECT_DOUBLE_EQ(chosen->x(), 450);
    EXPECT_DOUBLE_EQ(card(shop, 1)->x(), 1300);
    EXPECT_DOUBLE_EQ(card(shop, 3)->x(), 2150);
    EXPECT_DOUBLE_EQ(meta.find(*chosen, "description")->y(), -260);
}

TEST_F(ShopTest, AChapterWhollyUpgradedHasNoRecommendedCard) {
    // This setter takes ids from 1, hence i + 1. The two loops cover upgrades 1 to 8 and products
    // 9 to 12, so no card is left that could be recommended.
    for (int i = 0; i < 8; ++i) meta.player().upgradeManager().setUpgradeLevel(1, i + 1, 3);
    for (int i = 8; i < 12; ++i) meta.player().upgradeManager().setUpgradeLevel(1, i + 1, 3);
    meta.setUnlocked(1, 15);
    ShopDialog& shop = openShop(1);
    for (bool products : {false, true}) {
        for (UpgradeCard* c : shop.cards(products)) {
            EXPECT_EQ(c->state, kFull) << c->upgradeId;
            EXPECT_FALSE(hasBanner(c));
        }
    }
    // With no candidate both references are empty, so code that uses them has to check for null
    // first.
    EXPECT_EQ(shop.recomendedUpgrade.get(), nullptr);
    EXPECT_EQ(shop.recomendedProduct.get(), nullptr);
}

TEST_F(ShopTest, AnUpgradeBoughtByItsRecordShowsTheBoughtBottomAndItsCustomizeButton) {
    meta.setUnlocked(1, 14);
    ShopDialog& shop = openShop(1);
    UpgradeCard* decoration = card(shop, 8);
    ASSERT_NE(decoration, nullptr);
    // Level and bought are separate facts: this card is owned while its level is still 0. A test
    // for level above 0 would miss it.
    EXPECT_EQ(decoration->level, 0);
    EXPECT_TRUE(decoration->bought);
    EXPECT_EQ(static_cast<host::Sprite*>(decoration->bottom()->getChild(core::Str("bottom")))->image().str(),
              "images/gui/dialog_store/card_bottom_bought");
    // The customize node also exists for a product that is not bought, only hidden, so visibility
    // is what tells the two apart.
    ASSERT_NE(shop.getChild(core::Str("customize_8")), nullptr);
    EXPECT_TRUE(shop.getChild(core::Str("customize_8"))->visible());
    EXPECT_FALSE(shop.getChild(core::Str("customize_9"))->visible());  // a product not bought yet
}

TEST_F(ShopTest, TabsSwitchThePanelsAndTheTitle) {
    // The line break is dropped without a space in its place, giving TheStudio, and a single space
    // stands before the label. The text is set before opening because the title is first checked
    // right after that.
    meta.rt.path("texts").asTable()->set("TITLE_CHAPTER_1_2", "The\nStudio ");
    ShopDialog& shop = openShop(1);
    EXPECT_EQ(meta.text(shop, "chapter_name_label"), "TheStudio CHAPTER_LABEL_STORE");
    // The button of the open tab is disabled and the other one is enabled, so a click always leads
    // to the other panel.
    EXPECT_FALSE(meta.find(shop, "button_store")->enabled());
    EXPECT_TRUE(meta.find(shop, "button_products")->enabled());
    meta.click(shop, "button_products");
    EXPECT_TRUE(shop.productsShown());
    EXPECT_FALSE(meta.find(shop, "upgradesPanel")->visible());
    EXPECT_TRUE(meta.find(shop, "productsPanel")->visible());
    EXPECT_EQ(static_cast<host::Sprite*>(meta.find(shop, "button_products")->getChild(core::Str("bg")))->frame(), 1);
    EXPECT_EQ(meta.text(shop, "chapter_name_label"), "TheStudio CHAPTER_LABEL_PRODUCTS");
    meta.click(shop, "button_store");
    EXPECT_FALSE(shop.productsShown());
    EXPECT_EQ(meta.text(shop, "chapter_name_label"), "TheStudio CHAPTER_LABEL_STORE");
}

TEST_F(ShopTest, PlayStandsAtTheRightAndStartsTheLevelWithoutPlayTheBackButtonIsOutOfView) {
    const double w = meta.world.unitWidth();
    ShopDialog& browsing = openShop(1);
    // An x beyond the view's width puts the button off screen without hiding it, whereas the play
    // button is hidden by its visible flag.
    EXPECT_GT(meta.find(browsing, "button_photo")->x(), w);
    EXPECT_FALSE(meta.find(browsing, "button_play")->visible());
    // The first shop is closed, and one tick passes, before the second opens, so the lookups that
    // follow work on one open shop.
    browsing.close();
    meta.tick(16);

    const Value level = host::LevelInfo{2, 1, 4, 0}.toValue();
    ShopDialog& shop = openShop(1, level);
    EXPECT_LT(meta.find(shop, "button_photo")->x(), w / 2);
    EXPECT_GT(meta.find(shop, "button_play")->x(), w / 2);
    meta.click(shop, "button_play");
    // The level is recorded with the click itself. The scene changes later, which is why the next
    // check needs a full second of ticks.
    EXPECT_EQ(host::LevelInfo::read(Value(meta.player().currentLevel())).levelID, 4);
    meta.tick(100, 10);  // the loading transition covers the screen first
    EXPECT_EQ(meta.scene().sceneId().str(), "game");
}

TEST_F(ShopTest, AChapterWithoutDataOpensEmpty) {
    ShopDialog& shop = openShop(6);
    // Setting nil removes the chapter while the first shop is open. That shop keeps its cards, and
    // the one opened next has none but still opens normally.
    meta.rt.path("upgradesv2").asTable()->set("chapter6", Value());
    ShopDialog& empty = openShop(6);
    EXPECT_FALSE(shop.cards(false).empty());
    EXPECT_TRUE(empty.cards(false).empty());
    EXPECT_TRUE(empty.cards(true).empty());
}

}  // namespace
}  // namespace atelier::game

namespace atelier::game {
namespace {

// Adds access to the variant dialogs, whose slots lie in a script table that counts from 1. The
// customize dialog is looked up in the scene by name, and null there means that it is closed.
struct VariantTest : ShopTest {
    host::Dialog* customize() { return meta.scene().findDialog(Value("customizeDialog")); }
    // A missing table, slot or icon gives an empty text, so a wrong index ends in a failed
    // comparison and not in a crash.
    std::string slotIcon(host::Dialog& d, int i) {
        const core::TablePtr slots = d.get(core::Str("typesTable")).asTable();
        auto* slot = slots ? dynamic_cast<host::GameNode*>(slots->get(i).asObject()) : nullptr;
        auto* icon = slot ? dynamic_cast<host::Sprite*>(slot->getChild(core::Str("icon"))) : nullptr;
        return icon ? icon->image().str() : "";
    }
    // Unlike slotIcon this dereferences without checks, so the slot has to exist.
    bool framed(host::Dialog& d, int i) {
        auto* slot = dynamic_cast<host::GameNode*>(d.get(core::Str("typesTable")).asTable()->get(i).asObject());
        return slot->getChild(core::Str("frame"))->visible();
    }
};

TEST_F(VariantTest, ABoughtProductsVariantIsChosenAppliedAndTracked) {
    meta.setUnlocked(1, 2);
    meta.player().addCoins(2800);
    ShopDialog& shop = openShop(1);
    EXPECT_FALSE(shop.getChild(core::Str("customize_9"))->visible());
    meta.click(shop, "button_products");
    meta.click(shop, "buy_button_9");
    // The customize button appears with the purchase itself, before any tick.
    EXPECT_TRUE(shop.getChild(core::Str("customize_9"))->visible());
    meta.click(shop, "customize_9", 400);
    host::Dialog* d = customize();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get(core::Str("typesTable")).asTable()->length(), 3u);
    EXPECT_EQ(slotIcon(*d, 1), "images/gui/dialog_store/chapter1/u9_l1_c1");
    EXPECT_EQ(slotIcon(*d, 3), "images/gui/dialog_store/chapter1/u9_l1_c3");
    EXPECT_TRUE(framed(*d, 1));
    // Calls the slot's own click handler. The frame moves from slot 1 to slot 3, so one choice is
    // marked at a time.
    dynamic_cast<host::GameNode*>(d->get(core::Str("typesTable")).asTable()->get(3).asObject())->call(core::Str("onClick"));
    EXPECT_FALSE(framed(*d, 1));
    EXPECT_TRUE(framed(*d, 3));
    // The purchase has already written a track entry. Clearing the log leaves the customization as
    // the single entry expected below.
    meta.rt.service<host::Log>().clear();
    meta.click(*d, "button_accept", 400);
    // The chosen variant is stored per chapter under the card's id, here 9, as a number counted
    // from 1.
    EXPECT_EQ(meta.player().upgradeManager().getChapterUpgradesType(1)->get(9), Value(3));
    ASSERT_EQ(meta.logged("track").size(), 1u);
    EXPECT_EQ(meta.logged("track")[0], "shop_item_customization &item=ch1u9&prevType=1&type=3");
    // The card in the open shop changes from c1 to c3 without the shop being opened again.
    EXPECT_EQ(static_cast<host::Sprite*>(card(shop, 9)->iconNode())->image().str(), "images/gui/dialog_store/chapter1/u9_l1_c3");
    EXPECT_EQ(customize(), nullptr);
}

TEST_F(VariantTest, AcceptingTheSameVariantChangesNothingAndARecordBoughtUpgradeShowsItsFirstLevel) {
    meta.setUnlocked(1, 14);
    ShopDialog& shop = openShop(1);
    meta.click(shop, "customize_8", 400);
    host::Dialog* d = customize();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get(core::Str("typesTable")).asTable()->length(), 2u);
    // Card 8 is owned at level 0, and its variants use the level 1 pictures (l1), so the level in
    // the path does not fall below 1.
    EXPECT_EQ(slotIcon(*d, 2), "images/gui/dialog_store/chapter1/u8_l1_c2");
    meta.rt.service<host::Log>().clear();
    meta.click(*d, "button_accept", 400);
    EXPECT_TRUE(meta.logged("track").empty());
    // Variant 1 was framed from the start, so accepting it leaves the stored value at 1 and tracks
    // nothing.
    EXPECT_EQ(meta.player().upgradeManager().getChapterUpgradesType(1)->get(8), Value(1));
    EXPECT_EQ(customize(), nullptr);
}

TEST_F(VariantTest, TheFirstDressIsChosenOnlyByAccept) {
    // Set before opening, so the dialog has to frame the stored variant 2 and not simply the first
    // slot.
    meta.player().upgradeManager().setFirstDressType(2);
    host::Dialog& d = meta.open("firstDressCustomizeDialog", [](host::Dialog& dialog) { dialog.call(core::Str("open")); });
    EXPECT_EQ(d.getChild(core::Str("button_close")), nullptr);
    EXPECT_EQ(slotIcon(d, 1), "images/gui/dialog_store/chapter1/d1_c1");
    EXPECT_TRUE(framed(d, 2));
    // Escape is followed by a tick, so that a dialog closing on it would have had time to do so.
    // With no close button either, accepting is the way out.
    meta.rt.service<host::Scenes>().keyDown(host::Scenes::kEscape);
    meta.tick(16);
    EXPECT_TRUE(d.isOpen());
    d.call(core::Str("onFrameClicked"), {Value(3)});
    meta.click(d, "button_accept");
    EXPECT_EQ(meta.player().upgradeManager().getFirstDressType(), 3);
    EXPECT_EQ(meta.scene().findDialog(Value("firstDressCustomizeDialog")), nullptr);
    EXPECT_EQ(meta.logged("shop"), std::vector<std::string>{"firstDress variant 3"});
}

}  // namespace
}  // namespace atelier::game

namespace atelier::game {
namespace {

TEST_F(ShopTest, TheStoreTutorialStartsWhenItsGateAllowsAndItsLoweredRankMovesTheBanner) {
    // Both fake functions write here, which lets the test check their order as well as their
    // arguments.
    std::vector<std::string> calls;
    const core::TablePtr runner = Table::make();
    runner->set("storeTutorial", Value(Table::of({{"tutorialID", "storeTutorial"}})));
    runner->set("canStartTutorial", Value(core::makeFunction("canStartTutorial", [&calls](const core::Values& a) -> core::Values {
                    calls.push_back("can " + core::arg(a, 1).asTable()->get("levelID").describe());
                    return {Value(true)};
                })));
    runner->set("start", Value(core::makeFunction("start", [&calls, this](const core::Values& a) -> core::Values {
                    calls.push_back("start");
                    // As the tutorial does when it starts: the next level of upgrade 1 becomes the best rank.
                    meta.player().upgradeManager().getUpgrade(0, 7).asTable()->get("recommended").asTable()->set(1, 0);
                    EXPECT_NE(dynamic_cast<ShopDialog*>(core::arg(a, 1).asObject()), nullptr);
                    return {};
                })));
    // The runner has to be in place before the shop opens, because the shop asks it while opening.
    // The two recorded calls are there as soon as openShop returns.
    meta.rt.setGlobal("UITutorial", Value(runner));
    meta.setUnlocked(1, 14);
    meta.player().addCoins(5000);
    ShopDialog& shop = openShop(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"can 14", "start"}));
    // The shop sees the lowered rank at its next recommendation.
    meta.click(shop, "buy_button_1");
    // getUpgrade counts from 0, so index 7 in the fake start is card 8. Its first rank was set to
    // 0, lower than the others, and the purchase of card 1 made the shop choose again.
    EXPECT_TRUE(hasBanner(card(shop, 8)));
}

}  // namespace
}  // namespace atelier::game
