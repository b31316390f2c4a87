/*
 * Checks the configuration an Engine holds once it is built from the real content folder, without
 * running a level. The tests compare branding globals between two resource roots, check the LARK
 * path strings and resolve one level's description module to its file, and read values from the
 * remote configuration. Each test builds its own Engine and reads straight from its runtime, so
 * loading has to be finished when the constructor returns.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "host/content/Content.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Value;

// A value that is no table gives an empty list, so a missing global fails the comparison instead
// of a null table being read.
std::vector<Value> listOf(const Value& v) { return v.isTable() ? v.asTable()->array() : std::vector<Value>{}; }

TEST(ConfigurationTest, BrandingOfEachResourceRoot) {
    struct Expect {
        const char* key;
        Value main, second;
    };
    const Expect table[] = {
        {"SPLASH_FADE_IN_TIME", 500, 500},
        {"SPLASH_DISPLAY_TIME", 500, 500},
        {"SPLASH_FADE_OUT_TIME", 2500, 2500},
        {"onlinePartnerName", "tallowmere", "thirdparty"},
        {"doFacebook", true, false},
        {"doCustomerSupport", true, false},
        {"doVornCrossPromotion", true, Value()},
        {"saveDataAppend", "<studio>/<game name>", "<studio>/<game name>"},
        {"saveDataLocalOnly", true, true},
        {"forceLocale", Value(), Value()},
    };
    Engine main;
    Engine second(1, ContentSettings{ATELIER_CONTENT_DIR, ResourceRoot::Second});
    // Value() in a row means the global must be nil under that root, as doVornCrossPromotion is
    // under the second one.
    for (const Expect& e : table) {
        EXPECT_EQ(main.runtime().global(e.key), e.main) << e.key;
        EXPECT_EQ(second.runtime().global(e.key), e.second) << e.key;
    }
    EXPECT_EQ(listOf(main.runtime().global("splashSequence")), std::vector<Value>{"video/intro"});
    EXPECT_TRUE(second.runtime().global("splashSequence").isNil());
}

TEST(ConfigurationTest, LarkPathsNameContentModules) {
    Engine engine;
    core::Runtime& rt = engine.runtime();
    EXPECT_EQ(listOf(rt.path("LARK.locationNames")),
              (std::vector<Value>{"gameplay_chapter1_sebastian", "gameplay_chapter2_rural", "gameplay_chapter3_indian", "gameplay_chapter4_japanese",
                                  "gameplay_chapter5_beach", "gameplay_chapter6_sebastian"}));
    const std::pair<const char*, const char*> paths[] = {
        {"LARK.valuesFile", "script\\Values"},
        {"LARK.typesFile", "script\\CustomerTypes"},
        {"LARK.layoutPath", "locations\\{0}\\layout"},
        {"LARK.defaultsPath", "locations\\{0}\\gameplay"},
        {"LARK.chapterPath", "chapters\\season02\\chapter{0}\\"},
        {"LARK.levelPath", "\\gameplay"},
    };
    for (const auto& [key, value] : paths) EXPECT_EQ(rt.path(key), Value(value)) << key;
    // A level's description module, as the engine builds its path.
    const std::string description = ModuleLoader::formatPath(rt.path("LARK.chapterPath").asString(), {"01"}) + "level03" + rt.path("LARK.levelPath").asString();
    EXPECT_EQ(engine.content().modules().fileFor(description), std::filesystem::path(ATELIER_CONTENT_DIR) / "chapters/season02/chapter01/level03/gameplay.tbl");
}

TEST(ConfigurationTest, RemoteConfigurationIsLoadedFirst) {
    Engine engine;
    RemoteConfig& remote = engine.content().remoteConfig();
    EXPECT_EQ(remote.scoreGoals("levelspec_scores_ch01_lvl01"), (std::array<double, 5>{300, 420, 510, 620, 780}));
    EXPECT_GT(remote.number("boosts_TimeStop_duration"), 0);
    EXPECT_TRUE(engine.runtime().global("seasonsChapters").isNil()) << "no level spec is loaded with the engine";
}

}  // namespace
}  // namespace atelier::host
