#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "gameTestSupport.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/level/Station.hpp"
#include "host/products/ProductManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;

// Chapter 2's location from the real content, built with the game's classes.
struct ChapterTwo : testing::Game {
    host::Level& catalogue(int level, int bonus = 0) { return host::testing::loadCatalogueLevel(engine, host::LevelInfo{2, 2, level, bonus}); }
    // Plays the shift with the automatic player until it has its result.
    void playOut(host::Level& level) {
        host::AutoPlayer player(rt);
        player.play(100, level.get(Str("levelDuration")).asNumber(0) + 600000);
        ASSERT_TRUE(level.result().has_value());
    }
    std::size_t logged(const std::string& kind, const std::string& name) { return host::testing::logged(rt, kind, name); }
    std::size_t loggedWith(const std::string& kind, const std::string& name, const std::string& part) {
        return host::testing::loggedWith(rt, kind, name, part);
    }
};

// What the chapter's descriptions, scenes and event sequences name stands in the location, as
// objects of the classes they are used as.
TEST(ChapterTwoLocation, HoldsWhatTheChaptersLevelsScenesAndEventsName) {
    ChapterTwo g;
    host::Level& level = g.catalogue(4);
    EXPECT_EQ(level.locationName().str(), "gameplay_chapter2_concept");
    const std::map<std::string, std::string> classes = {
        {"entrance", "EntranceStation"}, {"exit", "ExitStation"}, {"door", "OpenCloseDoor"}, {"door_area", "TriggerObject"},
        {"counter", "Station"}, {"rack", "Station"}, {"register", "Station"}, {"stationFitting1", "TableStation"},
        {"stationFitting2", "TableStation"}, {"stationFitting3", "TableStation"}, {"s1r", "IngredientButton"}, {"s5r", "IngredientButton"},
        {"d1", "IngredientButton"}, {"d2", "IngredientButton"}, {"p1", "WorkstationIngredientButton"},
        {"p2", "WorkstationIngredientButton"}, {"sewingmachine", "SewingMachine"}, {"design_table", "AutoRestocker"},
        {"stock_room", "Restocker"}, {"press", "TimedIngredientButton"}, {"press_timer", "TimerDisk"}, {"sb1", "IngredientButton"},
        {"helper_cleaner", "HelperCharacter"}, {"helper_restocker", "StationaryCharacter"}, {"velissa", "MirtCharacter"},
        {"event12_diane", "MirtCharacter"}, {"mouse1", "Mouse"},
    };
    for (const auto& [name, cls] : classes) {
        const host::GameNode* node = level.getObject(Str(name));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->className().str(), cls) << name;
    }
    for (const char* name : {"diane", "kelly", "nina", "jason", "virginia", "kitty", "jenny", "event2_sketchbook", "event3_sketchbook",
                             "event6_phone", "event11_mannequin", "event11_dress1", "event11_dress5", "event111", "event114",
                             "sewingmachine_broken", "sewingMachineBrokenSparks", "event16_sewingmachine_dummy", "event16_brokenpattern1",
                             "event16_brokenpattern2", "event17_customer1", "event17_customer3", "event19_plumo4", "c1-1", "c1-4"}) {
        EXPECT_NE(level.getObject(Str(name)), nullptr) << name;
    }
    EXPECT_EQ(level.hero()->name().str(), "velissa");

    // the six layout ids the shifts amend are the counter, the rack, the register and the three fitting rooms
    const core::TablePtr desc = g.rt.global(Str("levelDesc")).asTable();
    const core::TablePtr objects = desc->get("objects").asTable();
    const std::map<double, std::string> stations = {{2854503796.0, "counter"},         {1945499767.0, "rack"},
                                                    {1451277695.0, "register"},        {1875627672.0, "stationFitting1"},
                                                    {3904344489.0, "stationFitting2"}, {3904344490.0, "stationFitting3"}};
    for (const auto& [id, name] : stations) {
        const core::TablePtr entry = objects->get(Value(id)).asTable();
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->get("objects").asTable()->get(1).asTable()->get("name"), Value(name)) << id;
        EXPECT_NE(dynamic_cast<host::Station*>(level.getObject(Str(name))), nullptr) << name;
    }

    // every behaviour walks in, visits stations the location has, and walks out
    const core::TablePtr behaviours = desc->get("customerBehaviours").asTable();
    const core::TablePtr all = level.getStations();
    EXPECT_EQ(behaviours->entries().size(), 15u);
    for (const auto& [id, steps] : behaviours->entries()) {
        const core::TablePtr list = steps.asTable();
        ASSERT_NE(list, nullptr) << id.describe();
        EXPECT_EQ(list->get(1).asTable()->get("station"), Value("entrance")) << id.describe();
        EXPECT_EQ(list->get(static_cast<std::int64_t>(list->length())).asTable()->get("station"), Value("exit")) << id.describe();
        for (const Value& step : list->array()) {
            const Value station = step.asTable()->get("station");
            bool found = level.getObject(station.asStr()) != nullptr;
            for (const Value& s : all->array()) found = found || s.asObject()->get(Str("stationType")) == station;
            EXPECT_TRUE(found) << id.describe() << " " << station.describe();
        }
    }

    // what the stations offer is on sale, and the outfit set is made of its four parts
    const host::ProductManager& pm = host::ProductManager::of(g.rt);
    for (const char* product : {"#s1r", "#s2r", "#s3r", "#s4r", "#s5r", "#d1", "#d2", "#sb1", "#sb2", "#s6"}) {
        EXPECT_TRUE(pm.isValidProduct(Str(product), true)) << product;
    }
    EXPECT_TRUE(pm.isCompoundPart(Str("#c1-1")));
    EXPECT_FALSE(pm.isPossible(Str("#c1-1")));  // not in the shop until a story or event brings it
}

// A shift in which every source runs dry is played to the end: the design table refills by
// itself once the player picks the product in its chooser, the stock room when the heroine
// works it, the sewing machine sews dresses onto their shelf, and the press's product is taken
// while it is ready; the revolving door turns for whoever comes in.
TEST(ChapterTwoLocation, EverySourceAndRestockerIsPlayed) {
    ChapterTwo g;
    host::Level& level = host::testing::loadContentLevel(
        g.engine, host::LevelInfo{2, 2, 4, 0}, "chapters/season02/chapter02/level04/level",
        std::filesystem::path(ATELIER_TEST_DATA_DIR) / "level" / "descriptions" / "chapter2EverySource.tbl");
    g.playOut(level);
    EXPECT_GT(g.loggedWith("work", "restocks", "design_table: s1r +1"), 0u);
    EXPECT_GT(g.loggedWith("work", "restocks", "stock_room: s4r +2"), 0u);
    EXPECT_GT(g.loggedWith("work", "makes", "sewingmachine: d1 +2 from p1"), 0u);
    EXPECT_GT(g.loggedWith("work", "takes", "#s6 from press"), 0u);
    EXPECT_GT(g.logged("sound", "sound/gameplay/objects/revolving_door"), 0u);
    EXPECT_EQ(level.get(Str("customersServed")).asNumber(), 6);
}

// Level 12 bonus: a customer who tries on three times sits at a fitting room three times.
TEST(ChapterTwoLocation, ACustomerTriesOnAtThreeFittingRoomsInARow) {
    ChapterTwo g;
    host::Level& level = g.catalogue(12, 1);
    g.playOut(level);
    EXPECT_EQ(g.loggedWith("customer", "sits", "CustomerGroup 3 at stationFitting"), 3u);
    EXPECT_EQ(level.get(Str("customersServed")).asNumber(), 9);
}

// What the shifts set reaches the built level.
TEST(ChapterTwoLocation, TheShiftsValuesReachTheBuiltLevel) {
    {
        ChapterTwo g;
        host::Level& seventeen = g.catalogue(17);
        EXPECT_EQ(seventeen.calcValue(Str("startMood"), Value()), Value(1));
        for (const char* name : {"counter", "rack", "register", "stationFitting1", "stationFitting2", "stationFitting3"}) {
            EXPECT_EQ(seventeen.getObject(Str(name))->get(Str("moodDropSpeed")), Value(0.5)) << name;
        }
        EXPECT_EQ(seventeen.getObject(Str("d1"))->get(Str("moodDropSpeed")), Value());
    }
    {
        ChapterTwo g;
        host::Level& five = g.catalogue(5);
        EXPECT_EQ(five.getObject(Str("stationFitting2"))->get(Str("cleanDuration")), Value(4000));
    }
    {
        ChapterTwo g;
        host::Level& sixteen = g.catalogue(16);
        // Diane works the shift, and is in view to do it
        ASSERT_NE(sixteen.hero(), nullptr);
        EXPECT_EQ(sixteen.hero()->name().str(), "event12_diane");
        EXPECT_TRUE(sixteen.hero()->visible());
    }
}

}  // namespace
}  // namespace atelier::game
