/*
 * Drives whole levels in the game runtime instead of calling single classes. The first test lets
 * an autoplayer advance a loaded level until it has a result, then checks that result against the
 * run object and the log. The second ticks a level only until its customer group id reaches 2,
 * then gathers think times from the scene tree.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/hud/InGameUIDialog.hpp"
#include "gameTestSupport.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelBuilder.hpp"
#include "host/nodes/Clock.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using host::testing::loggedWith;

// Chapter 2's endless level: its waves make the run, the HUD shows its clock running down, and
// the run goes on from wave to wave, each faster, until the clock runs out before a wave's
// customers are all gone.
TEST(EndlessLevel, ARunPlaysWaveAfterWaveUntilItsClockRunsOut) {
    testing::Game g;
    host::Level& level = host::testing::loadCatalogueLevel(g.engine, host::LevelInfo{2, 2, 10, 1});
    const host::EndlessRun* run = level.endlessRun();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->waveCount(), 16u);
    EXPECT_EQ(level.get(Str("levelDuration")), Value(75000));
    EXPECT_EQ(level.hero()->walkSpeed, 1400);
    EXPECT_FALSE(level.hasNextCustomer());  // nothing comes but the waves
    auto* hud = g.rt.global(Str("guiBar")).as<InGameUIDialog>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->endlessMode);
    auto* clock = hud->clock.as<host::Clock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->get(Str("reversed")).truthy());

    host::AutoPlayer player(g.rt);
    bool clockRan = false;
    // The time cap ends the loop for a run that never closes; the assertion after the loop then
    // fails instead of the test hanging.
    while (!level.result() && g.frame.now() < host::kMaxLevelTimeMs) {
        player.play(100, 100);
        // One matching frame is enough, as the flag latches. Asking for a time above zero keeps a
        // clock still at 0 from matching an elapsed time of 0.
        clockRan = clockRan || (level.isPlaying() && clock->time() > 0 && clock->time() == level.get(Str("elapsedTime")).asNumber());
    }
    ASSERT_TRUE(level.result().has_value());
    const host::LevelResult& r = *level.result();
    EXPECT_TRUE(clockRan);
    EXPECT_GE(r.wavesReached, 2);
    EXPECT_EQ(r.wavesReached, run->wave());
    EXPECT_TRUE(r.diamonds);
    EXPECT_EQ(loggedWith(g.rt, "shift", "wave", "2 at pace 1.14"), 1u);
    EXPECT_EQ(loggedWith(g.rt, "shift", "closed", "the endless clock ran out in wave " + std::to_string(r.wavesReached)), 1u);
    // the endless event counts every customer who left
    EXPECT_TRUE(r.hasEvent);
    // Served and lost customers both pass a step, so the two counts must add up to the steps
    // passed.
    EXPECT_EQ(r.eventStepsPassed, r.customersServed + r.customersLost);
}

TEST(EndlessLevel, TheLevelsFirstCustomerThinksForItsOwnTime) {
    testing::Game g;
    host::Level& level = host::testing::loadContentLevel(
        g.engine, host::LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
        std::filesystem::path(ATELIER_TEST_DATA_DIR) / "level" / "descriptions" / "firstCustomerThinkTime.tbl");
    // An unset group id reads as 0, so the wait goes on until a real id arrives.
    ASSERT_TRUE(host::testing::tickUntil(g.rt, [&] { return level.get(Str("customerGroupId")).asNumber(0) >= 2; }, 5000));
    std::vector<double> thinking;
    host::GameNode& root = level.systemLayer();
    for (host::GameNode* node = &root; node; node = node->getNext(&root)) {
        if (auto* c = dynamic_cast<host::Customer*>(node)) thinking.push_back(c->getThinkTime());
    }
    // The comparison is exact in count and order: two customers in the tree, the one with 1234
    // before the one with 3000.
    EXPECT_EQ(thinking, (std::vector<double>{1234, 3000}));
}

}  // namespace
}  // namespace atelier::game
