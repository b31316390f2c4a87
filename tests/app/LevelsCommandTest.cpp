/*
 * Runs the levels command on small fixture folders and on the full content folder, and compares
 * its listing and its errors. The fixtures pin exact text, while the full catalogue is checked by
 * line counts and a few line beginnings. Error cases keep two codes apart: 2 for an argument that
 * is no chapter number, 1 for content that cannot be listed or a chapter that is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {

struct LevelsRun {
    int code;
    std::string out, err;
};

// The content folder goes before the command name, and the extra arguments after it.
LevelsRun levels(const std::string& content, std::vector<std::string> args = {}) {
    std::vector<std::string> argv = {"--content", content, "levels"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

// The data folder is a macro set by the build, so the tests do not depend on the directory they
// start in.
std::string fixture(const std::string& name) { return std::string(ATELIER_TEST_DATA_DIR) + "/levels/" + name; }

TEST(LevelsCommandTest, PrintsALinePerLevel) {
    const LevelsRun r = levels(fixture("good"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "1.1    regular    scenes: scene_01 location_tier3, scene_02 gameplay_chapter1_design [gameplay]; boosters: empty list; "
              "reward: 2800 coins; scores: 10 20 30 40 50\n"
              "1.2    tailor     scenes: scene_01 gameplay_chapter1_design [gameplay]; boosters: none; reward: 1000 coins, 3 FastCleanBoost; "
              "scores: 11 21 31 41 51\n"
              "1.2b   challenge  scenes: scene_01 gameplay_chapter1_design [gameplay]; boosters: WalkSpeedBoost, FastCleanBoost; reward: none; "
              "scores: 12 22 32 42 52\n"
              "2.1    reward     scenes: scene_01 gameplay_chapter2_concept [gameplay], scene_02 gameplay_chapter4_home_workspace (chapter 4); "
              "boosters: TraySizeBoost; reward: empty entry; scores: 13 23 33 43 53\n");
    // The argument picks a chapter, not a level: 2 leaves only the line of 2.1, so the output has
    // a single newline.
    const LevelsRun one = levels(fixture("good"), {"2"});
    EXPECT_EQ(one.code, 0);
    EXPECT_EQ(one.out.rfind("2.1 ", 0), 0u);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 1);
}

TEST(LevelsCommandTest, TheWholeCatalogueAndOneChapter) {
    const LevelsRun all = levels(ATELIER_CONTENT_DIR);
    EXPECT_EQ(all.code, 0) << all.err;
    // Levels are counted by their newlines. This total and the 43 below describe the content
    // folder itself, so adding or removing a level there means changing them.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 265);
    const LevelsRun third = levels(ATELIER_CONTENT_DIR, {"3"});
    EXPECT_EQ(std::count(third.out.begin(), third.out.end(), '\n'), 43);
    EXPECT_EQ(third.out.rfind("3.1 ", 0), 0u);
    // The newline in front ties the match to the start of a line, and the two spaces are padding:
    // the level id fills a column of seven characters.
    EXPECT_NE(third.out.find("\n3.10b  endless "), std::string::npos);
}

TEST(LevelsCommandTest, BadContentIsReportedWithItsFile) {
    // The broken level file has the same place in the first four fixtures, so a message is the
    // fixture folder, this path and the complaint. The last two cases spell out their own, since
    // one has no folder at all and the other fails on a bonus level.
    const std::string spec = "/chapters/season02/chapter01/level01/level.tbl";
    const std::pair<std::string, std::string> cases[] = {
        {"syntax", fixture("syntax") + spec + ":4:2: '}' expected"},
        {"wrongType", fixture("wrongType") + spec + ": levelBoosts: expected a list of up to 4 boosters, got \"WalkSpeedBoost\""},
        {"missingKey", fixture("missingKey") + spec + ": scores: missing; remoteConfig has no key \"levelspec_scores_ch01_lvl01\""},
        {"outside", fixture("outside") + spec + ": leads outside the content folder"},
        {"noSuchFolder", "content folder \"" + fixture("noSuchFolder") + "\" is not a folder"},
        {"bonusWithoutMain", fixture("bonusWithoutMain") + "/chapters/season02/chapter01/level02_bonus01/level.tbl: a bonus level needs its main level, and level02/level.tbl is missing"},
    };
    for (const auto& [name, message] : cases) {
        const LevelsRun r = levels(fixture(name));
        EXPECT_EQ(r.code, 1) << name;
        // Nothing may be printed before the error, not even lines for levels that could be read.
        EXPECT_EQ(r.out, "") << name;
        // Only the start of the message is compared, so further detail may follow it.
        EXPECT_EQ(r.err.rfind("atelier: " + message, 0), 0u) << r.err;
    }
}

TEST(LevelsCommandTest, BadArguments) {
    // Covers text, zero, a negative number, a fraction and a number too large to be accepted; all
    // must get the same message with the argument quoted.
    for (const std::string a : {"x", "0", "-1", "1.5", "99999"}) {
        const LevelsRun r = levels(fixture("good"), {a});
        EXPECT_EQ(r.code, 2) << a;
        EXPECT_NE(r.err.find("CHAPTER must be a chapter number, got '" + a + "'"), std::string::npos) << r.err;
    }
    EXPECT_EQ(levels(fixture("good"), {"1", "2"}).code, 2);
    // 3 is a proper chapter number that this fixture lacks, so the usage is right and the code is
    // 1.
    const LevelsRun absent = levels(fixture("good"), {"3"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.err, "atelier: no chapter 3 in the catalogue of " + fixture("good") + "\n");
}

}  // namespace
}  // namespace atelier::app
