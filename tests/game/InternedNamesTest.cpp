#include <gtest/gtest.h>

#include "core/Str.hpp"
#include "gameTestSupport.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/level/Level.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

// Names are interned where code is registered and data is loaded. Once a shift runs, texts are
// made only for what happens (a customer's name, the first image of an animation), never for
// each frame: 30 s of level 1.4 at 10 frames a second looks up fewer texts than it has frames.
TEST(InternedNames, AShiftLooksUpNoTextEveryFrame) {
    testing::Game game;
    host::Level& level = host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, 1, 4, 0});
    host::AutoPlayer player(game.rt);
    player.play(100, 1000);
    const core::InternStats before = core::internStats();
    const double frames = player.play(100, 30000) / 100;
    const core::InternStats after = core::internStats();
    ASSERT_FALSE(level.result());
    EXPECT_LT(static_cast<double>(after.lookups - before.lookups), frames / 2);
}

}  // namespace
}  // namespace atelier::game
