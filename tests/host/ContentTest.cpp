/*
 * Exercises Content against a small content folder written to the temp directory: loading
 * configuration at construction, listing and filing level specs, and refusing broken ones. The
 * fixture writes the configuration modules, and its own addLevelSpec function records each folder
 * path and spec in filed, which the tests then read for order and content. Tests write their level
 * folders first, build Content on the fixture's runtime, and then either load the whole catalogue
 * at once or index it and let questions to GameInfo pull specs in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/content/Content.hpp"
#include "host/content/ContentError.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
namespace fs = std::filesystem;
using core::Value;

// A content folder with the configuration modules and a few level folders.
class ContentTest : public ::testing::Test {
protected:
    // The test's name is part of the folder name, so two tests of this fixture do not write into
    // each other's content.
    fs::path dir = fs::temp_directory_path() / ("atelier-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    core::Runtime rt;
    std::vector<std::pair<std::string, Value>> filed;

    // Runs before a Content is built, because its constructor already loads these modules. The
    // removal comes first, so files left by an interrupted run cannot turn up as extra levels.
    void SetUp() override {
        fs::remove_all(dir);
        write("branding/branding.tbl", "onlinePartnerName = \"store\"\n");
        write("secondRoot/branding/branding.tbl", "onlinePartnerName = \"thirdparty\"\n");
        write("script/lark.tbl", "LARK = {}\n");
        // The "or {}" keeps a remoteConfig table that is already there, which is how the "kept"
        // entry set before loading survives in the first test.
        write("remoteConfig.tbl", "remoteConfig = remoteConfig or {}\nremoteConfig.levelspec_scores_ch01_lvl01 = { 1, 2, 3, 4, 5 }\n");
        rt.registry().defineEngineClass<core::Object>("LuaObject");
        rt.defineFunction("addLevelSpec", [this](const core::Values& a) -> core::Values {
            filed.emplace_back(core::arg(a, 0).asString(), core::arg(a, 1));
            return {};
        });
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((dir / file).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before any module is loaded. The folders must exist by then, since ofstream does
        // not create them.
        std::ofstream(dir / file) << text;
    }
};

TEST_F(ContentTest, ConfigurationLoadsAtStartFromTheChosenRoot) {
    rt.setGlobal("remoteConfig", Value(core::Table::of({{"kept", 1}})));
    Content main(rt, {dir, ResourceRoot::Main});
    EXPECT_EQ(rt.global("onlinePartnerName"), Value("store"));
    EXPECT_TRUE(rt.global("LARK").isTable());
    EXPECT_EQ(main.remoteConfig().scoreGoals("levelspec_scores_ch01_lvl01")[4], 5);
    EXPECT_EQ(rt.path("remoteConfig.kept"), Value(1));
    EXPECT_EQ(rt.global("gameInfo").as<GameInfo>(), &main.gameInfo());

    core::Runtime other;
    other.registry().defineEngineClass<core::Object>("LuaObject");
    Content second(other, {dir, ResourceRoot::Second});
    EXPECT_EQ(other.global("onlinePartnerName"), Value("thirdparty"));

    // Without script/lark.tbl construction fails. A fresh runtime is used so that the LARK table
    // loaded earlier cannot stand in for the missing module.
    fs::remove(dir / "script/lark.tbl");
    core::Runtime third;
    third.registry().defineEngineClass<core::Object>("LuaObject");
    EXPECT_THROW(Content(third, {dir, ResourceRoot::Main}), ContentError);
}

TEST_F(ContentTest, LevelSpecModulesAreFiledByTheirFolders) {
    const std::string ch = "chapters/season02/chapter01/";
    // The folders are written out of order, level02 before level01, so the sorted list expected
    // below cannot come from the order of creation.
    write(ch + "level02/level.tbl", "return { marker = 2 }\n");
    write(ch + "level01_bonus01/level.tbl", "return { marker = 11 }\n");
    write(ch + "level01/level.tbl", "return { scores = remoteConfig.levelspec_scores_ch01_lvl01 }\n");
    // The module form that files itself: a function of its folder path.
    write(ch + "level03/level.tbl", "return function (path) return addLevelSpec(path, { marker = 3 }) end\n");
    write(ch + "level04/gameplay.tbl", "levelDesc = {}\n");  // a level folder without a spec
    write(ch + "level5/level.tbl", "return 5\n");            // not a level folder name
    Content content(rt, {dir, ResourceRoot::Main});
    // Four of the six folders count: level04 has no level.tbl, and level5 lacks the two-digit
    // number. A bonus folder sorts right after its main level.
    EXPECT_EQ(content.levelSpecFolders(),
              (std::vector<std::string>{ch + "level01", ch + "level01_bonus01", ch + "level02", ch + "level03"}));
    EXPECT_EQ(content.loadLevelCatalogue(), 4u);
    ASSERT_EQ(filed.size(), 4u);
    EXPECT_EQ(filed[0].first, ch + "level01");
    EXPECT_EQ(filed[0].second.asTable()->get("scores"), rt.path("remoteConfig.levelspec_scores_ch01_lvl01"));
    EXPECT_EQ(filed[1].second.asTable()->get("marker"), Value(11));
    // This module returned a function, which was called with the folder path and filed itself; the
    // entry looks the same as one filed from a returned table.
    EXPECT_EQ(filed[3].first, ch + "level03");
    EXPECT_EQ(filed[3].second.asTable()->get("marker"), Value(3));

    // The same folder loaded fine above, so the error expected here also shows that loadLevelSpec
    // reads the file again.
    write(ch + "level03/level.tbl", "return 5\n");
    try {
        content.loadLevelSpec(ch + "level03");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / ch / "level03/level.tbl").string() + ": a level-spec module must return its spec table, got 5");
    }
    // The spec in level02 is good; with the global function gone there is nothing to file it with,
    // and that is an error too.
    rt.setGlobal("addLevelSpec", Value());
    EXPECT_THROW(content.loadLevelSpec(ch + "level02"), ContentError);
}

// An indexed catalogue reads a spec when its level is first asked about: a broken spec stops
// only what asks for it, and says which file it is.
TEST_F(ContentTest, IndexedSpecsAreFiledWhenTheirLevelIsAskedAbout) {
    const std::string ch = "chapters/season02/chapter01/";
    write(ch + "level01/level.tbl", "return { marker = 1 }\n");
    write(ch + "level01_bonus01/level.tbl", "return { marker = 11 }\n");
    write(ch + "level02/level.tbl", "return 5\n");
    write("chapters/season02/chapter02/level01/level.tbl", "return { marker = 21 }\n");
    write("chapters/season02/chapter02/level02/gameplay.tbl", "levelDesc = {}\n");  // no spec: no level
    write("chapters/season02/chapter02/level03_bonus01/level.tbl", "return { marker = 231 }\n");
    Content content(rt, {dir, ResourceRoot::Main});
    content.indexLevelCatalogue();
    EXPECT_TRUE(filed.empty());
    EXPECT_TRUE(content.gameInfo().hasLevels());

    // The numbers are season, chapter, level and bonus, so {2, 1, 1, 0} is level01 of chapter01.
    // Asking about it files its bonus as well, but not the broken level02 beside it.
    content.gameInfo().isValidLevel({2, 1, 1, 0});
    ASSERT_EQ(filed.size(), 2u) << "the main level and its bonus";
    EXPECT_EQ(filed[0].first, ch + "level01");
    EXPECT_EQ(filed[1].first, ch + "level01_bonus01");
    content.gameInfo().isValidLevel({2, 1, 1, 1});
    content.gameInfo().getLevelNumber(2, 1, 5);
    EXPECT_EQ(filed.size(), 2u) << "filed once, and no chapter before the first";

    try {
        // A total needs every level of the chapter, so this is the first question to reach
        // level02, whose module returns 5.
        content.gameInfo().totalLevelsInChapter(2, 1);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / ch / "level02/level.tbl").string() + ": a level-spec module must return its spec table, got 5");
    }
    // Level 2 of chapter 2 has a folder but no level.tbl, so asking for its spec files nothing and
    // does not throw.
    content.gameInfo().getLevelSpec({2, 2, 2, 0});
    EXPECT_EQ(filed.size(), 2u);
    try {
        // A chapter number far beyond the content makes the call go through the chapters that
        // exist. In chapter 2 it files level01, then stops at a bonus level that has no main
        // level.
        content.gameInfo().getLevelNumber(2, 1000000000, 1);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "chapters/season02/chapter02/level03_bonus01/level.tbl").string() +
                                             ": a bonus level needs its main level, and level03/level.tbl is missing");
    }
    ASSERT_EQ(filed.size(), 3u);
    EXPECT_EQ(filed[2].first, "chapters/season02/chapter02/level01");
}

// A level folder may be a link to a folder of the content; a spec leading outside the content
// folder is refused, named.
TEST_F(ContentTest, LinkedLevelFoldersAreListedAndSpecsLeadingOutsideAreRefused) {
    const std::string ch = "chapters/season02/chapter01/";
    write(ch + "level01/level.tbl", "return { marker = 1 }\n");
    write("shared/level02/level.tbl", "return { marker = 2 }\n");
    write("shared/level03/level.tbl", "return { marker = 3 }\n");
    fs::create_directory_symlink(dir / "shared/level02", dir / ch / "level02");
    // A relative link is resolved from the folder that holds it: three steps up from
    // chapters/season02/chapter01 is the content folder. The link above uses the full path, so
    // both kinds are covered.
    fs::create_directory_symlink("../../../shared/level03", dir / ch / "level03");
    Content content(rt, {dir, ResourceRoot::Main});
    EXPECT_EQ(content.loadLevelCatalogue(), 3u);
    ASSERT_EQ(filed.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(filed[i].first, ch + "level0" + std::to_string(i + 1));
        EXPECT_EQ(filed[i].second.asTable()->get("marker"), Value(i + 1));
    }

    // The outside folder's path begins with the content folder's path, so comparing the two as
    // plain text would wrongly count it as inside.
    const fs::path outside = dir.string() + "-outside";
    fs::create_directories(outside);
    std::ofstream(outside / "level.tbl") << "return { marker = 4 }\n";
    fs::create_directories(dir / ch / "level04");
    // Here the level folder is a real one and only the spec file is a link, unlike the linked
    // folders above.
    fs::create_symlink(outside / "level.tbl", dir / ch / "level04/level.tbl");
    try {
        content.loadLevelCatalogue();
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("level04/level.tbl: leads outside the content folder"), std::string::npos) << e.what();
    }
    // TearDown removes only dir, so this sibling folder has to be removed here.
    fs::remove_all(outside);
}

}  // namespace
}  // namespace atelier::host
