/*
 * Checks the real level catalogue against tables of expected counts, places, boosters, rewards and
 * score sources. One engine loads the content for the whole suite, and the valid levels found by a
 * scan are kept in a shared list that most tests walk without changing. The last test builds a
 * second engine that files levels on demand and compares its answers with those of the shared one.
 * Chapters and levels count from 1, while the expectation arrays count from 0, hence the many
 * subtractions of one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/Game.hpp"
#include "host/content/Content.hpp"
#include "host/content/dataText.hpp"
#include "host/content/contentNames.hpp"
#include "testValues.hpp"

namespace atelier::game {
namespace {
using core::TablePtr;
using core::Value;

// A valid level with its spec at hand. The name goes into failure messages: chapter 3, level 10
// reads "3.10", its bonus level "3.10b".
struct Level {
    host::LevelInfo info;
    TablePtr spec;
    std::string name() const { return std::to_string(info.chapterID) + "." + std::to_string(info.levelID) + (info.bonusID ? "b" : ""); }
};

// Main levels by chapter, chapter 1 at index 0. They add up to 185, the last running number.
const std::array<int, 6> kMainLevels = {15, 30, 30, 30, 40, 40};
// The order carries meaning: the index plus one is the chapter, and ScenesAndLocations computes
// chapter numbers from it.
const std::array<const char*, 6> kGameplayLocations = {"gameplay_chapter1_design", "gameplay_chapter2_concept", "gameplay_chapter3_flagship",
                                                       "gameplay_chapter4_home_workspace", "gameplay_chapter5_hall", "gameplay_chapter6_hollywood"};
const std::set<std::string> kStoryLocations = {"location_appartmentnight",     "location_concept_home", "location_f_studio",
                                               "location_fran",                "location_hollywood_boulevard", "location_joshs_studio",
                                               "location_movie_set",           "location_restaurant",   "location_tier3"};
const std::set<std::string> kBoosterTypes = {"WalkSpeedBoost",    "FastCleanBoost",    "ScoreMultiplierBoost", "FullRestockBoost", "TraySizeBoost",
                                             "CustomerMoodBoost", "InstantCleanBoost", "QuickPickupBoost",     "TimeStopBoost",    "StationMoodDropBoost"};
// Main levels followed by a bonus level, the same list for all six chapters. A chapter uses the
// part that fits its length: 7 entries up to level 15, 13 up to 30 and 17 up to 40.
const std::set<int> kBonusAfter = {2, 4, 7, 9, 10, 12, 14, 17, 19, 22, 24, 27, 29, 32, 34, 37, 39};

// The whole catalogue, loaded once from the real content.
class CatalogueTest : public ::testing::Test {
protected:
    // The scan reaches chapter 7 and level 45, past the expected 6 and 40, so that surplus levels
    // are picked up too. Levels come out ordered by chapter, level and then main before bonus, an
    // order the list of score exceptions relies on.
    static void SetUpTestSuite() {
        engine = new host::Engine;
        loadGame(*engine);
        filed = engine->content().loadLevelCatalogue();
        host::GameInfo& info = engine->content().gameInfo();
        levels = new std::vector<Level>;
        for (int c = 1; c <= 7; ++c) {
            for (int l = 1; l <= 45; ++l) {
                for (int b : {0, 1}) {
                    const host::LevelInfo li{2, c, l, b};
                    if (info.isValidLevel(li)) levels->push_back({li, info.getLevelSpec(li).asTable()});
                }
            }
        }
    }
    // The list goes first, since its entries hold table pointers taken from the engine.
    static void TearDownTestSuite() {
        delete levels;
        delete engine;
    }
    static host::GameInfo& info() { return engine->content().gameInfo(); }
    // The first matching question decides, so a level that answers yes to two of them counts under
    // the earlier kind; "regular" is what remains when none matches.
    static std::string kind(const Level& l) {
        if (info().isEndlessLevel(l.info)) return "endless";
        if (info().isChallengeLevel(l.info)) return "challenge";
        if (info().isTailorLevel(l.info)) return "tailor";
        if (info().isRewardLevel(l.info)) return "reward";
        return "regular";
    }

    static inline host::Engine* engine = nullptr;
    static inline std::vector<Level>* levels = nullptr;
    static inline std::size_t filed = 0;
};

// The number filed while loading must equal the number the scan found; a level filed outside the
// scanned ranges would set the two apart. The tables agree with each other as well: in chapter 1,
// 10 regular, 3 tailor and 2 reward levels make the 15 main ones, while 6 challenge levels and 1
// endless level make the 7 bonus ones.
TEST_F(CatalogueTest, LevelsAndKindsPerChapter) {
    EXPECT_EQ(filed, 265u);
    EXPECT_EQ(levels->size(), 265u);
    const std::map<std::string, std::array<int, 6>> kinds = {
        {"regular", {10, 20, 20, 20, 20, 20}}, {"tailor", {3, 7, 6, 6, 10, 10}},     {"reward", {2, 3, 4, 4, 10, 10}},
        {"challenge", {6, 12, 12, 12, 16, 16}}, {"endless", {1, 1, 1, 1, 1, 1}},
    };
    std::map<std::string, std::array<int, 6>> counted;
    std::array<int, 6> mains{}, bonuses{};
    for (const Level& l : *levels) {
        // Must stop the test, not just report: the chapter indexes arrays of six entries below,
        // and the scan can deliver chapter 7.
        ASSERT_LE(l.info.chapterID, 6) << l.name();
        const auto c = static_cast<std::size_t>(l.info.chapterID - 1);
        ++counted[kind(l)][c];
        ++(l.info.bonusID ? bonuses : mains)[c];
    }
    EXPECT_EQ(counted, kinds);
    EXPECT_EQ(mains, (std::array<int, 6>{15, 30, 30, 30, 40, 40}));
    EXPECT_EQ(bonuses, (std::array<int, 6>{7, 13, 13, 13, 17, 17}));
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(info().totalLevelsInChapter(2, c), kMainLevels[static_cast<std::size_t>(c - 1)]);
}

// The bonus level after level 10 is the endless one and the others are challenges.
// hasChallengeLevel is asked with the main level's numbers, so for level 10 it must say no
// although a bonus level stands there.
TEST_F(CatalogueTest, WhereTheBonusLevelsStand) {
    for (int c = 1; c <= 6; ++c) {
        for (int l = 1; l <= kMainLevels[static_cast<std::size_t>(c - 1)]; ++l) {
            const std::string at = std::to_string(c) + "." + std::to_string(l);
            const bool hasBonus = kBonusAfter.count(l) > 0;
            EXPECT_TRUE(info().isValidLevel({2, c, l, 0})) << at;
            EXPECT_EQ(info().isValidLevel({2, c, l, 1}), hasBonus) << at;
            EXPECT_EQ(info().isEndlessLevel({2, c, l, 1}), l == 10) << at;
            EXPECT_EQ(info().hasChallengeLevel({2, c, l, 0}), hasBonus && l != 10) << at;
            EXPECT_FALSE(info().isEndlessLevel({2, c, l, 0})) << at;
        }
        // One past the last main level must not exist, which pins the chapter's length from above.
        EXPECT_FALSE(info().isValidLevel({2, c, kMainLevels[static_cast<std::size_t>(c - 1)] + 1, 0}));
    }
}

// Numbers run on across chapters and leave bonus levels out. Level 3.1 gets 15 + 30 + 1 = 46.
TEST_F(CatalogueTest, RunningLevelNumbers) {
    int running = 0;
    for (int c = 1; c <= 6; ++c) {
        for (int l = 1; l <= kMainLevels[static_cast<std::size_t>(c - 1)]; ++l) {
            EXPECT_EQ(info().getLevelNumber(2, c, l), ++running) << c << "." << l;
        }
    }
    EXPECT_EQ(running, 185);
    EXPECT_EQ(info().getLevelNumber(2, 3, 1), 46);
    EXPECT_EQ(info().getLevelNumber(2, 6, 40), 185);
}

TEST_F(CatalogueTest, ScenesAndLocations) {
    int withoutGameplayScene = 0;
    for (const Level& l : *levels) {
        const std::string gameplayLocation = kGameplayLocations[static_cast<std::size_t>(l.info.chapterID - 1)];
        const TablePtr scenes = l.spec->get("scenes").asTable();
        ASSERT_TRUE(scenes) << l.name();
        const Value gameplay = l.spec->get("gameplayScene");
        // Only endless levels may go without a gameplayScene, and then their single scene has to
        // play at the chapter's gameplay location. Four of the six endless levels are of this
        // sort, as the final count demands.
        if (gameplay.isNil()) {
            ++withoutGameplayScene;
            EXPECT_EQ(kind(l), "endless") << l.name();
            EXPECT_EQ(scenes->length(), 1u) << l.name();
            EXPECT_EQ(info().getLocationName(l.info, 1), Value(gameplayLocation)) << l.name();
        }
        int gameplayScenes = 0;
        for (std::size_t i = 1; i <= scenes->length(); ++i) {
            const TablePtr scene = scenes->get(static_cast<std::int64_t>(i)).asTable();
            const std::string location = scene->get("location").asString();
            EXPECT_EQ(info().getLocationName(l.info, static_cast<int>(i)), Value(location));
            const Value chapterID = scene->get("chapterID");
            // The gameplay scene is recognised by name. It skips the story checks below, and being
            // in its own chapter it must not carry a chapterID.
            if (scene->get("name") == gameplay) {
                ++gameplayScenes;
                EXPECT_EQ(location, gameplayLocation) << l.name();
                EXPECT_TRUE(chapterID.isNil()) << l.name();
                continue;
            }
            const auto gameplayAt = std::find(kGameplayLocations.begin(), kGameplayLocations.end(), location);
            EXPECT_TRUE(gameplayAt != kGameplayLocations.end() || kStoryLocations.count(location)) << l.name() << " " << location;
            // chapterID stands only on story scenes at a gameplay location, naming its chapter (3 or 4).
            if (!chapterID.isNil()) {
                ASSERT_NE(gameplayAt, kGameplayLocations.end()) << l.name();
                // The position in the array gives the chapter: "gameplay_chapter3_flagship" stands
                // at index 2, so its scene must say 3.
                EXPECT_EQ(chapterID.asInt(), gameplayAt - kGameplayLocations.begin() + 1) << l.name();
                EXPECT_TRUE(chapterID.asInt() == 3 || chapterID.asInt() == 4) << l.name();
            }
        }
        // Catches both a gameplayScene that names no scene and one whose name occurs twice.
        EXPECT_EQ(gameplayScenes, gameplay.isNil() ? 0 : 1) << l.name();
    }
    EXPECT_EQ(withoutGameplayScene, 4);
}

TEST_F(CatalogueTest, BoostersAndRewards) {
    int withRewards = 0, rewardLevelsWithoutPresent = 0;
    for (const Level& l : *levels) {
        const std::string k = kind(l);
        const Value boosts = l.spec->get("levelBoosts");
        if (k == "endless") {
            EXPECT_TRUE(boosts.isNil()) << l.name();
        }
        if (k == "tailor") {
            EXPECT_TRUE(boosts.isNil() || boosts.asTable()->length() == 0) << l.name();
        }
        if (k == "regular" || k == "reward" || k == "challenge") {
            EXPECT_TRUE(boosts.isTable()) << l.name();
        }
        std::set<std::string> offered;
        // Both branches give a vector by value, which lives until the loop ends; a level without
        // boosters loops over an empty one.
        for (const Value& b : boosts.isTable() ? boosts.asTable()->array() : std::vector<Value>{}) {
            ASSERT_TRUE(b.isTable()) << l.name();
            EXPECT_EQ(b.asTable()->count(), 1u) << l.name() << ": content gives only the type";
            const std::string type = b.asTable()->get("type").asString();
            EXPECT_TRUE(kBoosterTypes.count(type)) << l.name() << " " << type;
            // insert reports false for a type already in the set, which is how a double offer is
            // found.
            EXPECT_TRUE(offered.insert(type).second) << l.name() << " offers " << type << " twice";
        }
        EXPECT_LE(offered.size(), 2u) << l.name();

        const Value rewards = l.spec->get("rewards");
        if (k == "endless") {
            EXPECT_TRUE(rewards.isNil()) << l.name();
        }
        // A reward level can lack its small present in two ways: no rewards at all, counted here,
        // or an entry without smallPresents of 1, counted below. Together they may occur once in
        // the whole catalogue.
        if (rewards.isNil()) {
            if (k == "reward") ++rewardLevelsWithoutPresent;
            continue;
        }
        ++withRewards;
        ASSERT_EQ(rewards.asTable()->length(), 1u) << l.name();
        const TablePtr entry = rewards.asTable()->get(1).asTable();
        ASSERT_TRUE(entry) << l.name();
        if (k == "reward" && entry->get("smallPresents") != Value(1)) ++rewardLevelsWithoutPresent;
        // Keys are checked by exclusion: coins must be one of five amounts, boosters a table of
        // known types with counts of 1 or 3, and whatever is left has to be a diamond or present
        // key with the value 1. An unknown key therefore fails in the last branch.
        entry->forEach([&](const Value& key, const Value& v) {
            const std::string what = l.name() + " " + key.describe();
            if (key == Value("coins")) {
                EXPECT_TRUE(std::set<double>({250, 500, 750, 1000, 2800}).count(v.asNumber())) << what;
            } else if (key == Value("boosters")) {
                v.asTable()->forEach([&](const Value& type, const Value& n) {
                    EXPECT_TRUE(kBoosterTypes.count(type.asString())) << what << " " << type.describe();
                    EXPECT_TRUE(n == Value(1) || n == Value(3)) << what;
                });
            } else {
                EXPECT_TRUE(key == Value("diamonds") || key == Value("smallPresents") || key == Value("bigPresents")) << what;
                EXPECT_EQ(v, Value(1)) << what;
            }
        });
    }
    EXPECT_EQ(withRewards, 228);
    EXPECT_EQ(rewardLevelsWithoutPresent, 1) << "every reward level but one grants a small present";
}

TEST_F(CatalogueTest, ScoreSourcesAndKindFlags) {
    const TablePtr remote = engine->runtime().global("remoteConfig").asTable();
    std::vector<std::string> exceptions;
    for (const Level& l : *levels) {
        const std::string own = host::RemoteConfig::scoreKey(l.info.chapterID, l.info.levelID, l.info.bonusID);
        const Value scores = l.spec->get("scores");
        // A level normally takes its goals from the remoteConfig key made from its own numbers.
        // Otherwise the search looks for another key holding the same value, and "inline" stays
        // when there is none. Level 5.37 is such a borrower: it uses the goals of level 38.
        if (scores != remote->get(core::Str(own))) {
            std::string source = "inline";
            remote->forEach([&](const Value& key, const Value& v) {
                if (v == scores) source = key.describe();
            });
            exceptions.push_back(l.name() + " " + source);
        }
        const std::string k = kind(l);
        // The flag must be a boolean on bonus levels, even on endless ones, where it is false, and
        // must not be one on main levels.
        EXPECT_EQ(l.spec->get("challenge").isBool(), l.info.bonusID == 1) << l.name();
        EXPECT_EQ(l.spec->get("eventTextForEndless"), k == "endless" ? Value("EVENT_BAR_DESC_endless") : Value()) << l.name();
        if (k == "endless") {
            EXPECT_EQ(l.spec->get("challenge"), Value(false)) << l.name();
        }
    }
    EXPECT_EQ(exceptions, (std::vector<std::string>{"5.35 inline", "5.37 levelspec_scores_ch05_lvl38"}));
    const TablePtr inlineGoals = info().getLevelSpec({2, 5, 35, 0}).asTable()->get("scores").asTable();
    EXPECT_EQ(inlineGoals->array(), (std::vector<Value>{650, 900, 1100, 1350, 1700}));
}

// An engine that only indexes the catalogue files a level's specs when it is asked about, and
// then answers every question as the engine that loaded them all.
TEST_F(CatalogueTest, AnIndexedCatalogueFilesALevelWhenAskedAndAnswersTheSame) {
    host::Engine lazy;
    loadGame(lazy);
    lazy.content().indexLevelCatalogue();
    host::GameInfo& indexed = lazy.content().gameInfo();
    EXPECT_TRUE(indexed.hasLevels());
    // Has to come before the first question about a level, since questions are what fills this
    // table.
    EXPECT_TRUE(lazy.runtime().global(host::names::seasonsChapters).isNil());

    // Level 3.4's number counts the levels of chapters 1 and 2: those are filed, chapter 3 only for level 4.
    EXPECT_EQ(indexed.getLevelNumber(2, 3, 4), info().getLevelNumber(2, 3, 4));
    // The question above gives 15 + 30 + 4 = 49 from the lengths of chapters 1 and 2. Chapter 3 is
    // still nil afterwards, because 4 is added without looking at that chapter's levels.
    const TablePtr seasons = lazy.runtime().global(host::names::seasonsChapters).asTable();
    ASSERT_TRUE(seasons);
    const TablePtr chapters = seasons->get(2).asTable();
    EXPECT_EQ(chapters->get(1).asTable()->count(), 15u) << "an entry a main level, its bonus in it";
    EXPECT_EQ(chapters->get(2).asTable()->count(), 30u);
    EXPECT_TRUE(chapters->get(3).isNil());
    // Asking about level 3.4 itself files that one entry and nothing of its neighbours or of
    // chapter 4. The order of the lines matters here, as the nil check on chapter 3 would fail
    // after this call.
    EXPECT_TRUE(indexed.isValidLevel({2, 3, 4, 0}));
    EXPECT_EQ(chapters->get(3).asTable()->count(), 1u);
    EXPECT_TRUE(chapters->get(4).isNil());

    // Sweeps the same ranges as the suite's scan, so levels that do not exist must also get equal
    // answers from both engines.
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(indexed.totalLevelsInChapter(2, c), info().totalLevelsInChapter(2, c)) << c;
        for (int l = 1; l <= 45; ++l) {
            for (int b : {0, 1}) {
                const host::LevelInfo li{2, c, l, b};
                const std::string name = std::to_string(c) + "." + std::to_string(l) + (b ? "b" : "");
                EXPECT_EQ(indexed.isValidLevel(li), info().isValidLevel(li)) << name;
                // The specs belong to two engines and are separate tables, so their content is
                // compared as text.
                EXPECT_EQ(host::dataText(indexed.getLevelSpec(li), 5), host::dataText(info().getLevelSpec(li), 5)) << name;
                EXPECT_EQ(indexed.isChallengeLevel(li), info().isChallengeLevel(li)) << name;
                EXPECT_EQ(indexed.isEndlessLevel(li), info().isEndlessLevel(li)) << name;
                EXPECT_EQ(indexed.getLevelNumber(2, c, l), info().getLevelNumber(2, c, l)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace atelier::game
