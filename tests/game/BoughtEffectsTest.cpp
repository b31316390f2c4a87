/*
 * Checks that what the player has bought changes the level description and the objects built from
 * it. Purchases must be set on the player before level() is called, because they take effect while
 * the level loads. The tests then read numbers back from levelDesc, the tray, the hero and the
 * effect log.
 */
#include <gtest/gtest.h>

#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/level/Character.hpp"
#include "host/products/Tray.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Value;

struct BoughtEffectsTest : ::testing::Test {
    testing::Game game;
    host::Player& player() { return game.rt.service<host::Profiles>().active(); }
    host::Level& level(int chapter, int levelId) {
        game.engine.content().loadLevelCatalogue();
        return host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, chapter, levelId, 0});
    }
    double value(const char* key) { return game.rt.path(std::string("levelDesc.values.") + key).asNumber(-1); }
    double points(const char* product) { return game.rt.path(std::string("levelDesc.productSettings.") + product).asTable()->get("points").asNumber(-1); }
};

TEST_F(BoughtEffectsTest, NothingBoughtLeavesTheShiftAsItsDataHaveIt) {
    host::Level& l = level(1, 4);
    EXPECT_DOUBLE_EQ(value("heroWalkSpeed"), 900);
    EXPECT_DOUBLE_EQ(points("#d1"), 40);
    EXPECT_EQ(host::testing::logged(game.rt, "effect", "bought"), 0u);
    EXPECT_EQ(l.getDefaultTray()->maxSize, 3);
}

// The speed is 900 from the data, plus two shoe levels of 100 and 50 from the SPEED ability, so
// 1150 both in levelDesc and on the hero. The chapter 2 upgrade at level 3 must add nothing to a
// level of chapter 1.
TEST_F(BoughtEffectsTest, EveryLevelBoughtOfTheChaptersUpgradesAndOfTheAbilitiesChangesTheShift) {
    player().upgradeManager().setUpgradeLevel(1, 1, 2);   // shoes: +100 a level
    player().upgradeManager().setUpgradeLevel(1, 9, 1);   // the dresses: +5 points
    player().upgradeManager().setUpgradeLevel(2, 1, 3);   // another chapter's: not here
    player().heroAbilityManager().setAbilityLevel("TRAY", 3);  // two more places
    player().heroAbilityManager().setAbilityLevel("SPEED", 1);
    host::Level& l = level(1, 4);
    EXPECT_DOUBLE_EQ(value("heroWalkSpeed"), 900 + 200 + 50);
    EXPECT_DOUBLE_EQ(points("#d1"), 45);
    EXPECT_DOUBLE_EQ(points("#s1"), 35);
    EXPECT_EQ(l.getDefaultTray()->maxSize, 5);
    EXPECT_DOUBLE_EQ(l.hero()->walkSpeed, 1150);
    // The entry for level 2 carries that level's own step of 100, not the running total of 200.
    EXPECT_EQ(host::testing::loggedWith(game.rt, "effect", "bought", "upgrade ch1u1 level 2 heroWalkSpeed plus 100"), 1u);
    EXPECT_EQ(host::testing::logged(game.rt, "effect", "ProductSettingAdd"), 1u);
}

TEST_F(BoughtEffectsTest, AChangeByDifficultyChangesEveryPosition) {
    player().upgradeManager().setUpgradeLevel(1, 2, 1);  // mood drops 5 % slower
    level(1, 4);
    // moodDropTime is a list rather than one number, so the 5 % must reach its first and its tenth
    // entry alike: 14000 becomes 14700 and 7500 becomes 7875.
    const core::TablePtr times = game.rt.path("levelDesc.values.moodDropTime").asTable();
    ASSERT_TRUE(times);
    EXPECT_DOUBLE_EQ(times->get(1).asNumber(), 14000 * 1.05);
    EXPECT_DOUBLE_EQ(times->get(10).asNumber(), 7500 * 1.05);
}

TEST_F(BoughtEffectsTest, BadShopDataNamesTheUpgrade) {
    // The outer list goes by upgrade level, the inner one holds that level's effects; the single
    // effect here names a value the level does not have.
    game.rt.path("upgradesv2.chapter1.upgrade1").asTable()->set("effects", Value(atelier::testing::L({atelier::testing::L({Value(
                                                                                         atelier::testing::T({{"value", "noSuchValue"}, {"add", 1}}))})})));
    player().upgradeManager().setUpgradeLevel(1, 1, 1);
    game.engine.content().loadLevelCatalogue();
    // The inner catch checks the text and then rethrows, so that EXPECT_THROW still sees the
    // exception; a load that does not throw fails the test as well.
    EXPECT_THROW(
        {
            try {
                host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, 1, 4, 0});
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("upgrade ch1u1 level 1: the level has no value 'noSuchValue'"), std::string::npos) << e.what();
                throw;
            }
        },
        std::exception);
}

}  // namespace
}  // namespace atelier::game
