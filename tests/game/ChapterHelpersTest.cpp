/*
 * Checks how level paths are turned into numbers and how level specs are filed in the global
 * seasonsChapters or refused. Filing reads season, chapter, level and bonus from the path, checks
 * the spec, and puts it under "normal" or "bonus" of the level's entry. The tests start from one
 * valid spec and change single parts of it, so a refusal can be traced to that part. A refusal
 * comes as a ContentError from addLevelSpec, or as plain text from levelSpecProblem, where an
 * empty text means the spec is accepted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level/ChapterHelpers.hpp"
#include "host/content/ContentError.hpp"
#include "testValues.hpp"

namespace atelier::game {
namespace {
using core::Table;
using core::TablePtr;
using core::Value;

TEST(ChapterHelpersTest, ReadsTheNumbersOfALevelPath) {
    // A number that cannot be read comes back as 0 rather than as an error.
    struct Case {
        const char* path;
        int season, chapter, level, bonus;
    };
    // Digits directly followed by an underscore differ by their number: "level10_bonus01" gives
    // 10, but "level3_x" gives 0, while a lone digit at the end, as in "level4", is read. In
    // "level07/chapter04" the level stands before the chapter, where the search for it no longer
    // looks, so it stays 0.
    const Case cases[] = {
        {"chapters/season02/chapter01/level01", 2, 1, 1, 0},
        {"chapters/season02/chapter03/level10_bonus01", 2, 3, 10, 1},
        {"chapters/season02/chapter03/level02_bonus01", 2, 3, 2, 1},
        // "chapters" is passed over: the search for "chapter" starts after the season number.
        {"chapters/season02/chapter05", 2, 5, 0, 0},
        {"chapters/season02/chapter01/level3_x", 2, 1, 0, 0},
        // A word not found sends the next search back to the start.
        {"level07/chapter04", 0, 4, 0, 0},
        {"chapters/season02/chapter06/level4", 2, 6, 4, 0},
        {"", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const host::LevelInfo p = readLevelPath(c.path);
        EXPECT_EQ(p.seasonID, c.season) << c.path;
        EXPECT_EQ(p.chapterID, c.chapter) << c.path;
        EXPECT_EQ(p.levelID, c.level) << c.path;
        EXPECT_EQ(p.bonusID, c.bonus) << c.path;
    }
}

// Names the scenes by position, scene_01 to scene_09 and then scene_10, because a spec whose scene
// names do not follow their places is refused.
TablePtr scenesOf(std::initializer_list<const char*> locations) {
    TablePtr list = Table::make();
    int i = 0;
    for (const char* loc : locations) {
        ++i;
        const std::string name = (i < 10 ? "scene_0" : "scene_") + std::to_string(i);
        list->append(Table::of({{"name", name}, {"location", loc}}));
    }
    return list;
}

// Builds new tables on each call, so a test may alter the result without touching another test's
// spec. It has no kind flag, which makes it valid for a main level but not for a bonus level.
TablePtr validSpec() {
    return Table::of({
        {"scores", Table::list({100, 200, 300, 400, 500})},
        {"gameplayScene", "scene_02"},
        {"scenes", scenesOf({"location_tier3", "gameplay_chapter1_design"})},
        {"levelBoosts", Table::list({Table::of({{"type", "WalkSpeedBoost"}}), Table::of({{"type", "FastCleanBoost"}})})},
        {"rewards", Table::list({Table::of({{"coins", 500}, {"boosters", Table::of({{"TraySizeBoost", 3}})}})})},
    });
}

class FilingTest : public ::testing::Test {
protected:
    core::Runtime rt;
    // Follows season, chapter and level down to the entry that main and bonus level share; the
    // path to it must have been filed before.
    TablePtr entry(int season, int chapter, int level) {
        const TablePtr r = rt.global("seasonsChapters").asTable();
        return r->get(season).asTable()->get(chapter).asTable()->get(level).asTable();
    }
};

TEST_F(FilingTest, FilesMainBonusAndEndlessSpecs) {
    // The table is put in place beforehand to show that filing adds to an existing seasonsChapters
    // instead of replacing it.
    const TablePtr kept = Table::make();
    rt.setGlobal("seasonsChapters", Value(kept));
    const TablePtr main = validSpec();
    addLevelSpec(rt, "chapters/season02/chapter01/level01", Value(main), "f");
    EXPECT_EQ(rt.global("seasonsChapters").asTable(), kept);
    EXPECT_EQ(entry(2, 1, 1)->get("normal"), Value(main));
    EXPECT_TRUE(entry(2, 1, 1)->get("bonus").isNil());

    TablePtr challenge = validSpec();
    // Bonus levels need a challenge flag; without it this path would be refused.
    challenge->set("challenge", true);
    addLevelSpec(rt, "chapters/season02/chapter03/level02_bonus01", Value(challenge), "f");
    EXPECT_EQ(entry(2, 3, 2)->get("bonus"), Value(challenge));
    EXPECT_TRUE(entry(2, 3, 2)->get("endless").isNil());

    TablePtr endless = validSpec();
    endless->set("endless", true);
    // A kind flag set to false does not count as a second kind, so it may stand beside endless.
    // This spec also shows that an endless level may do without gameplayScene and levelBoosts.
    endless->set("challenge", false);
    endless->set("gameplayScene", Value());
    endless->set("levelBoosts", Value());
    addLevelSpec(rt, "chapters/season02/chapter03/level10_bonus01", Value(endless), "f");
    EXPECT_EQ(entry(2, 3, 10)->get("endless"), Value(true));
    EXPECT_EQ(entry(2, 3, 10)->get("bonus"), Value(endless));

    // A later call for the same path replaces the level spec; the entry is shared with the bonus.
    const TablePtr again = validSpec();
    // Here the main level arrives after its bonus level, the reverse of the usual reading order;
    // the new "normal" must leave the "bonus" already in the entry alone.
    addLevelSpec(rt, "chapters/season02/chapter03/level10", Value(again), "f");
    EXPECT_EQ(entry(2, 3, 10)->get("normal"), Value(again));
    EXPECT_EQ(entry(2, 3, 10)->get("bonus"), Value(endless));
}

TEST_F(FilingTest, MalformedSpecsAreRefusedNamingFileAndKey) {
    // Five numbers, but descending, so that a spec taking them from here is refused with the key
    // named in the message.
    auto remote = Table::of({{"levelspec_scores_ch01_lvl01", Table::list({5, 4, 3, 2, 1})}});
    rt.setGlobal("remoteConfig", Value(remote));
    // A case is a path, one change to a valid spec, and the start of the message expected for it.
    struct Case {
        const char* path;
        std::function<void(const TablePtr&)> change;
        std::string message;
    };
    const char* main = "chapters/season02/chapter01/level01";
    const char* bonus = "chapters/season02/chapter01/level02_bonus01";
    // For level 3 the message must also say that remoteConfig has no such key, since goals are
    // normally taken from there. The bonus case changes nothing: the valid spec is wrong under a
    // bonus path simply because it has no challenge flag.
    const std::vector<Case> cases = {
        {main, [](auto& s) { s->set("scores", Value()); }, "scores: missing"},
        {"chapters/season02/chapter01/level03", [](auto& s) { s->set("scores", Value()); },
         "scores: missing; remoteConfig has no key \"levelspec_scores_ch01_lvl03\""},
        {main, [&](auto& s) { s->set("scores", remote->get("levelspec_scores_ch01_lvl01")); },
         "scores (remoteConfig key \"levelspec_scores_ch01_lvl01\"): expected a list of five ascending numbers, got { 5, 4, 3, 2, 1 }"},
        {main, [](auto& s) { s->set("scores", Table::list({1, 2, 3, 4})); }, "scores: expected a list of five ascending numbers"},
        {main, [](auto& s) { s->set("scores", Table::list({1, 2, "3", 4, 5})); }, "scores: expected a list"},
        {main, [](auto& s) { s->set("scores", "high"); }, "scores: expected a list of five ascending numbers, got \"high\""},
        {main, [](auto& s) { s->set("gameplayScene", "scene_05"); }, "gameplayScene: \"scene_05\" names no entry of scenes"},
        {main, [](auto& s) { s->set("gameplayScene", Value()); }, "gameplayScene: missing"},
        {main, [](auto& s) { s->set("scenes", Table::make()); }, "scenes: expected a list of 1 to 7 scenes"},
        {main, [](auto& s) { s->set("scenes", scenesOf({"a", "b", "c", "d", "e", "f", "g", "h"})); }, "scenes: expected a list of 1 to 7"},
        {main, [](auto& s) { s->get("scenes").asTable()->get(2).asTable()->set("name", "scene_07"); },
         "scenes[2].name: expected \"scene_02\", got \"scene_07\""},
        {main, [](auto& s) { s->get("scenes").asTable()->get(1).asTable()->set("location", 4); }, "scenes[1].location: expected a location name"},
        {main, [](auto& s) { s->get("scenes").asTable()->get(1).asTable()->set("chapterID", 2.5); }, "scenes[1].chapterID: expected a chapter number"},
        {main, [](auto& s) { s->set("tailor", true), s->set("reward", true); }, "more than one kind flag: tailor, reward"},
        {main, [](auto& s) { s->set("tailor", "yes"); }, "tailor: expected true or false, got \"yes\""},
        {main, [](auto& s) { s->set("challenge", true); }, "challenge: only a bonus level can be of this kind"},
        {bonus, [](auto&) {}, "challenge: missing on a bonus level"},
        {bonus, [](auto& s) { s->set("challenge", true), s->set("endless", true); }, "more than one kind flag: endless, challenge"},
        {main, [](auto& s) { s->get("levelBoosts").asTable()->get(2).asTable()->set("type", "JetpackBoost"); },
         "levelBoosts[2].type: unknown booster type \"JetpackBoost\""},
        {main, [](auto& s) { s->get("levelBoosts").asTable()->get(2).asTable()->set("type", "WalkSpeedBoost"); },
         "levelBoosts[2].type: \"WalkSpeedBoost\" is offered twice"},
        {main, [](auto& s) { s->get("levelBoosts").asTable()->get(1).asTable()->set("duration", "long"); },
         "levelBoosts[1].duration: expected a number"},
        {main,
         [](auto& s) {
             // Three more types on top of the two in the valid spec make five, one over the limit
             // of four. They are distinct known types, so neither the duplicate check nor the type
             // check can be what refuses them.
             for (const char* t : {"TraySizeBoost", "TimeStopBoost", "QuickPickupBoost"}) s->get("levelBoosts").asTable()->append(Table::of({{"type", t}}));
         },
         "levelBoosts: expected a list of up to 4 boosters"},
        {main, [](auto& s) { s->set("rewards", Table::make()); }, "rewards: expected a list of one reward entry"},
        {main, [](auto& s) { s->get("rewards").asTable()->get(1).asTable()->set("coins", -5); }, "rewards[1].coins: expected a whole number, got -5"},
        {main, [](auto& s) { s->get("rewards").asTable()->get(1).asTable()->set("gems", 1); }, "rewards[1].gems: unknown reward kind"},
        {main, [](auto& s) { s->get("rewards").asTable()->get(1).asTable()->get("boosters").asTable()->set("Nope", 1); },
         "rewards[1].boosters: unknown booster type \"Nope\""},
        {main, [](auto& s) { s->get("rewards").asTable()->get(1).asTable()->get("boosters").asTable()->set("TraySizeBoost", 0); },
         "rewards[1].boosters.TraySizeBoost: expected a count, got 0"},
    };
    for (const Case& c : cases) {
        // Every case gets its own spec, so changes do not pile up from one case to the next.
        TablePtr spec = validSpec();
        c.change(spec);
        try {
            addLevelSpec(rt, c.path, Value(spec), "the/file.tbl");
            // Reached only when nothing was thrown; the message tells which case was wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const host::ContentError& e) {
            EXPECT_EQ(e.file(), "the/file.tbl");
            // A position of 0 means the text begins with the file and the expected message. What
            // follows is left open, which is why some cases give only the first words.
            EXPECT_EQ(std::string(e.what()).find("the/file.tbl: " + c.message), 0u) << e.what();
        }
    }
    // Checking has to come before filing: after all these refusals not even the empty outer table
    // may exist.
    EXPECT_TRUE(rt.global("seasonsChapters").isNil()) << "nothing malformed is filed";
}

TEST_F(FilingTest, WellFormedVariantsAreAccepted) {
    // An empty booster list, an empty reward entry, a story scene at another chapter's location.
    TablePtr spec = validSpec();
    // Empty differs from absent or wrong: a booster list may have no entries, and a reward list
    // may hold one empty entry, though an empty reward list is refused above.
    spec->set("levelBoosts", Table::make());
    spec->set("rewards", Table::list({Table::make()}));
    spec->get("scenes").asTable()->get(1).asTable()->set("chapterID", 4);
    EXPECT_EQ(levelSpecProblem(rt, "chapters/season02/chapter05/level01", Value(spec)), "");
    // The test for a table comes first, so the answer is about the value 3 and not about a path
    // that holds no level numbers.
    EXPECT_EQ(levelSpecProblem(rt, "x", Value(3)), "a level spec must be a table, got 3");
}

}  // namespace
}  // namespace atelier::game
