/*
 * Checks the generated shift descriptions of chapter 2 against a hand-kept table of expected
 * figures. Each test walks rows() and builds a description per shift through the fixture's
 * describe. The three schedule tests then reduce it to a list of Entry values with schedule and
 * count types, behaviours, order sizes and delays. The first test covers all rows, while later()
 * splits them so that levels 1 to 9 and levels 10 to 30 are held to different rules. The last test
 * ignores the schedule and compares the remaining tables with an untouched baseline, listing by
 * name the shifts that may differ.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "core/tableHelpers.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"
#include "host/level/LevelBuilder.hpp"
#include "chapterDescriptionsFixture.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Value;
using testing::sameValue;
using testing::tenZeros;
using Counts = std::map<std::string, int>;
using Entry = testing::ScheduleEntry;
using testing::meanGapS;
using testing::schedule;

// One shift of chapter 2 as its description must come out, in the order the shifts are played.
struct Row {
    // Doubles as the key for the per-shift exceptions in the tests. It is a plain char pointer, so
    // a comparison has to turn one side into std::string; comparing two pointers would compare
    // addresses.
    const char* name;
    int level;
    // Together with level this picks the description to build, since one level can have two rows:
    // 2.2 and 2.2b are both level 2. The names of bonus rows end in "b".
    bool bonus;
    // The counts below split this same number in three ways. For 2.5 the types give 5+3+3+2+2+1 =
    // 16, the behaviours 6+4+2+1+1+1+1 = 16 and the order sizes 9+7 = 16, so changing one entry
    // usually means changing several fields.
    int entries;
    // Compared as a whole map with counts gathered from the schedule, which hold a key only once
    // it has been seen. A type that does not occur must therefore be left out and not listed as
    // zero; 2.12b, for one, names neither c2men nor c2regular2. The same goes for behaviours.
    Counts types;
    Counts behaviours;
    int orderOne, orderTwo;
    // In seconds, whereas schedule delays are in milliseconds. The total includes the delay of the
    // first entry, but the smallest and largest gap leave it out. For 2.1, 72 s is 0.5 s before
    // the first customer plus 71.5 s spread over seven gaps.
    double totalS, minGapS, maxGapS;
};

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
// The order matters: the progression test records the first row in which a behaviour turns up, and
// a row moved out of play order would change that result.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"2.1", 1, false, 8, {{"c2regular", 2}, {"c2rich", 2}, {"c2senior", 2}, {"c2men", 1}, {"c2regular2", 1}},
         {{"counter", 3}, {"fitting", 2}, {"rack", 2}, {"minigameDress1", 1}}, 8, 0, 72, 8.5, 11.5},
        {"2.2", 2, false, 9, {{"c2regular", 2}, {"c2rich", 2}, {"c2senior", 2}, {"c2men", 1}, {"c2regular2", 1}, {"c2regular3", 1}},
         {{"counter", 3}, {"fitting", 2}, {"minigameDress1", 2}, {"rack", 2}}, 9, 0, 80.25, 8.5, 11.5},
        {"2.2b", 2, true, 10, {{"c2rich", 3}, {"c2regular2", 2}, {"c2senior", 2}, {"c2men", 1}, {"c2regular", 1}, {"c2regular3", 1}},
         {{"counter", 4}, {"fitting", 2}, {"minigameDress1", 2}, {"rack", 2}}, 10, 0, 89.5, 8.5, 11.5},
        {"2.3", 3, false, 11, {{"c2regular2", 3}, {"c2rich", 3}, {"c2men", 2}, {"c2regular3", 2}, {"c2senior", 1}},
         {{"counter", 4}, {"rack", 3}, {"minigameDress1", 2}, {"fitting", 1}, {"minigameSweater", 1}}, 8, 3, 101.75, 7.5, 12},
        {"2.4", 4, false, 12, {{"c2rich", 3}, {"c2senior", 3}, {"c2regular", 2}, {"c2regular2", 2}, {"c2men", 1}, {"c2regular3", 1}},
         {{"counter", 5}, {"minigameDress1", 3}, {"rack", 3}, {"minigameSweater", 1}}, 9, 3, 108.25, 7, 12.5},
        {"2.4b", 4, true, 12, {{"c2regular", 3}, {"c2rich", 3}, {"c2men", 2}, {"c2regular3", 2}, {"c2regular2", 1}, {"c2senior", 1}},
         {{"counter", 4}, {"rack", 3}, {"fitting", 2}, {"minigameSweater", 2}, {"minigameDress1", 1}}, 9, 3, 105, 7, 13},
        {"2.5", 5, false, 16, {{"c2senior", 5}, {"c2regular", 3}, {"c2rich", 3}, {"c2men", 2}, {"c2regular3", 2}, {"c2regular2", 1}},
         {{"counter", 6}, {"fitting", 4}, {"rack", 2}, {"minigameDress1", 1}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceMix", 1}, {"minigameSweater", 1}}, 9, 7, 110, 4.5, 10},
        {"2.6", 6, false, 13, {{"c2regular", 4}, {"c2regular3", 3}, {"c2rich", 3}, {"c2senior", 2}, {"c2men", 1}},
         {{"counter", 6}, {"rack", 3}, {"minigameDress1", 2}, {"fitting", 1}, {"minigameSweater", 1}}, 8, 5, 110.5, 4.5, 11.5},
        {"2.7b", 7, true, 15, {{"c2rich", 4}, {"c2senior", 4}, {"c2regular", 3}, {"c2regular3", 2}, {"c2men", 1}, {"c2regular2", 1}},
         {{"counter", 6}, {"rack", 3}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"fitting", 1}, {"minigameNecklaceViolet", 1}}, 10, 5, 129, 5.5, 11},
        {"2.8", 8, false, 16, {{"c2regular", 3}, {"c2regular2", 3}, {"c2regular3", 3}, {"c2senior", 3}, {"c2men", 2}, {"c2rich", 2}},
         {{"counter", 6}, {"fitting", 2}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"rack", 2}, {"minigameNecklaceMix", 1}, {"minigameNecklaceViolet", 1}}, 10, 6, 136.1, 5.5, 10.5},
        {"2.9", 9, false, 16, {{"c2regular", 4}, {"c2regular3", 4}, {"c2rich", 3}, {"c2senior", 3}, {"c2men", 1}, {"c2regular2", 1}},
         {{"counter", 7}, {"minigameDress1", 3}, {"rack", 3}, {"fitting", 1}, {"minigameNecklacePink", 1}, {"minigameSweater", 1}}, 11, 5, 148, 8.5, 11},
        {"2.9b", 9, true, 18, {{"c2regular", 5}, {"c2senior", 4}, {"c2rich", 3}, {"c2men", 2}, {"c2regular2", 2}, {"c2regular3", 2}},
         {{"counter", 7}, {"rack", 3}, {"fitting", 2}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}}, 13, 5, 159.5, 4.5, 12.5},
        {"2.10", 10, false, 17, {{"c2regular", 3}, {"c2regular2", 1}, {"c2regular3", 3}, {"c2rich", 6}, {"c2senior", 3}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 3}, {"minigameDress1", 2}, {"minigameSweater", 1}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklacePink", 1}}, 11, 6, 153.4, 5.5, 11.25},
        {"2.11", 11, false, 18, {{"c2regular", 5}, {"c2regular2", 2}, {"c2regular3", 2}, {"c2rich", 4}, {"c2senior", 3}, {"c2men", 2}},
         {{"counter", 9}, {"fitting", 2}, {"rack", 2}, {"minigameDress1", 3}, {"minigameSweater", 1}, {"minigameNecklaceMix", 1}}, 11, 7, 169, 5.5, 12.5},
        {"2.12b", 12, true, 9, {{"c2regular", 2}, {"c2regular3", 2}, {"c2rich", 4}, {"c2senior", 1}},
         {{"minigameNecklaceGreen", 2}, {"challenge5_counter", 3}, {"challenge5_fittingTriple", 3}, {"challenge5_rack", 1}}, 9, 0, 79.45, 8.75, 11},
        {"2.13", 13, false, 10, {{"c2regular", 3}, {"c2regular2", 1}, {"c2regular3", 2}, {"c2rich", 2}, {"c2senior", 1}, {"c2men", 1}},
         {{"counter", 5}, {"fitting", 1}, {"rack", 1}, {"minigameDress1", 1}, {"minigameSweater", 1}, {"minigameNecklaceViolet", 1}}, 6, 4, 78.5, 6.5, 10.5},
        {"2.14", 14, false, 18, {{"c2regular", 5}, {"c2regular2", 3}, {"c2regular3", 3}, {"c2rich", 3}, {"c2senior", 4}},
         {{"counter", 6}, {"fitting", 4}, {"rack", 3}, {"minigameDress1", 1}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}}, 11, 7, 155.25, 5, 12.5},
        {"2.14b", 14, true, 19, {{"c2regular", 3}, {"c2regular2", 3}, {"c2regular3", 3}, {"c2rich", 4}, {"c2senior", 5}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 4}, {"rack", 1}, {"minigameDress1", 1}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 1}, {"minigameNecklacePink", 1}, {"minigameNecklaceMix", 1}}, 11, 8, 182.5, 7.5, 12.5},
        {"2.16", 16, false, 18, {{"c2regular", 3}, {"c2regular2", 2}, {"c2regular3", 3}, {"c2rich", 4}, {"c2senior", 4}, {"c2men", 2}},
         {{"counter", 8}, {"fitting", 2}, {"rack", 3}, {"minigameDress1", 1}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}}, 11, 7, 155.25, 5, 12.5},
        {"2.17", 17, false, 18, {{"c2regular", 4}, {"c2regular2", 1}, {"c2regular3", 3}, {"c2rich", 5}, {"c2senior", 4}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 2}, {"rack", 2}, {"minigameDress1", 2}, {"minigameSweater", 1}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklaceMix", 1}}, 11, 7, 169.25, 8.5, 11.5},
        {"2.17b", 17, true, 20, {{"c2regular", 3}, {"c2regular2", 3}, {"c2regular3", 3}, {"c2rich", 5}, {"c2senior", 4}, {"c2men", 2}},
         {{"counter", 9}, {"fitting", 4}, {"minigameDress1", 2}, {"minigameSweater", 1}, {"minigameNecklaceGreen", 2}, {"minigameNecklacePink", 2}}, 13, 7, 192.45, 8, 13.5},
        {"2.19", 19, false, 19, {{"c2regular", 3}, {"c2regular2", 3}, {"c2regular3", 2}, {"c2rich", 3}, {"c2senior", 5}, {"c2men", 3}},
         {{"counter", 8}, {"fitting", 3}, {"rack", 2}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}}, 12, 7, 159.7, 4.5, 11.5},
        {"2.19b", 19, true, 20, {{"c2regular", 3}, {"c2regular2", 4}, {"c2regular3", 2}, {"c2rich", 5}, {"c2senior", 4}, {"c2men", 2}},
         {{"counter", 9}, {"fitting", 3}, {"rack", 1}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklaceMix", 1}}, 14, 6, 186.25, 4.5, 13.5},
        {"2.20", 20, false, 19, {{"c2regular", 4}, {"c2regular2", 2}, {"c2regular3", 3}, {"c2rich", 4}, {"c2senior", 4}, {"c2men", 2}},
         {{"counter", 8}, {"fitting", 3}, {"rack", 2}, {"minigameDress1", 1}, {"minigameSweater", 3}, {"minigameNecklaceGreen", 2}}, 12, 7, 182.15, 6, 12.5},
        {"2.21", 21, false, 17, {{"c2regular", 3}, {"c2regular2", 1}, {"c2regular3", 3}, {"c2rich", 5}, {"c2senior", 5}},
         {{"fitting", 2}, {"minigameDress1", 2}, {"event15_counter", 8}, {"event15_rack", 5}}, 8, 9, 152.25, 7.5, 11.5},
        {"2.22", 22, false, 18, {{"c2regular", 3}, {"c2regular3", 5}, {"c2rich", 4}, {"c2senior", 5}, {"c2men", 1}},
         {{"counter", 7}, {"fitting", 3}, {"rack", 2}, {"minigameDress1", 3}, {"minigameSweater", 1}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}}, 11, 7, 172, 8, 12.5},
        {"2.22b", 22, true, 18, {{"c2regular", 2}, {"c2regular2", 5}, {"c2regular3", 2}, {"c2rich", 3}, {"c2senior", 5}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 1}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}, {"minigameNecklacePink", 1}, {"minigameNecklaceMix", 2}}, 11, 7, 170, 8, 12},
        {"2.23", 23, false, 19, {{"c2regular", 4}, {"c2regular2", 4}, {"c2regular3", 2}, {"c2rich", 4}, {"c2senior", 4}, {"c2men", 1}},
         {{"counter", 10}, {"rack", 2}, {"minigameDress1", 3}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}}, 13, 6, 167.45, 0.5, 12.5},
        {"2.24", 24, false, 20, {{"c2regular", 5}, {"c2regular2", 2}, {"c2regular3", 4}, {"c2rich", 4}, {"c2senior", 4}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 4}, {"rack", 1}, {"minigameDress1", 2}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 2}, {"minigameNecklacePink", 1}}, 13, 7, 187.5, 8, 12.5},
        {"2.24b", 24, true, 11, {{"c2regular", 2}, {"c2regular2", 1}, {"c2regular3", 2}, {"c2rich", 3}, {"c2senior", 2}, {"c2men", 1}},
         {{"counter", 4}, {"fitting", 2}, {"rack", 3}, {"minigameDress1", 2}}, 11, 0, 92, 6.5, 11.5},
        {"2.26", 26, false, 20, {{"c2regular", 4}, {"c2regular2", 3}, {"c2regular3", 3}, {"c2rich", 3}, {"c2senior", 6}, {"c2men", 1}},
         {{"counter", 10}, {"fitting", 2}, {"rack", 1}, {"minigameDress1", 1}, {"minigameSweater", 3}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklacePink", 1}}, 12, 8, 191.3, 8, 12.5},
        {"2.27b", 27, true, 16, {{"c2regular", 4}, {"c2regular2", 2}, {"c2regular3", 2}, {"c2rich", 3}, {"c2senior", 3}, {"c2men", 2}},
         {{"counter", 6}, {"fitting", 3}, {"rack", 4}, {"minigameDress1", 3}}, 0, 16, 145.9, 8.5, 11.5},
        {"2.28", 28, false, 21, {{"c2regular", 3}, {"c2regular2", 1}, {"c2regular3", 5}, {"c2rich", 5}, {"c2senior", 6}, {"c2men", 1}},
         {{"counter", 8}, {"fitting", 6}, {"minigameDress1", 2}, {"minigameSweater", 1}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklaceMix", 2}}, 16, 5, 192.3, 6.5, 12.5},
        {"2.29b", 29, true, 20, {{"c2regular", 2}, {"c2regular2", 3}, {"c2regular3", 4}, {"c2rich", 5}, {"c2senior", 5}, {"c2men", 1}},
         {{"counter", 7}, {"fitting", 4}, {"rack", 2}, {"minigameDress1", 3}, {"minigameSweater", 2}, {"minigameNecklaceGreen", 1}, {"minigameNecklaceViolet", 1}}, 9, 11, 192.3, 8, 12.5},
        {"2.30", 30, false, 22, {{"c2regular", 4}, {"c2regular2", 5}, {"c2regular3", 3}, {"c2rich", 4}, {"c2senior", 5}, {"c2men", 1}},
         {{"counter", 9}, {"fitting", 5}, {"rack", 2}, {"minigameDress1", 3}, {"minigameSweater", 1}, {"minigameNecklaceViolet", 1}, {"minigameNecklaceMix", 1}}, 10, 12, 206, 5, 12},
    };
    return all;
}

// The name must be one that the table holds, because the result of the search is dereferenced
// directly.
const Row& row(const std::string& name) {
    return *std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return r.name == name; });
}

// The shifts from level 10 on share figures across their schedules.
bool later(const Row& r) { return r.level >= 10; }

// Asking rfind to start at position 0 makes it a prefix test: "minigameDress1" is found at 0,
// while "counter" or "challenge5_rack" gives npos. Nothing past the start of the string is
// searched.
bool minigame(const std::string& behaviour) { return behaviour.rfind("minigame", 0) == 0; }

// The order is part of the expected data: a type's position here is its slot in the count vectors
// of the later-shifts test, where the two order sizes follow in slots 6 and 7. Reordering or
// adding a type means rewriting those vectors.
const std::vector<std::string> kTypes = {"c2regular", "c2regular2", "c2regular3", "c2rich", "c2senior", "c2men"};

class ChapterTwoDescriptionsTest : public testing::ChapterDescriptionsFixture {
protected:
    // The 2 is the chapter number, and describe then needs only a level and the bonus flag.
    ChapterTwoDescriptionsTest() : ChapterDescriptionsFixture("gameplay_chapter2_concept", 2) {}
    using ChapterDescriptionsFixture::describe;
    // Declaring an overload in this class hides the base class's describe, so the
    // using-declaration above brings it back. Without it the two-argument call here would not
    // compile.
    core::TablePtr describe(const Row& r) { return describe(r.level, r.bonus); }
};

// Goes through each shift in three steps: the raw trigger tables, the figures counted from the
// schedule, and the flags that sit beside it. ASSERT lines guard pointers that are used next and
// end the whole test when they fail, whereas EXPECT lines let the remaining shifts be checked.
TEST_F(ChapterTwoDescriptionsTest, EveryScheduleMeetsItsRow) {
    // Shifts that must carry the flag. For all others the value has to be absent, since the check
    // further down expects nil there and an explicit false would not match.
    const std::set<std::string> skipShop = {"2.1", "2.8", "2.14", "2.14b", "2.16", "2.19", "2.21", "2.23"};
    const std::set<std::string> skipMeta = {"2.14", "2.16"};
    for (const Row& r : rows()) {
        // Adds the shift's name to any failure inside this iteration, as the same checks run for
        // all rows.
        SCOPED_TRACE(r.name);
        const core::TablePtr desc = describe(r);
        const core::TablePtr behaviours = desc->get("customerBehaviours").asTable();
        const core::TablePtr types = desc->get("characterTypes").asTable();
        const core::TablePtr triggers = desc->get("triggers").asTable();
        ASSERT_NE(triggers, nullptr);
        ASSERT_EQ(static_cast<int>(triggers->length()), r.entries);
        // The raw tables are looked at first because the figures below read only type, behaviour,
        // order and delay. A surplus field in an entry would go unnoticed there.
        for (const Value& v : triggers->array()) {
            const core::TablePtr e = v.asTable();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->get("trigger"), Value("spawn"));
            // each entry is one customer: no group size, shuffle group or parameters
            EXPECT_EQ(e->entries().size(), 5u);
        }

        const std::vector<Entry> s = schedule(desc);
        Counts typeCounts, behaviourCounts;
        int ones = 0, twos = 0;
        // The starting values lie outside any real gap, so the first gap measured replaces both.
        double total = 0, minGap = 1e9, maxGap = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            // A schedule may only name types and behaviours that its own description defines, so
            // both are looked up in this description's tables and not in the baseline.
            EXPECT_TRUE(types->get(Value(s[i].type)).isTable()) << s[i].type;
            EXPECT_TRUE(behaviours->get(Value(s[i].behaviour)).isTable()) << s[i].behaviour;
            ++typeCounts[s[i].type];
            ++behaviourCounts[s[i].behaviour];
            // Has to be checked on its own, because the count that follows takes whatever is not 2
            // as an order of one.
            EXPECT_TRUE(s[i].order == 1 || s[i].order == 2) << s[i].order;
            (s[i].order == 2 ? twos : ones) += 1;
            // Delays are whole multiples of 50 ms; 9550, for example, is 191 times 50. The values
            // are whole numbers held in doubles, so the remainder is exact and can be compared
            // with zero.
            EXPECT_EQ(std::fmod(s[i].delay, 50.0), 0.0) << s[i].delay;
            if (i == 0) {
                // The opening delay is the same in all shifts and is kept out of the gaps. If it
                // counted, the smallest gap would never come out above 0.5 s. The 0.5 in row 2.23
                // comes from a real gap later in its schedule.
                EXPECT_EQ(s[i].delay, 500);
            } else {
                minGap = std::min(minGap, s[i].delay);
                maxGap = std::max(maxGap, s[i].delay);
            }
            // Added for the first entry as well, to match how totalS is counted.
            total += s[i].delay;
        }
        EXPECT_EQ(typeCounts, r.types);
        EXPECT_EQ(behaviourCounts, r.behaviours);
        EXPECT_EQ(ones, r.orderOne);
        EXPECT_EQ(twos, r.orderTwo);
        // The table's seconds are scaled to milliseconds, and a figure such as 136.1 has no exact
        // binary form. The comparison therefore allows the few units of rounding that DOUBLE_EQ
        // accepts, where the counts above must match exactly.
        EXPECT_DOUBLE_EQ(total, r.totalS * 1000);
        EXPECT_DOUBLE_EQ(minGap, r.minGapS * 1000);
        EXPECT_DOUBLE_EQ(maxGap, r.maxGapS * 1000);

        EXPECT_EQ(desc->get("autoStartShift"), Value(true));
        EXPECT_EQ(desc->get("musicMood"), Value("-"));
        const core::TablePtr chances = desc->get("customerChances").asTable();
        ASSERT_NE(chances, nullptr);
        EXPECT_TRUE(sameValue(Value(chances), Value(core::Table::of({{"regular", 100}, {"rich", 100}, {"senior", 100}}))));
        // The expected value is either true or nil, so a shift outside the set fails even if it
        // sets the flag to false. The next check works the same way.
        EXPECT_EQ(desc->get("skipShop"), skipShop.count(r.name) ? Value(true) : Value());
        EXPECT_EQ(desc->get("skipMetaDifficultyIncreaseOnFirstWin"), skipMeta.count(r.name) ? Value(true) : Value());
        EXPECT_TRUE(desc->get("class").isNil());
    }
}

// Levels 10 to 30 together: how behaviours pair with types and order sizes, and how the delays
// spread; level 12 bonus as given; level 16 as level 14 with ten changes.
TEST_F(ChapterTwoDescriptionsTest, TheLaterShiftsPairAndSpaceTheirCustomersAsTheChapterDoes) {
    // behaviour: entries of each type (in kTypes order), then entries ordering one and two
    const std::map<std::string, std::vector<int>> pairs = {
        {"counter", {21, 12, 34, 42, 26, 28, 57, 106}},
        {"fitting", {15, 9, 6, 17, 16, 0, 41, 22}},
        {"rack", {8, 0, 9, 11, 6, 0, 15, 19}},
        {"minigameDress1", {5, 3, 5, 6, 25, 0, 39, 5}},
        {"minigameSweater", {6, 22, 2, 1, 1, 0, 32, 0}},
        {"minigameNecklaceGreen", {9, 4, 2, 4, 7, 0, 26, 0}},
        {"minigameNecklaceViolet", {4, 0, 2, 3, 0, 0, 9, 0}},
        {"minigameNecklacePink", {2, 0, 0, 1, 4, 0, 7, 0}},
        {"minigameNecklaceMix", {2, 2, 2, 1, 2, 0, 8, 1}},
        {"challenge5_counter", {1, 0, 0, 2, 0, 0, 3, 0}},
        {"challenge5_fittingTriple", {0, 0, 1, 1, 1, 0, 3, 0}},
        {"challenge5_rack", {1, 0, 0, 0, 0, 0, 1, 0}},
        {"event15_counter", {2, 0, 2, 2, 2, 0, 3, 5}},
        {"event15_rack", {1, 0, 1, 1, 2, 0, 2, 3}},
    };
    // Filled with zeros under the same keys as the expected table, so a behaviour that never
    // occurs shows up as a row of zeros in the final comparison. Each entry raises one type slot
    // and one order slot, which makes both halves of a row add up alike: for "counter",
    // 21+12+34+42+26+28 = 163 and 57+106 = 163.
    std::map<std::string, std::vector<int>> seen;
    for (const auto& [b, counts] : pairs) seen[b] = std::vector<int>(counts.size(), 0);
    // Gathers the gaps of all later shifts in one list, while the map below counts how often each
    // length occurs, to find the most frequent one.
    std::vector<double> delays;
    std::map<double, int> byValue;
    // Kept by shift name so that the comparisons after the loop can use single schedules without
    // building them again.
    std::map<std::string, std::vector<Entry>> schedules;
    for (const Row& r : rows()) {
        if (!later(r)) continue;
        SCOPED_TRACE(r.name);
        const std::vector<Entry> s = schedule(describe(r));
        schedules[r.name] = s;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Looked up with find, because indexing the map would quietly add an unknown
            // behaviour. The assertion reports its name instead.
            auto it = seen.find(s[i].behaviour);
            ASSERT_NE(it, seen.end()) << s[i].behaviour;
            const auto t = std::find(kTypes.begin(), kTypes.end(), s[i].type);
            ASSERT_NE(t, kTypes.end()) << s[i].type;
            // The distance from the start of kTypes is the slot number, so "c2rich" raises slot 3.
            ++it->second[static_cast<std::size_t>(t - kTypes.begin())];
            // Slot 6 counts orders of one and slot 7 everything else.
            ++it->second[s[i].order == 1 ? 6 : 7];
            // Comes after the pair has been counted: the first entry belongs in the behaviour
            // table, but its fixed 500 ms is no gap between customers.
            if (i == 0) continue;
            delays.push_back(s[i].delay);
            ++byValue[s[i].delay];
            // the fifth group of level 23 comes 500 ms after the fourth; no others less than 4500 ms apart
            if (r.name == std::string("2.23") && i == 4) {
                // Index 4 is the fifth entry. This is the gap that gives row 2.23 its minGapS of
                // 0.5.
                EXPECT_EQ(s[i].delay, 500);
            } else {
                // Both limits are reached: 2.19 and 2.19b have a gap of 4.5 s, and 2.17b and 2.19b
                // one of 13.5 s.
                EXPECT_GE(s[i].delay, 4500);
                EXPECT_LE(s[i].delay, 13500);
            }
        }
        // the mean wait after the first entry, to a tenth of a second
        EXPECT_GE(std::round(meanGapS(s) * 10) / 10, 8.7);
        // Rounding decides at both ends. Shift 2.13 averages 78 s over 9 gaps, or 8.667, which
        // rounds up to the lower limit of 8.7. Shift 2.14b averages 182 s over 18 gaps, or 10.11,
        // which rounds down to the upper limit of 10.1. Against the unrounded means both would
        // fail.
        EXPECT_LE(std::round(meanGapS(s) * 10) / 10, 10.1);
    }
    // Compares keys and all eight slots of each behaviour at once.
    EXPECT_EQ(seen, pairs);
    // One gap fewer than entries in each shift: the 23 rows from level 10 on hold 407 entries, and
    // 407 - 23 = 384.
    EXPECT_EQ(delays.size(), 384u);
    // Counts the gaps from 8 to 11.5 s, both ends included, which is about 85 percent of the 384.
    EXPECT_EQ(std::count_if(delays.begin(), delays.end(), [](double d) { return d >= 8000 && d <= 11500; }), 326);
    // The comparison looks at how often a delay occurs, not at its length. On a tie max_element
    // would return the shortest of the delays.
    const auto mode = std::max_element(byValue.begin(), byValue.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(mode->first, 9500);
    // Exactly one delay may reach the highest count, so the result above does not depend on how a
    // tie is broken.
    EXPECT_EQ(std::count_if(byValue.begin(), byValue.end(), [&](const auto& v) { return v.second == mode->second; }), 1);

    // level 12 bonus, entry by entry
    const std::vector<Entry> example = {
        {"challenge5_counter", "c2regular", 1, 500},       {"minigameNecklaceGreen", "c2regular3", 1, 8750},
        {"challenge5_fittingTriple", "c2rich", 1, 10250},  {"challenge5_rack", "c2regular", 1, 9550},
        {"challenge5_fittingTriple", "c2senior", 1, 10250}, {"challenge5_counter", "c2rich", 1, 9700},
        {"challenge5_fittingTriple", "c2regular3", 1, 11000}, {"minigameNecklaceGreen", "c2rich", 1, 8750},
        {"challenge5_counter", "c2rich", 1, 10700},
    };
    // Indexing adds an empty schedule if the name is missing, which the size assertion then
    // catches before any entry is read. The example agrees with row 2.12b: its delays add up to
    // 79450 ms, and all nine orders are for one product.
    const std::vector<Entry>& twelve = schedules["2.12b"];
    ASSERT_EQ(twelve.size(), example.size());
    for (std::size_t i = 0; i < example.size(); ++i) {
        EXPECT_EQ(twelve[i].behaviour, example[i].behaviour) << i;
        EXPECT_EQ(twelve[i].type, example[i].type) << i;
        EXPECT_EQ(twelve[i].order, example[i].order) << i;
        EXPECT_EQ(twelve[i].delay, example[i].delay) << i;
    }

    // level 16 runs level 14's delays and order sizes, with other behaviours at entries 8, 13,
    // 14, 15 and 18 and other types at entries 1, 6, 9, 13 and 17
    const std::vector<Entry>& fourteen = schedules["2.14"];
    // Taking a second reference by indexing leaves the first one valid, because a std::map does
    // not move its elements when it grows.
    const std::vector<Entry>& sixteen = schedules["2.16"];
    // Both sizes are asserted because the loop below indexes the two schedules with a fixed count
    // of 18.
    ASSERT_EQ(fourteen.size(), 18u);
    ASSERT_EQ(sixteen.size(), 18u);
    // Hold entry numbers counted from 1, as in the comment above, while the index printed when a
    // delay or order differs counts from 0. Entry 13 is in both sets, so the ten changes fall on
    // nine entries.
    std::set<std::size_t> otherBehaviour, otherType;
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(fourteen[i].delay, sixteen[i].delay) << i;
        EXPECT_EQ(fourteen[i].order, sixteen[i].order) << i;
        if (fourteen[i].behaviour != sixteen[i].behaviour) otherBehaviour.insert(i + 1);
        if (fourteen[i].type != sixteen[i].type) otherType.insert(i + 1);
    }
    // Comparing whole sets catches a missing change as well as an additional one.
    EXPECT_EQ(otherBehaviour, (std::set<std::size_t>{8, 13, 14, 15, 18}));
    EXPECT_EQ(otherType, (std::set<std::size_t>{1, 6, 9, 13, 17}));
}

// Levels 1 to 9: the chapter's shape across its first shifts, in play order.
TEST_F(ChapterTwoDescriptionsTest, TheFirstShiftsFollowTheChaptersProgression) {
    // Maps each behaviour to the name of the shift that uses it first.
    std::map<std::string, std::string> firstUse;
    for (const Row& r : rows()) {
        if (later(r)) continue;
        SCOPED_TRACE(r.name);
        const std::vector<Entry> s = schedule(describe(r));
        Counts types, behaviours;
        int twos = 0;
        for (const Entry& e : s) {
            ++types[e.type];
            ++behaviours[e.behaviour];
            // Any order size other than 2 adds nothing here; the first test is the one that limits
            // the sizes to 1 and 2.
            twos += e.order == 2 ? 1 : 0;
            // emplace leaves an existing key alone, so the name stored first stays. That gives the
            // introduction of a behaviour only because rows() is in play order.
            firstUse.emplace(e.behaviour, r.name);
            // men buy at the counter, and a minigame customer orders one product
            if (e.type == "c2men") { EXPECT_EQ(e.behaviour, "counter"); }
            // A rule of these first shifts only: among the later ones, five minigameDress1 entries
            // and one minigameNecklaceMix entry order two products.
            if (minigame(e.behaviour)) { EXPECT_EQ(e.order, 1) << e.behaviour; }
        }
        const int n = static_cast<int>(s.size());
        if (r.level >= 2) {
            // Variety is asked for from level 2 on: at least five different types, and no type
            // more than five times. Shift 2.5 reaches that limit with five c2senior.
            EXPECT_GE(types.size(), 5u);
            for (const auto& [t, count] : types) { EXPECT_LE(count, 5) << t; }
        }
        // Indexing yields 0 if no customer goes to the counter, and the comparison below then
        // fails for the behaviours that do occur.
        const int counter = behaviours["counter"];
        for (const auto& [b, count] : behaviours) { EXPECT_LE(count, counter) << b; }
        // Together with the next line this keeps the counter's share between a third and a half,
        // in whole numbers and without division. In 2.4b, 4 of 12 gives 3*4 = 12, just on the
        // lower limit; in 2.5, 6 of 16 gives 18 >= 16 and 12 <= 16.
        EXPECT_GE(3 * counter, n);
        EXPECT_LE(2 * counter, n);
        if (r.level <= 2) {
            // Levels 1 and 2, including the bonus shift 2.2b, have only orders of one. Orders of
            // two begin with level 3.
            EXPECT_EQ(twos, 0);
        } else {
            // Both limits are reached, with three orders of two in 2.3 and seven in 2.5.
            EXPECT_GE(twos, 3);
            EXPECT_LE(twos, 7);
        }
        // Rounding gives a whole number divided by 10, which is the same double as the literal
        // with one decimal, so the exact comparison for level 5 holds. Its gaps add up to 109.5 s
        // over 15, or 7.3.
        const double mean = std::round(meanGapS(s) * 10) / 10;
        if (r.level == 5) {
            EXPECT_EQ(mean, 7.3);
        } else {
            EXPECT_GE(mean, 9.0);
            // Shift 2.1 averages 71.5 s over 7 gaps, or 10.21, and meets this limit only after
            // rounding.
            EXPECT_LE(mean, 10.2);
        }
    }
    const std::map<std::string, std::string> introduced = {
        {"counter", "2.1"}, {"fitting", "2.1"}, {"rack", "2.1"}, {"minigameDress1", "2.1"}, {"minigameSweater", "2.3"},
        {"minigameNecklaceGreen", "2.5"}, {"minigameNecklaceMix", "2.5"}, {"minigameNecklaceViolet", "2.7b"}, {"minigameNecklacePink", "2.9"},
    };
    // Comparing the whole map also fails if one of these shifts uses a behaviour that is not
    // listed.
    EXPECT_EQ(firstUse, introduced);
}

// What the modules set beyond the schedule; every other shift leaves the pre-filled tables alone.
// The layout's objects without the `visible` of the event props ("event..." names), which a
// level with an event may bring into view.
Value withoutEventPropsShown(const Value& objects) {
    // The copy has to reach all levels, because the tables changed below lie deep inside the
    // object list. If inner tables were shared, clearing `visible` would alter the baseline that
    // later shifts are compared with.
    const core::TablePtr copy = core::copy(objects.asTable(), core::kAllLevels);
    for (const auto& [id, entry] : copy->entries()) {
        const core::TablePtr setup = entry.asTable()->get("objects").asTable()->get(1).asTable();
        // Clears only `visible`, and both sides of a comparison go through this function. An event
        // prop may thus be shown or hidden, but any other change to it is still noticed.
        if (setup->get("name").asString().rfind("event", 0) == 0) setup->set("visible", Value());
    }
    return Value(copy);
}

// Works in two passes. The loop compares each shift with the baseline table by table and skips the
// tables that a named shift is known to change. The part after the loop then checks what those
// skipped tables contain, so a shift added to an exception needs a check there too.
TEST_F(ChapterTwoDescriptionsTest, OverridesSitOnTheirShiftsOnly) {
    const core::TablePtr base = fresh();
    // Event props are disregarded only when the table is "objects" and the shift has an event
    // description. In all other cases the tables must match in full.
    const auto same = [&](const core::TablePtr& desc, const char* key) {
        if (std::string(key) == "objects" && desc->get("eventDesc").isTable()) {
            return sameValue(withoutEventPropsShown(desc->get(key)), withoutEventPropsShown(base->get(key)));
        }
        return sameValue(desc->get(key), base->get(key));
    };
    // In these three shifts products and checkout bonuses earn nothing. They therefore differ from
    // the baseline in values, characterTypes and eventProductSettings.
    const std::set<std::string> moneyless = {"2.2b", "2.7b", "2.19b"};
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.name);
        const core::TablePtr desc = describe(r);
        const std::string name = r.name;
        // 2.17 is exempt for another reason: it changes the start mood and the eating times, which
        // are checked at the end of this test.
        if (!moneyless.count(name) && name != "2.17") {
            EXPECT_TRUE(same(desc, "values"));
            EXPECT_TRUE(same(desc, "characterTypes"));
        }
        // 2.19b is missing from this exception although it is one of the moneyless shifts, since
        // it leaves the event values as they are.
        if (name != "2.2b" && name != "2.7b") { EXPECT_TRUE(same(desc, "eventValues")); }
        // 2.5 changes cleaning times and 2.17 the speed at which moods drop; the last loop over
        // the layout compares both object by object.
        if (name != "2.5" && name != "2.17") { EXPECT_TRUE(same(desc, "objects")); }
        if (name != "2.19b") { EXPECT_TRUE(same(desc, "defaultProductSettings")); }
        EXPECT_TRUE(same(desc, "productSettings"));
        EXPECT_TRUE(same(desc, "customerBehaviours"));
        if (moneyless.count(name)) {
            // every product of the location earns the event nothing
            const core::TablePtr products = desc->get("eventProductSettings").asTable();
            ASSERT_NE(products, nullptr);
            // The number is checked separately, because the loop below would also pass with
            // products missing or with an empty table.
            EXPECT_EQ(products->entries().size(), 14u);
            for (const auto& [product, settings] : products->entries()) {
                // The settings must consist of this one field; a second field beside points fails.
                EXPECT_TRUE(sameValue(settings, Value(core::Table::of({{"points", 0}})))) << product.describe();
                // Looks the product up in the baseline, so an override under an id that the
                // location does not have is caught.
                EXPECT_TRUE(base->get("productSettings").asTable()->get(product).isTable()) << product.describe();
            }
            for (const std::string& t : kTypes) {
                EXPECT_EQ(desc->get("characterTypes").asTable()->get(Value(t)).asTable()->get("checkoutBonus"), Value(0)) << t;
            }
            const core::TablePtr values = desc->get("values").asTable();
            for (const char* mood : {"checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal", "checkoutBonusMoodHappy",
                                     "checkoutBonusMoodEcstatic", "defaultProductValue"}) {
                EXPECT_TRUE(tenZeros(values->get(mood))) << mood;
            }
            // A single number, unlike the entries above, which are checked with tenZeros.
            EXPECT_EQ(values->get("mouseBonus"), Value(0));
        } else {
            EXPECT_TRUE(same(desc, "eventProductSettings"));
        }
        // Only 2.16 replaces the hero, and it uses two different ids: one for the shift and one
        // for the summary.
        EXPECT_EQ(desc->get("heroId"), name == "2.16" ? Value("event12_diane") : Value());
        EXPECT_EQ(desc->get("summaryHero"), name == "2.16" ? Value("diane") : Value());
        EXPECT_TRUE(desc->get("forceMaxTraySize").isNil());
        // Four bonus shifts bring their own scores, one set for 2.22b and another shared by 2.24b,
        // 2.27b and 2.29b. In both sets the first and third lists are the same three rising
        // numbers and the middle one has five.
        const Value scores = desc->get("scores");
        if (name == "2.22b") {
            EXPECT_TRUE(sameValue(scores, Value(core::Table::list({core::Table::list({1675, 1925, 2200}),
                                                                   core::Table::list({1150, 1500, 1975, 2250, 2650}),
                                                                   core::Table::list({1675, 1925, 2200})}))));
        } else if (name == "2.24b" || name == "2.27b" || name == "2.29b") {
            EXPECT_TRUE(sameValue(scores, Value(core::Table::list({core::Table::list({800, 1025, 1275}),
                                                                   core::Table::list({680, 865, 1100, 1400, 1600}),
                                                                   core::Table::list({800, 1025, 1275})}))));
        } else {
            EXPECT_TRUE(scores.isNil());
        }
    }

    const core::TablePtr baseValues = base->get("values").asTable();
    // Shift 2.2b was exempt from the comparison of values and eventValues in the loop, so its
    // changed and its unchanged keys are checked here.
    const core::TablePtr two = describe(row("2.2b"));
    const core::TablePtr twoValues = two->get("values").asTable();
    for (const char* key : {"cleanBonus", "cleanBonusComboAdd", "moneyCustomerChain2", "moneyCustomerChain3", "moneyCustomerChain4",
                            "moneyCustomerChain5", "moneyFullOrderAtOncePerProduct", "cleanStoreBonus"}) {
        EXPECT_EQ(twoValues->get(key), Value(0)) << key;
    }
    // the quick and minigame bonuses, the empty-tray bonus and the combo stay as the values file has them
    for (const char* key : {"quickBonus", "quickBonusTimeBase", "minigameQuickBonus", "sewingQuickBonus", "emptyTrayBonus", "comboMultiplier"}) {
        EXPECT_TRUE(sameValue(twoValues->get(key), baseValues->get(key))) << key;
    }
    EXPECT_EQ(two->get("eventValues").asTable()->get("moneyFullOrderAtOncePerProduct"), Value(0));
    // The combo multiplier is zero only in the event values; the one in values was just compared
    // with the baseline and is unchanged.
    EXPECT_EQ(two->get("eventValues").asTable()->get("comboMultiplier"), Value(0));
    EXPECT_EQ(two->get("eventValues").asTable()->get("quickBonus"), base->get("eventValues").asTable()->get("quickBonus"));

    const core::TablePtr seven = describe(row("2.7b"));
    const core::TablePtr sevenValues = seven->get("values").asTable();
    // The two cleaning bonuses keep an amount in 2.7b, whereas 2.2b sets both to 0.
    EXPECT_EQ(sevenValues->get("cleanBonus"), Value(100));
    EXPECT_EQ(sevenValues->get("cleanBonusComboAdd"), Value(150));
    for (const char* key : {"moneyCustomerChain2", "moneyCustomerChain5", "cleanStoreBonus", "emptyTrayBonus", "quickBonus", "moneyFullOrderAtOncePerProduct"}) {
        // 2.7b goes further than 2.2b: the quick and empty-tray bonuses, which stay in 2.2b, are 0
        // here as well.
        EXPECT_EQ(sevenValues->get(key), Value(0)) << key;
    }
    for (const char* key : {"quickBonusTimeBase", "quickBonusTimePerProduct", "minigameQuickBonusTime", "minigameQuickBonus", "sewingQuickBonus"}) {
        EXPECT_TRUE(tenZeros(sevenValues->get(key))) << key;
    }
    for (const char* key : {"comboMultiplier", "quickBonus", "moneyFullOrderAtOncePerProduct"}) {
        EXPECT_EQ(seven->get("eventValues").asTable()->get(key), Value(0)) << key;
    }
    // As in 2.2b, the multiplier in values stays while the one in the event values is 0.
    EXPECT_TRUE(sameValue(sevenValues->get("comboMultiplier"), baseValues->get("comboMultiplier")));

    const core::TablePtr nineteen = describe(row("2.19b"));
    // Explains the exception for defaultProductSettings in the loop: besides the listed products,
    // the default for products is worth no points either.
    EXPECT_EQ(nineteen->get("defaultProductSettings").asTable()->get("points"), Value(0));
    EXPECT_TRUE(same(nineteen, "eventValues"));
    EXPECT_TRUE(sameValue(nineteen->get("values").asTable()->get("cleanBonus"), baseValues->get("cleanBonus")));

    const core::TablePtr five = describe(row("2.5"))->get("objects").asTable();
    const core::TablePtr seventeen = describe(row("2.17"));
    const core::TablePtr moods = seventeen->get("objects").asTable();
    // Returns the settings table at index 1 of a layout object. Ids are passed as doubles; one
    // such as 3904344489 is too large for a signed 32-bit integer but exact as a double, so
    // comparing ids with == works.
    const auto setup = [](const core::TablePtr& objects, double id) {
        return objects->get(Value(id)).asTable()->get("objects").asTable()->get(1).asTable();
    };
    // Walks the baseline's objects, so each one must still exist in both shifts and the unchanged
    // ones are compared too.
    for (const auto& [id, entry] : base->get("objects").asTable()->entries()) {
        const double layoutId = id.asNumber();
        const bool table = layoutId == 1875627672.0 || layoutId == 3904344489.0 || layoutId == 3904344490.0;
        // The three tables take 4000 to clean in 2.5, and the other objects keep the baseline's
        // value. This shows that the change did not spread across the layout.
        EXPECT_EQ(setup(five, layoutId)->get("cleanDuration"), table ? Value(4000) : setup(base->get("objects").asTable(), layoutId)->get("cleanDuration"));
        // The three tables and three further objects, six in all, get the slower or faster mood
        // drop of 2.17.
        const bool station = table || layoutId == 2854503796.0 || layoutId == 1945499767.0 || layoutId == 1451277695.0;
        EXPECT_EQ(setup(moods, layoutId)->get("moodDropSpeed"), station ? Value(0.5) : setup(base->get("objects").asTable(), layoutId)->get("moodDropSpeed"));
    }
    // This and the eating times below are why 2.17 is left out of the comparison of values and
    // characterTypes in the loop.
    EXPECT_EQ(seventeen->get("values").asTable()->get("startMood"), Value(1));
    for (const std::string& t : kTypes) {
        EXPECT_EQ(seventeen->get("characterTypes").asTable()->get(Value(t)).asTable()->get("eatingTime"), Value(12000)) << t;
    }
}

}  // namespace
}  // namespace atelier::host
