/*
 * Checks the endless level descriptions of three chapters: the spawn waves, the order they play
 * in, and the pace values. Each description is built by prefilling it for the chapter's location
 * and then running the level's description module, after which the tests read the resulting table.
 * Waves are turned into plain entries by entriesOf, so they can be compared with a table written
 * out here, while order translates the playing order back into wave names. Waves of chapter 1 that
 * are not in the written table are held to limits on length, mice, minigames and customer types.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "chapterDescriptionsFixture.hpp"
#include "core/Runtime.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Value;
using Entry = testing::ScheduleEntry;
using testing::sameValue;

// The waves given entry by entry; a "spawnMouse" entry is written with the behaviour "mouse".
struct GivenWave {
    int chapter;
    const char* name;
    // An entry reads behaviour, customer type, order size, delay and group size. {"counter",
    // "c1regular2", 2, 3000, 0} is a c1regular2 customer for the counter with an order of 2 and a
    // delay of 3000; the final 0 means the description names no group size.
    std::vector<Entry> entries;
};

// Nine waves are written out: two for chapter 1, four for chapter 2 and three for chapter 3. The
// list is built on the first call and lives until the program ends, so callers may keep references
// into it.
const std::vector<GivenWave>& givenWaves() {
    static const std::vector<GivenWave> all = {
        {1, "wave1", {{"fittingDouble", "c1regular", 1, 500, 0},
                          {"counter", "c1regular2", 2, 3000, 0},
                          {"shoes", "c1senior", 2, 5500, 0},
                          {"shoes", "c1regular2", 1, 2500, 0},
                          {"counter", "c1regular", 1, 5500, 0},
                          {"mouse", "", 0, 2500, 0},
                          {"fitting", "c1senior2", 1, 2500, 0},
                          {"counter", "c1regular", 2, 7000, 0}}},
        {1, "wave2", {{"counter", "c1senior", 2, 50, 0},
                          {"fitting", "c1regular2", 1, 2500, 0},
                          {"shoes", "c1regular", 1, 3500, 0},
                          {"counter", "c1senior2", 2, 4500, 0},
                          {"counter", "c1regular2", 2, 6500, 0},
                          {"fittingMinigameDress", "c1regular2", 2, 8500, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"counter", "c1regular", 1, 5000, 0},
                          {"shoes", "c1regular2", 2, 7000, 0},
                          {"counter", "c1senior", 1, 8000, 0},
                          {"shoeMinigameMeasure", "c1senior2", 2, 9000, 0},
                          {"counter", "c1regular", 2, 8000, 0},
                          {"fittingDouble", "c1regular2", 2, 8000, 0},
                          {"counter", "c1senior", 1, 4500, 0}}},
        {2, "wave1", {{"counter", "c2regular", 2, 100, 0},
                          {"fitting", "c2regular2", 1, 1500, 0},
                          {"counter", "c2men", 2, 5400, 0},
                          {"mouse", "", 0, 50, 0},
                          {"counter", "c2senior", 2, 6000, 0},
                          {"fitting", "c2rich", 1, 11000, 0},
                          {"rack", "c2senior", 2, 8000, 0},
                          {"counter", "c2men", 2, 5000, 0}}},
        {2, "wave2", {{"counter", "c2rich", 2, 100, 0},
                          {"fitting", "c2regular2", 1, 5880, 0},
                          {"counter", "c2men", 1, 9880, 0},
                          {"counter", "c2regular3", 1, 6880, 0},
                          {"fitting", "c2regular", 2, 5880, 0},
                          {"counter", "c2senior", 1, 10000, 0},
                          {"counter", "c2men", 2, 6880, 0},
                          {"minigameDress1", "c2regular2", 2, 8000, 0},
                          {"counter", "c2rich", 1, 10000, 0},
                          {"mouse", "", 0, 50, 0},
                          {"rack", "c2regular3", 2, 4480, 0},
                          {"fitting", "c2regular", 1, 3980, 0},
                          {"counter", "c2men", 1, 7980, 0}}},
        {2, "wave3", {{"counter", "c2regular3", 1, 150, 0},
                          {"fitting", "c2rich", 1, 3350, 0},
                          {"rack", "c2senior", 1, 6500, 0},
                          {"fitting", "c2regular2", 2, 6000, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"minigameSweater", "c2rich", 2, 7500, 0},
                          {"counter", "c2men", 2, 7500, 0},
                          {"rack", "c2senior", 1, 8000, 0},
                          {"counter", "c2regular", 2, 8500, 0},
                          {"minigameNecklaceViolet", "c2rich", 1, 8000, 0},
                          {"counter", "c2regular2", 2, 8000, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"fitting", "c2regular", 2, 7500, 0},
                          {"counter", "c2men", 1, 13000, 0},
                          {"counter", "c2regular3", 2, 8500, 0},
                          {"minigameDress1", "c2senior", 1, 10000, 0},
                          {"counter", "c2regular2", 1, 9000, 0},
                          {"fitting", "c2rich", 2, 8500, 0},
                          {"counter", "c2senior", 1, 6500, 0}}},
        {2, "wave4", {{"counter", "c2regular2", 2, 150, 0},
                          {"fitting", "c2senior", 2, 4350, 0},
                          {"rack", "c2rich", 1, 3500, 0},
                          {"counter", "c2men", 2, 9500, 0},
                          {"minigameNecklaceGreen", "c2regular", 2, 7000, 0},
                          {"counter", "c2regular3", 2, 8500, 0},
                          {"mouse", "", 0, 50, 0},
                          {"fitting", "c2regular", 2, 8000, 0},
                          {"counter", "c2men", 1, 9500, 0},
                          {"fitting", "c2senior", 2, 8500, 0},
                          {"counter", "c2regular2", 1, 8500, 0},
                          {"counter", "c2rich", 2, 8500, 0},
                          {"minigameNecklaceMix", "c2regular3", 2, 9000, 0},
                          {"counter", "c2senior", 1, 13000, 0},
                          {"fitting", "c2rich", 2, 8500, 0},
                          {"counter", "c2men", 1, 10000, 0},
                          {"fitting", "c2regular", 2, 8500, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"counter", "c2regular3", 1, 13500, 0},
                          {"minigameDress1", "c2regular2", 1, 7500, 0},
                          {"rack", "c2regular", 2, 8500, 0},
                          {"counter", "c2senior", 2, 12000, 0},
                          {"counter", "c2rich", 2, 7000, 0}}},
        {3, "wave1", {{"fitting", "c3regular4", 1, 500, 0},
                          {"counter", "c3regular3", 1, 4000, 0},
                          {"fitting", "c3regular", 1, 6500, 0},
                          {"counter", "c3regular2", 2, 6500, 0},
                          {"shoes", "c3regular4", 1, 7500, 0},
                          {"counter", "c3regular3", 2, 6000, 0},
                          {"counter", "c3regular3", 1, 6500, 0}}},
        {3, "wave2", {{"fitting", "c3regular3", 1, 500, 0},
                          {"fittingMinigameDress", "c3rich2", 1, 5500, 0},
                          {"counter", "c3rich2man", 1, 6500, 0},
                          {"counter", "c3regular", 2, 6100, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"minigameWatchCircle", "c3rich2", 1, 7500, 0},
                          {"searchbin", "c3regular2", 1, 4500, 0},
                          {"fitting", "c3rich1", 1, 7500, 1},
                          {"counter", "c3rich2", 2, 6000, 0},
                          {"counter", "c3regular3", 1, 3500, 0},
                          {"counter", "c3rich2", 1, 10500, 0}}},
        {3, "wave3", {{"fitting", "c3regular3", 1, 500, 0},
                          {"fittingMinigameDress", "c3rich2", 1, 5500, 0},
                          {"counter", "c3rich2man", 1, 6500, 0},
                          {"counter", "c3regular", 2, 6100, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"minigameWatchCircle", "c3rich2", 1, 7500, 0},
                          {"searchbin", "c3regular2", 1, 4500, 0},
                          {"fitting", "c3rich1", 1, 7500, 1},
                          {"counter", "c3rich2", 2, 6000, 0},
                          {"searchbin", "c3regular4", 1, 6500, 0},
                          {"minigameWatchSquare", "c3regular", 2, 8000, 0},
                          {"counter", "c3regular3", 1, 3500, 0},
                          {"mouse", "", 0, 1000, 0},
                          {"counter", "c3rich2", 1, 10500, 0},
                          {"fitting", "c3regular3", 1, 1500, 0},
                          {"fittingMinigameDress", "c3rich2", 1, 5500, 0},
                          {"counter", "c3rich2man", 1, 6500, 0},
                          {"counter", "c3regular", 2, 6100, 0}}},
    };
    return all;
}

// Turns a wave's table into entries in list order. Anything odd in the data is made visible in the
// result or reported as a failure, so that a faulty description ends in a readable comparison.
std::vector<Entry> entriesOf(const Value& wave) {
    std::vector<Entry> out;
    const core::TablePtr list = wave.asTable();
    // A wave that is missing or no table gives an empty list, which then differs from the wave
    // expected by the caller.
    if (!list) return out;
    for (const Value& v : list->array()) {
        const core::TablePtr e = v.asTable();
        // An element that is no table is passed over, so the result comes out shorter than the
        // wave and the comparison fails.
        if (!e) continue;
        if (e->get("trigger") == Value("spawnMouse")) {
            // A mouse has no customer, so type, order size and group size get the same fillers as
            // in the written table. A missing delay becomes -1, a value no written wave contains.
            // The last field is the number of keys in the source entry.
            out.push_back({"mouse", "", 0, e->get("delay").asNumber(-1), 0, e->entries().size()});
            continue;
        }
        // An unknown trigger is reported but does not stop the conversion, so the rest of the wave
        // can still be compared.
        EXPECT_EQ(e->get("trigger"), Value("spawn"));
        // The order size and group size fall back to 0 when absent, and the delay to -1. That is
        // why most written rows end in 0, while {"fitting", "c3rich1", 1, 7500, 1} stands for an
        // entry with a group size of its own.
        out.push_back({e->get("behaviourID").asString(), e->get("traits").asString(), static_cast<int>(e->get("orderSize").asInt(0)),
                       e->get("delay").asNumber(-1), static_cast<int>(e->get("groupSize").asInt(0)), e->entries().size()});
    }
    return out;
}

class EndlessDescriptionsTest : public ::testing::Test {
protected:
    Engine engine;
    core::Runtime& rt = engine.runtime();
    // Members are built in the order they are declared, so the builder has to stay below the
    // engine and the runtime it is made from.
    LevelBuilder builder{rt, engine.content().modules()};

    // Builds the description of level 10, bonus 1, in season 2 of the given chapter. The order
    // matters: prefill makes the table, and the module then fills in that same table, which is why
    // the result of run is not needed.
    core::TablePtr describe(int chapter) {
        // The empty first name lets the chapter number serve as the index. Only 1 to 3 may be
        // passed; a larger number would read past the end of the array.
        static const char* const kLocations[] = {"", "gameplay_chapter1_design", "gameplay_chapter2_concept", "gameplay_chapter3_flagship"};
        const core::TablePtr desc = builder.prefill(kLocations[chapter]);
        engine.content().modules().run(builder.descriptionModuleFor(LevelInfo{2, chapter, 10, 1}));
        return desc;
    }
    // The order of the waves, by their keys.
    std::vector<std::string> order(const core::TablePtr& desc) {
        std::vector<std::string> names;
        const core::TablePtr waves = desc->get("triggerWaves").asTable();
        // Without a triggerWaves list the order is empty, and the size check in the test reports
        // it.
        if (!waves) return names;
        for (const Value& w : waves->array()) {
            // Stays "?" when the wave is none of the lists wave1 to wave9; the test counts these
            // marks and expects none.
            std::string name = "?";
            for (int i = 1; i <= 9; ++i) {
                const std::string key = "wave" + std::to_string(i);
                // Compares the table pointers, not their contents, so a copy of a wave with equal
                // entries would not be recognised. The first half of the condition keeps a missing
                // key from matching an element that is no table, since both would give null.
                if (desc->get(Value(key)).asTable() && desc->get(Value(key)).asTable() == w.asTable()) name = key;
            }
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(EndlessDescriptionsTest, TheGivenWavesStandEntryByEntry) {
    for (const GivenWave& w : givenWaves()) {
        SCOPED_TRACE(std::to_string(w.chapter) + " " + w.name);
        // The description is built anew for each wave, so no wave is compared on a table that an
        // earlier pass has touched. The trace above names the chapter and wave of a failure, such
        // as "2 wave3".
        EXPECT_EQ(entriesOf(describe(w.chapter)->get(w.name)), w.entries);
    }
}

// Every wave the order names is one of the level's own wave lists, the same list each time it
// comes; the run brings its customers alone.
TEST_F(EndlessDescriptionsTest, TheOrderPlaysTheLevelsOwnWaves) {
    // The run settles into wave3 and wave4 in turn, starting and ending with wave3. These 11
    // follow the 5 opening waves, which makes the 16 expected for each chapter.
    const std::vector<std::string> later = {"wave3", "wave4", "wave3", "wave4", "wave3", "wave4", "wave3", "wave4", "wave3", "wave4", "wave3"};
    std::vector<std::string> two = {"wave1", "wave2", "wave3", "wave2", "wave4"};
    two.insert(two.end(), later.begin(), later.end());
    for (int chapter : {1, 2, 3}) {
        SCOPED_TRACE(chapter);
        const core::TablePtr desc = describe(chapter);
        const std::vector<std::string> names = order(desc);
        EXPECT_EQ(names.size(), 16u);
        EXPECT_EQ(std::count(names.begin(), names.end(), "?"), 0);
        // Only chapter 2 has its whole order written out; the other chapters are held to the
        // length, the known names and the first wave.
        if (chapter == 2) { EXPECT_EQ(names, two); }
        EXPECT_EQ(names.front(), "wave1");
        // The ordinary trigger list has to be present and empty, so that no customer is scheduled
        // besides those of the waves.
        EXPECT_TRUE(sameValue(desc->get("triggers"), Value(core::Table::make())));
        EXPECT_EQ(desc->get("autoStartShift"), Value(true));
        EXPECT_EQ(desc->get("musicMood"), Value("-"));
        const core::TablePtr event = desc->get("eventDesc").asTable();
        // A missing event ends the whole test here, because the next line reads from the table;
        // the chapters after it are then not checked.
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->get("class"), Value("EndlessLevelEvent"));
    }
}

TEST_F(EndlessDescriptionsTest, TheLevelsSetTheirPaceAndThinkTimes) {
    const core::TablePtr two = describe(2);
    const core::TablePtr values = two->get("values").asTable();
    EXPECT_EQ(values->get("heroWalkSpeed"), Value(1400));
    EXPECT_EQ(values->get("closeDelay"), Value(0));
    EXPECT_EQ(values->get("endlessTime"), Value(75000));
    // Chapter 2 gains speed a little more slowly than the other two, which are checked for 0.15 at
    // the end of this test.
    EXPECT_EQ(values->get("endlessTimeSpeedIncreasePerWave"), Value(0.14));
    EXPECT_EQ(two->get("skipShop"), Value(true));
    EXPECT_EQ(two->get("heroId"), Value("velissa"));
    EXPECT_EQ(two->get("firstCustomerThinkTime"), Value(800));
    // These are the six customer types that chapter 2's written waves use. Each must carry the
    // same think time as the first customer, 800.
    for (const char* type : {"c2regular", "c2regular2", "c2regular3", "c2rich", "c2senior", "c2men"}) {
        EXPECT_EQ(two->get("characterTypes").asTable()->get(type).asTable()->get("thinkTime"), Value(800)) << type;
    }
    EXPECT_EQ(describe(1)->get("values").asTable()->get("endlessTimeSpeedIncreasePerWave"), Value(0.15));
    EXPECT_EQ(describe(3)->get("values").asTable()->get("endlessTimeSpeedIncreasePerWave"), Value(0.15));
}

// Chapter 1's further waves keep the shape of the given ones: a quick first group, each wave
// longer than the one before, one or two mice, up to three minigame visits, the chapter's types
// and behaviours.
TEST_F(EndlessDescriptionsTest, ChapterOnesFurtherWavesKeepTheShapeOfTheGivenOnes) {
    const core::TablePtr desc = describe(1);
    const std::set<std::string> types = {"c1regular", "c1regular2", "c1senior", "c1senior2"};
    // Contains one behaviour that the written waves of chapter 1 do not use,
    // fittingMinigameSleeve, which leaves it open to the further waves.
    const std::set<std::string> behaviours = {"counter", "fitting", "fittingDouble", "shoes", "fittingMinigameDress", "fittingMinigameSleeve",
                                              "shoeMinigameMeasure"};
    double before = 0;
    // The names must stay in playing order, because each wave's length is compared with that of
    // the wave before it. The two written waves go through the same limits as wave3 and wave4.
    for (const char* name : {"wave1", "wave2", "wave3", "wave4"}) {
        SCOPED_TRACE(name);
        const std::vector<Entry> wave = entriesOf(desc->get(name));
        // Ends the test when a wave is missing, since front() on an empty list is undefined.
        ASSERT_FALSE(wave.empty());
        // The written waves sit on both edges of this range: wave1 opens after 500 and wave2 after
        // 50.
        EXPECT_GE(wave.front().delay, 50);
        EXPECT_LE(wave.front().delay, 500);
        double length = 0;
        int mice = 0, minigames = 0;
        for (const Entry& e : wave) {
            // The length is the sum of the delays, those of the mice included, so this has to come
            // before the continue. For wave1 it gives 29000 and for wave2 76050.
            length += e.delay;
            if (e.behaviour == "mouse") {
                ++mice;
                // A mouse has an empty type and a behaviour outside the set, so it must skip the
                // customer checks below.
                continue;
            }
            EXPECT_TRUE(types.count(e.type)) << e.type;
            EXPECT_TRUE(behaviours.count(e.behaviour)) << e.behaviour;
            // The search is case-sensitive and fits chapter 1's names, such as
            // fittingMinigameDress. A name that begins with a small "minigame", as in chapter 2,
            // would not be counted. The written wave2 has two such visits.
            minigames += e.behaviour.find("Minigame") != std::string::npos ? 1 : 0;
        }
        EXPECT_GT(length, before);
        // Stored only after the comparison, so the next wave is measured against this one; the
        // start value of 0 lets wave1 pass with any positive length.
        before = length;
        EXPECT_GE(mice, 1);
        EXPECT_LE(mice, 2);
        EXPECT_LE(minigames, 3);
    }
}

}  // namespace
}  // namespace atelier::host
