/*
 * Checks how GameInfo answers questions about levels from the "seasonsChapters" global, and how
 * RemoteConfig checks values as they are read. The fixture files two chapters as nested tables
 * keyed by season, chapter and level, with "normal" and "bonus" specs under a level. The tests ask
 * either in C++ through info or through the bound methods, as data would, and compare the answers
 * with the filed tables. Those tables are shared by handle, so an edit made through chapter1 also
 * shows in the registry. The RemoteConfig test needs no fixture and builds its own runtime.
 */
#include <gtest/gtest.h>

#include "host/GameInfo.hpp"
#include "host/RemoteConfig.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Table;
using core::TablePtr;
using core::Value;
using testing::raisedBy;

// The scenes are added whatever the flags are, so a spec made from no flags still has two
// locations to look up.
TablePtr spec(std::initializer_list<std::pair<Value, Value>> flags) {
    TablePtr s = Table::of(flags);
    s->set("scenes", Table::list({Table::of({{"name", "scene_01"}, {"location", "location_tier3"}}),
                                  Table::of({{"name", "scene_02"}, {"location", "gameplay_chapter1_design"}})}));
    return s;
}

class GameInfoTest : public ::testing::Test {
protected:
    core::Runtime rt;
    // Owns the GameInfo that info points into. Being declared after rt, it is destroyed before the
    // runtime it was built by.
    std::unique_ptr<core::Object> object;
    GameInfo* info = nullptr;
    TablePtr chapter1 = Table::make();

    void SetUp() override {
        // The base class comes first because GameInfo names it as its parent, and build() needs
        // GameInfo to be defined.
        rt.registry().defineEngineClass<core::Object>("LuaObject");
        rt.registry().defineEngineClass<GameInfo>("GameInfo", "LuaObject");
        object = rt.registry().build("GameInfo", Table::make());
        info = dynamic_cast<GameInfo*>(object.get());
        rt.setGlobal("gameInfo", Value(object.get()));
        // Chapter 1: levels 1 to 10 (3 tailor, 4 reward), a challenge after 2 and the endless level after 10.
        for (int l = 1; l <= 10; ++l) {
            chapter1->set(l, Table::of({{"normal", spec({})}}));
        }
        // These replace plain specs filed by the loop, so they have to follow it. level() hands
        // back the table held in chapter1, and the change lands there.
        level(3)->set("normal", spec({{"tailor", true}}));
        level(4)->set("normal", spec({{"reward", true}}));
        level(2)->set("bonus", spec({{"challenge", true}}));
        // A bonus whose challenge flag is false: hasChallengeLevel must read the flag, not merely
        // find a bonus.
        level(10)->set("bonus", spec({{"endless", true}, {"challenge", false}}));
        // Set on the level's own record, beside "normal" and "bonus". The main level 10 must still
        // not count as endless; only its bonus does.
        level(10)->set("endless", true);
        TablePtr chapter2 = Table::make();
        for (int l = 1; l <= 4; ++l) chapter2->set(l, Table::of({{"normal", spec({})}}));
        rt.setGlobal("seasonsChapters", Value(Table::of({{2, Table::of({{1, chapter1}, {2, chapter2}})}})));
    }
    TablePtr level(int l) { return chapter1->get(l).asTable(); }
    // Season 2, chapter 1; bonus 0 stands for the main level, so at(2) reads "normal" and at(2, 1)
    // reads "bonus".
    static LevelInfo at(int level, int bonus = 0) { return {2, 1, level, bonus}; }
};

TEST_F(GameInfoTest, AnswersFromTheFiledSpecs) {
    EXPECT_EQ(info->getLevelSpec(at(3)), level(3)->get("normal"));
    EXPECT_EQ(info->getLevelSpec(at(2, 1)), level(2)->get("bonus"));
    // A missing bonus or chapter gives nil, not an error.
    EXPECT_TRUE(info->getLevelSpec(at(5, 1)).isNil());
    EXPECT_TRUE(info->getLevelSpec({2, 9, 1, 0}).isNil());

    EXPECT_TRUE(info->isChallengeLevel(at(2, 1)));
    EXPECT_FALSE(info->isChallengeLevel(at(10, 1)));
    EXPECT_FALSE(info->isChallengeLevel(at(2)));
    EXPECT_TRUE(info->isEndlessLevel(at(10, 1)));
    EXPECT_FALSE(info->isEndlessLevel(at(10)));
    EXPECT_FALSE(info->isEndlessLevel(at(2, 1)));
    EXPECT_TRUE(info->isTailorLevel(at(3)));
    EXPECT_FALSE(info->isTailorLevel(at(4)));
    EXPECT_TRUE(info->isRewardLevel(at(4)));

    EXPECT_TRUE(info->hasChallengeLevel(at(2)));
    EXPECT_FALSE(info->hasChallengeLevel(at(10)));
    EXPECT_FALSE(info->hasChallengeLevel(at(3)));

    EXPECT_TRUE(info->isValidLevel(at(10, 1)));
    EXPECT_FALSE(info->isValidLevel(at(11)));
    EXPECT_FALSE(info->isValidLevel(at(3, 1)));

    EXPECT_EQ(info->totalLevelsInChapter(2, 1), 10);
    EXPECT_EQ(info->totalLevelsInChapter(2, 7), 0);
    EXPECT_EQ(info->getLevelNumber(2, 1, 7), 7);
    // Numbers run on across chapters: the 10 levels of chapter 1 plus level 3 make 13.
    EXPECT_EQ(info->getLevelNumber(2, 2, 3), 13);
    EXPECT_EQ(info->getDisplayLevelIdentifier({2, 2, 3, 0}), 13);
    // Chapters 1 and 2 hold 10 + 4 levels, so level 1 gets 15. Counting up through every chapter
    // number below a billion would make this call very slow.
    EXPECT_EQ(info->getLevelNumber(2, 1000000000, 1), 15) << "only filed chapters are counted";

    // Scenes are counted from 1, so 2 is the second of the two and 3 is past the end.
    EXPECT_EQ(info->getLocationName(at(1), 2), Value("gameplay_chapter1_design"));
    EXPECT_TRUE(info->getLocationName(at(1), 3).isNil());
    EXPECT_TRUE(info->getLocationName(at(12), 1).isNil());
}

// Answers follow the registry as it changes between questions, however it changes.
TEST_F(GameInfoTest, AnswersFollowTheRegistry) {
    // Asked before the edits, so that an answer kept from this question would show as stale in the
    // checks below.
    ASSERT_TRUE(info->isValidLevel(at(5)));
    chapter1->set(11, Table::of({{"normal", spec({{"tailor", true}})}}));
    EXPECT_TRUE(info->isTailorLevel(at(11))) << "a level filed into a chapter already asked about";

    const TablePtr season = rt.global("seasonsChapters").asTable()->get(2).asTable();
    TablePtr other = Table::make();
    other->set(5, Table::of({{"normal", spec({{"reward", true}})}}));
    // The new chapter holds only level 5, which is why level 6 stops being valid.
    season->set(1, Value(other));
    EXPECT_TRUE(info->isRewardLevel(at(5))) << "the chapter replaced in its season";
    EXPECT_FALSE(info->isValidLevel(at(6)));

    // A new outer table with the old chapter1 inside: level 5 is plain again and level 6 is back.
    rt.setGlobal("seasonsChapters", Value(Table::of({{2, Table::of({{1, chapter1}})}})));
    EXPECT_FALSE(info->isRewardLevel(at(5))) << "the registry replaced";
    EXPECT_TRUE(info->isValidLevel(at(6)));

    rt.setGlobal("seasonsChapters", Value());
    EXPECT_FALSE(info->isValidLevel(at(6)));
}

TEST_F(GameInfoTest, BoundForData) {
    // Calls a bound method as data does, with the object itself as first argument. args is taken
    // by value, so the insert leaves the caller's list alone.
    auto call = [&](const char* method, core::Values args) {
        args.insert(args.begin(), Value(object.get()));
        return core::first(rt.call(object->get(method), args));
    };
    // A record without bonusID is the main level.
    const Value main = Value(Table::of({{"seasonID", 2}, {"chapterID", 1}, {"levelID", 2}}));
    const Value bonus = Value(Table::of({{"seasonID", 2}, {"chapterID", 1}, {"levelID", 2}, {"bonusID", 1}}));
    EXPECT_EQ(call("getLevelSpec", {main}), level(2)->get("normal"));
    EXPECT_EQ(call("isChallengeLevel", {bonus}), Value(true));
    EXPECT_EQ(call("hasChallengeLevel", {main}), Value(true));
    EXPECT_EQ(call("getLevelNumber", {2, 2, 1}), Value(11));
    EXPECT_EQ(call("getLocationName", {main, 1}), Value("location_tier3"));
    // Nonsense from data gives plain answers, never a crash.
    EXPECT_EQ(call("isValidLevel", {"level 2"}), Value(false));
    EXPECT_TRUE(call("getLevelSpec", {}).isNil());
    // Here 3 stands where the object belongs. A wrong receiver raises, unlike a wrong level
    // argument, which gets a plain answer.
    EXPECT_THROW(rt.call(object->get("isValidLevel"), {3, main}), core::Error);
}

TEST(RemoteConfigTest, KeysAreCheckedWhenRead) {
    core::Runtime rt;
    RemoteConfig remote(rt);
    remote.table()->set("levelspec_scores_ch01_lvl01", Table::list({300, 420, 510, 620, 780}));
    // 420 appears twice: the goals must rise strictly, so equal neighbours are refused. Storing
    // the list raises nothing; the error comes from scoreGoals below.
    remote.table()->set("levelspec_scores_ch01_lvl02", Table::list({300, 420, 420, 620, 780}));
    remote.table()->set("boosts_TimeStop_duration", 8000);
    remote.table()->set("boosts_TimeStop_cooldown", "soon");
    EXPECT_EQ(rt.global("remoteConfig").asTable(), remote.table());
    EXPECT_EQ(remote.scoreGoals("levelspec_scores_ch01_lvl01"), (std::array<double, 5>{300, 420, 510, 620, 780}));
    EXPECT_EQ(remote.number("boosts_TimeStop_duration"), 8000);
    EXPECT_EQ(raisedBy([&] { remote.scoreGoals("levelspec_scores_ch09_lvl01"); }), "remoteConfig has no key \"levelspec_scores_ch09_lvl01\"");
    EXPECT_EQ(raisedBy([&] { remote.scoreGoals("levelspec_scores_ch01_lvl02"); }),
              "remoteConfig key \"levelspec_scores_ch01_lvl02\": expected a list of five ascending numbers, got { 300, 420, 420, 620, 780 }");
    EXPECT_EQ(raisedBy([&] { remote.number("boosts_TimeStop_cooldown"); }), "remoteConfig key \"boosts_TimeStop_cooldown\": expected a number, got \"soon\"");
    // Chapter and level are padded to two digits, and the bonus suffix is left out when the bonus
    // is 0.
    EXPECT_EQ(RemoteConfig::scoreKey(1, 2, 0), "levelspec_scores_ch01_lvl02");
    EXPECT_EQ(RemoteConfig::scoreKey(6, 10, 1), "levelspec_scores_ch06_lvl10_bns1");
}

}  // namespace
}  // namespace atelier::host
