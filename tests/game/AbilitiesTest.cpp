/*
 * Opens the abilities dialog over three small test abilities and checks its rows, a purchase and
 * the finished state of a row. Points and levels are put into the player before the dialog opens,
 * so the rows start out from them. A purchase changes the profile first; the ticks that follow
 * play the counting on the labels, and the buttons are brought up to date when it ends.
 */
#include <gtest/gtest.h>

#include "game/meta/AbilitiesDialog.hpp"
#include "game/meta/AbilityNode.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct AbilitiesTest : ::testing::Test {
    testing::Meta meta;

    AbilitiesTest() {
        // Prices are indexed by the current level, from 0: TRAY costs 3 at level 2 and 2 at level
        // 4. The three rows differ in price so that one balance can reach one of them and not
        // another.
        meta.rt.setGlobal("heroAbilities", Value(L({T({{"id", "SPEED"}, {"prices", L({3, 3, 3, 3, 3})}}), T({{"id", "TRAY"}, {"prices", L({1, 2, 3, 4, 2})}}),
                                                    T({{"id", "CHARM"}, {"prices", L({5, 5, 5, 5, 5})}})})));
    }
    AbilitiesDialog& open() { return meta.open<AbilitiesDialog>("abilities"); }
    AbilityNode* row(AbilitiesDialog& d, const char* id) { return dynamic_cast<AbilityNode*>(d.getChild(core::Str(std::string("ability_") + id))); }
    std::string price(AbilityNode* r) { return r->priceLabel() ? meta.text(*r, "price_label") : "<none>"; }
    // The click goes through the input service and not straight to the handler, so a disabled
    // button counts too. The row must still have its button: it is null at level 5.
    void buy(AbilityNode* r) { meta.rt.service<host::Input>().click(*r->upgradeBtn()); }
};

TEST_F(AbilitiesTest, EachAbilityHasARowWithItsLevelPriceAndWhetherItCanBeBought) {
    meta.player().addSkillPoints(4);
    meta.player().heroAbilityManager().setAbilityLevel("TRAY", 2);
    AbilitiesDialog& d = open();
    ASSERT_EQ(d.rows().size(), 3u);
    EXPECT_EQ(d.rows()[1], row(d, "TRAY"));
    EXPECT_EQ(meta.text(*row(d, "TRAY"), "header"), "ABILITIES_DIALOG_TRAY_HEADER");
    EXPECT_EQ(price(row(d, "TRAY")), "3");
    EXPECT_EQ(row(d, "TRAY")->starsNode()->children().size(), 7u);  // five empty, two filled
    EXPECT_TRUE(row(d, "SPEED")->upgradeBtn()->enabled());
    // With 4 points, SPEED at 3 is within reach and CHARM at 5 is not.
    EXPECT_FALSE(row(d, "CHARM")->upgradeBtn()->enabled());
    EXPECT_EQ(meta.text(d, "skillpoints_label"), "4");
}

TEST_F(AbilitiesTest, APurchaseIsSavedAtOnceThenCountedHeartByHeart) {
    meta.player().addSkillPoints(4);
    AbilitiesDialog& d = open();
    AbilityNode* speed = row(d, "SPEED");
    AbilityNode* tray = row(d, "TRAY");
    buy(speed);
    meta.tick(16);
    EXPECT_EQ(meta.player().skillPoints, 1);
    EXPECT_EQ(meta.player().heroAbilityManager().getAbilityLevel(Value("SPEED")), 1);
    EXPECT_EQ(meta.player().achievementManager().getAchievement(Value("AllVelissaUpgrades")).asTable()->get("currentProgress"), Value(1));
    EXPECT_TRUE(d.animating);
    EXPECT_FALSE(speed->upgradeBtn()->enabled());
    // A second purchase waits for the counting.
    buy(tray);
    // TRAY costs 1 and 1 point is left, so it is the running count that holds this purchase back,
    // not the price.
    meta.tick(16);
    EXPECT_EQ(meta.player().skillPoints, 1);
    std::vector<std::string> counter;
    std::vector<std::string> label;
    // The cap of 200 frames, 3.2 seconds, turns an animation that does not end into a failed check
    // instead of an endless loop.
    for (int t = 0; t < 200 && d.animating; ++t) {
        meta.tick(16);
        const std::string c = meta.text(d, "skillpoints_label");
        // A reading is kept when it differs from the last one, so the lists hold the steps and not
        // how many frames each lasted.
        if (counter.empty() || counter.back() != c) counter.push_back(c);
        const std::string l = price(speed);
        if (label.empty() || label.back() != l) label.push_back(l);
    }
    EXPECT_FALSE(d.animating);
    EXPECT_EQ(counter, (std::vector<std::string>{"4", "3", "2", "1"}));
    // The label counts 3, 2, 1 along with the points, then jumps to the price of the next level,
    // which is 3 again.
    EXPECT_EQ(label, (std::vector<std::string>{"3", "2", "1", "3"}));
    EXPECT_EQ(speed->starsNode()->children().size(), 6u);
    // Only now the rows are judged against the one point left.
    EXPECT_FALSE(speed->upgradeBtn()->enabled());
    EXPECT_TRUE(tray->upgradeBtn()->enabled());
}

TEST_F(AbilitiesTest, TheFifthLevelGivesOneBigPresentAndATrophy) {
    meta.player().addSkillPoints(2);
    // TRAY is one level short of the top, and its fifth price of 2 is just covered by the 2
    // points.
    meta.player().heroAbilityManager().setAbilityLevel("TRAY", 4);
    meta.player().heroAbilityManager().setAbilityLevel("CHARM", 5);
    AbilitiesDialog& d = open();
    AbilityNode* charm = row(d, "CHARM");
    EXPECT_EQ(charm->upgradeBtn(), nullptr);
    EXPECT_NE(charm->getChild(core::Str("trophy")), nullptr);
    EXPECT_EQ(meta.image(*charm, "present"), "images/gui/common_components/present_big_opened");
    AbilityNode* tray = row(d, "TRAY");
    buy(tray);
    meta.tick(100, 30);
    EXPECT_EQ(meta.player().getBigPresent(), 1);
    EXPECT_EQ(tray->level, 5);
    EXPECT_EQ(tray->upgradeBtn(), nullptr);
    EXPECT_EQ(tray->getChild(core::Str("upgrade_button")), nullptr);
    EXPECT_NE(tray->getChild(core::Str("trophy")), nullptr);
    EXPECT_EQ(meta.image(*tray, "present"), "images/gui/common_components/present_big_opened");
}

TEST_F(AbilitiesTest, ALevelThePointsDoNotReachOnlyBursts) {
    meta.player().addSkillPoints(2);
    AbilitiesDialog& d = open();
    // At 2 points against a price of 5 the button is disabled, so the handler is called directly
    // to reach its own check of the balance.
    d.onUpgradeBought(*row(d, "CHARM"));  // as a tutorial passing the click on
    EXPECT_EQ(meta.player().skillPoints, 2);
    EXPECT_FALSE(d.animating);
    EXPECT_EQ(row(d, "CHARM")->level, 0);
}

}  // namespace
}  // namespace atelier::game
