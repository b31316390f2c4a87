#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "gameTestSupport.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/products/ProductManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using host::testing::loggedWith;

// What the chapter's descriptions, scenes and event sequences name stands in the location, as
// objects of the classes they are used as.
TEST(ChapterThreeLocation, HoldsWhatTheChaptersLevelsScenesAndEventsName) {
    testing::Game g;
    host::Level& level = host::testing::loadCatalogueLevel(g.engine, host::LevelInfo{2, 3, 4, 0});
    EXPECT_EQ(level.locationName().str(), "gameplay_chapter3_flagship");
    const std::map<std::string, std::string> classes = {
        {"entrance", "EntranceStation"}, {"exit", "ExitStation"}, {"counter", "Station"}, {"searchbin", "Station"}, {"register", "Station"},
        {"stationFitting1", "TableStation"}, {"stationFitting3", "TableStation"}, {"stationShoes1", "TableStation"}, {"stationShoes2", "TableStation"},
        {"searchbin_bin", "IngredientButtonGroup"}, {"s5", "IngredientButton"}, {"shoe_stock", "Restocker"}, {"sewingmachine", "SewingMachine"},
        {"d1_pattern", "WorkstationIngredientButton"}, {"d3_pattern", "WorkstationIngredientButton"}, {"c2-5", "IngredientButton"},
        {"camera", "Camera"}, {"helper_cleaner", "HelperCharacter"}, {"event8_ruben", "MirtCharacter"}, {"event1_postman", "MirtCharacter"},
    };
    for (const auto& [name, cls] : classes) {
        const host::GameNode* node = level.getObject(Str(name));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->className().str(), cls) << name;
    }
    for (const char* name : {"ruben", "diane", "noemie", "jamila", "black_overlay", "black_overlay_simple", "white_overlay", "event4_chloe",
                             "challenge2_p1", "challenge2_p2", "event7_ruben", "event9_chloe", "event11_phone", "event16_phone", "event20_phone",
                             "event2_sketchbook", "event14_sketchbook", "event17_sewingmachine_dummy", "sewingmachine_broken",
                             "sewingMachineBrokenSparks", "event17_brokenpattern1", "event17_brokenpattern3", "c1-3", "c1-4", "mouse1"}) {
        EXPECT_NE(level.getObject(Str(name)), nullptr) << name;
    }
    // the sixteen products of the location are on sale
    const host::ProductManager& pm = host::ProductManager::of(g.rt);
    for (const char* product : {"#s1", "#s4", "#s5", "#s7", "#d1", "#d3", "#c1-1#c1-4", "#c1-3#c1-4", "#c2-1#c2-4#c2-5", "#c2-3#c2-4#c2-5"}) {
        EXPECT_TRUE(pm.isValidProduct(Str(product), true)) << product;
    }
    EXPECT_FALSE(pm.isValidProduct(Str("#c2-4"), true));  // a part is no product of its own
}

// The automatic player picks from the search bin once it has opened it, makes the counter's
// sets part by part, and has the shoe shelf restocked and a dress sewn for the shelves run dry.
TEST(ChapterThreeLocation, EverySourceIsPlayed) {
    testing::Game g;
    host::Level& level = host::testing::loadContentLevel(
        g.engine, host::LevelInfo{2, 3, 4, 0}, "chapters/season02/chapter03/level04/level",
        std::filesystem::path(ATELIER_TEST_DATA_DIR) / "level" / "descriptions" / "chapter3EverySource.tbl");
    host::AutoPlayer player(g.rt);
    player.play(100, level.get(Str("levelDuration")).asNumber(0) + 600000);
    ASSERT_TRUE(level.result().has_value());
    EXPECT_EQ(loggedWith(g.rt, "work", "takes", "#s6 from s6"), 1u);
    EXPECT_EQ(loggedWith(g.rt, "customer", "served", "#c2-1#c2-4#c2-5"), 1u);
    EXPECT_EQ(loggedWith(g.rt, "customer", "served", "#c1-2#c1-4"), 1u);
    EXPECT_GT(loggedWith(g.rt, "work", "restocks", "shoe_stock: s1 +2"), 0u);
    EXPECT_GT(loggedWith(g.rt, "work", "makes", "sewingmachine: d2 +2 from d2_pattern"), 0u);
    EXPECT_EQ(loggedWith(g.rt, "tray", "compoundInterrupted", ""), 0u);
    EXPECT_EQ(level.get(Str("customersServed")).asNumber(), 5);
}

// Level 11: Ruben works the shift.
TEST(ChapterThreeLocation, RubenWorksLevelEleven) {
    testing::Game g;
    host::Level& level = host::testing::loadCatalogueLevel(g.engine, host::LevelInfo{2, 3, 11, 0});
    ASSERT_NE(level.hero(), nullptr);
    EXPECT_EQ(level.hero()->name().str(), "event8_ruben");
    EXPECT_TRUE(level.hero()->visible());
}

}  // namespace
}  // namespace atelier::game
