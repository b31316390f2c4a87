#include <gtest/gtest.h>

#include "frontEndSupport.hpp"
#include "game/map/HeroButton.hpp"
#include "game/map/ShopMapButton.hpp"
#include "game/objects/ProgressBar.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/UpgradeManager.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::FrontEnd;

// A heroine of four levels: 100 experience to level 2, 200 to level 3, 300 to level 4.
struct Heroine : FrontEnd {
    host::ExperienceManager& xp = player().experienceManager();
    Heroine() { rt.setGlobal("experiencePerLevel", Value(core::Table::list({0, 100, 200, 300}))); }
    HeroButton& button() { return dynamic_cast<HeroButton&>(stage.addChild(rt.path("blueprints.heroButton"))); }
    static double bar(HeroButton& b) { return dynamic_cast<ProgressBar*>(b.getChild(Str("progressBar")))->progress(); }
};

TEST(HeroButton, AFillCrossingALevelRaisesItAndStopsAtTheExperienceHeld) {
    Heroine h;
    h.xp.level = 1;
    h.xp.prevXp = 50;
    h.xp.xp = 250;
    HeroButton& b = h.button();
    EXPECT_EQ(FrontEnd::text(b.getChild(Str("exp_label"))), "50 / 100");
    EXPECT_DOUBLE_EQ(Heroine::bar(b), 0.5);
    ASSERT_TRUE(b.canStartXpAnimation());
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
