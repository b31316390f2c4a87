/*
 * Checks the level modules of chapter 3 against two tables of expected figures: full spawn lists
 * for a few levels, and summary figures for the shifts and bonus levels from level 4 on. Each test
 * obtains a module's table from the fixture's describe(), and four of them pass it through
 * schedule() to get a list of entries to compare. A level is keyed by its number and a bonus flag,
 * and its name ends in b when the flag is set. The tests go from single spawns, through whole
 * schedules and per-level figures, to sums over many levels, and end with the settings outside the
 * schedules.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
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
using testing::sameValue;
using testing::tenZeros;
using Counts = std::map<std::string, int>;
using Entry = testing::ScheduleEntry;
using testing::meanGapS;
using testing::schedule;

// The schedules given entry by entry.
struct Given {
    // Serves only as the trace label on a failure; the module is found through level and bonus, so
    // these must agree with the name.
    const char* name;
    int level;
    bool bonus;
    // Each entry reads behaviour, customer type, order size, delay in milliseconds and group size,
    // the last being 0 where the spawn states none. The delay counts from the spawn before, so 500
    // then 8000 puts the second group 8.5 s into the level.
    std::vector<Entry> entries;
};

// The list is built on the first call and lives until the program ends, so callers may hold the
// reference. Levels 3.4 and 3.12b also stand in rows(), so a change to either schedule has to be
// made in both places.
const std::vector<Given>& given() {
    static const std::vector<Given> all = {
        {"3.1", 1, false,
        {{"counter", "c3regular4", 1, 500, 0},
         {"fitting", "c3rich1", 1, 8000, 1},
         {"shoes", "c3regular", 1, 11000, 0},
         {"counter", "c3rich2man", 1, 10500, 0},
         {"fitting", "c3regular4", 1, 11000, 0},
         {"counter", "c3regular3", 1, 11000, 0},
         {"fitting", "c3regular2", 1, 10500, 1},
         {"shoes", "c3regular3", 1, 9500, 0},
         {"counter", "c3regular2", 1, 11500, 0}}},
        {"3.2", 2, false,
        {{"counter", "c3regular4", 1, 500, 0},
         {"shoes", "c3regular4", 1, 8000, 0},
         {"fitting", "c3regular", 1, 12000, 1},
         {"searchbin", "c3regular", 1, 11500, 0},
         {"counter", "c3rich2", 1, 12000, 0},
         {"fitting", "c3regular4", 1, 11500, 0},
         {"shoes", "c3regular3", 1, 9000, 0},
         {"counter", "c3regular2", 1, 11500, 0},
         {"fitting", "c3rich1", 1, 9500, 0},
         {"counter", "c3rich2man", 1, 11500, 0}}},
        {"3.2b", 2, true,
        {{"counter", "c3rich2", 1, 500, 0},
         {"shoes", "c3regular3", 1, 8000, 0},
         {"fitting", "c3regular", 1, 11500, 0},
         {"shoes", "c3regular2", 1, 9000, 0},
         {"counter", "c3rich2man", 1, 11500, 0},
         {"fitting", "c3rich1", 1, 12000, 1},
         {"searchbin", "c3regular", 1, 11500, 0},
         {"counter", "c3regular4", 1, 12000, 0},
         {"fitting", "c3regular4", 1, 9500, 0},
         {"counter", "c3regular2", 1, 11500, 0}}},
        {"3.3", 3, false,
        {{"minigameWatchCircle", "c3regular3", 1, 500, 0},
         {"fitting", "c3rich1", 1, 8500, 1},
         {"counter", "c3regular2", 1, 11500, 0},
         {"shoes", "c3rich2", 1, 10000, 0},
         {"counter", "c3regular2", 1, 11500, 0},
         {"shoes", "c3regular2", 1, 11500, 0},
         {"counter", "c3regular2", 1, 12000, 0},
         {"searchbin", "c3rich2", 1, 11500, 0},
         {"fitting", "c3regular4", 1, 10000, 0},
         {"minigameWatchCircle", "c3rich2man", 1, 11500, 0}}},
        {"3.4", 4, false,
        {{"shoes", "c3regular", 1, 500, 0},
         {"searchbin", "c3rich2man", 1, 8000, 0},
         {"minigameWatchCircle", "c3rich1", 1, 11500, 0},
         {"fitting", "c3regular", 1, 10500, 0},
         {"fitting", "c3regular4", 1, 11500, 0},
         {"counter", "c3regular", 1, 11500, 0},
         {"shoes", "c3regular", 1, 9500, 0},
         {"fitting", "c3regular2", 1, 11500, 0},
         {"minigameWatchCircle", "c3regular", 1, 11500, 0},
         {"fitting", "c3rich1", 1, 9500, 1},
         {"counter", "c3rich2man", 1, 11500, 0}}},
        {"3.12b", 12, true,
        {{"counter", "c3regular3", 1, 500, 0},
         {"minigameWatchCircle", "c3regular4", 1, 600, 0},
         {"shoes", "c3regular3", 1, 750, 0},
         {"fitting", "c3regular4", 1, 500, 1},
         {"searchbin", "c3regular2", 2, 500, 0},
         {"counter", "c3regular", 1, 25500, 0},
         {"fitting", "c3rich1", 1, 500, 1},
         {"minigameWatchSquare", "c3rich2", 1, 700, 0},
         {"counter", "c3regular", 2, 500, 0},
         {"fitting", "c3regular3", 1, 500, 1},
         {"shoes", "c3regular4", 1, 24000, 0},
         {"fitting", "c3regular4", 2, 500, 1},
         {"counter", "c3regular3", 1, 900, 0},
         {"minigameWatchTriangle", "c3rich2", 1, 300, 0},
         {"fitting", "c3regular2", 2, 500, 0},
         {"counter", "c3regular", 1, 22500, 0},
         {"fitting", "c3regular", 1, 500, 0},
         {"counter", "c3rich2man", 1, 700, 0}}},
    };
    return all;
}

// One shift or challenge level from level 4 on, by its figures.
struct Row {
    const char* name;
    int level;
    bool bonus;
    // groups counts the spawns, twos those with an order size of 2, and minigames those whose
    // behaviour passes minigame(). In 3.7 all 11 groups order two, while in 3.7b just one does.
    int groups, twos, minigames;
    // The units differ: totalS is in seconds and includes the first delay, while minGap and maxGap
    // are in milliseconds and leave it out. For 3.4 the delays add up to 107000, which is 107 s,
    // and the gaps after the opening 500 run from 8000 to 11500.
    double totalS, minGap, maxGap;
};

const std::vector<Row>& rows() {
    // Keep the shifts in rising level order: the test over all shifts records the first row in
    // which a behaviour turns up and takes it for the lowest level.
    static const std::vector<Row> all = {
        {"3.4", 4, false, 11, 0, 2, 107, 8000, 11500},
        {"3.5", 5, false, 10, 3, 3, 98.6, 8500, 12500},
        {"3.7", 7, false, 11, 11, 2, 108.5, 9000, 12000},
        {"3.8", 8, false, 12, 2, 3, 116.5, 8500, 12000},
        {"3.9", 9, false, 12, 3, 3, 116, 7500, 12000},
        {"3.11", 11, false, 13, 3, 4, 129, 8500, 12000},
        {"3.12", 12, false, 12, 3, 3, 121, 8500, 12500},
        {"3.13", 13, false, 13, 5, 6, 136, 8500, 14000},
        {"3.14", 14, false, 14, 4, 4, 137.1, 8500, 11500},
        {"3.16", 16, false, 15, 3, 4, 148.9, 8500, 12500},
        {"3.17", 17, false, 16, 5, 3, 157.4, 8500, 12000},
        {"3.18", 18, false, 17, 5, 3, 161.9, 0, 12500},
        {"3.19", 19, false, 16, 6, 4, 165, 8000, 12500},
        {"3.21", 21, false, 17, 6, 3, 177.7, 8500, 12500},
        {"3.22", 22, false, 18, 6, 5, 180.9, 8500, 12500},
        {"3.24", 24, false, 19, 6, 5, 192, 8000, 12500},
        {"3.25", 25, false, 20, 5, 5, 199.5, 8500, 12500},
        {"3.4b", 4, true, 12, 0, 2, 122.5, 8000, 15500},
        {"3.7b", 7, true, 11, 1, 2, 108.5, 9000, 12000},
        {"3.9b", 9, true, 12, 3, 0, 116, 7500, 12000},
        {"3.12b", 12, true, 18, 4, 3, 80.45, 300, 25500},
        {"3.14b", 14, true, 14, 4, 4, 137.1, 8500, 11500},
        {"3.17b", 17, true, 16, 5, 3, 157.4, 8500, 12000},
        {"3.19b", 19, true, 20, 6, 7, 201.5, 5500, 12500},
        {"3.22b", 22, true, 18, 6, 5, 180.9, 8500, 12500},
        {"3.24b", 24, true, 19, 6, 5, 192, 8000, 12500},
    };
    return all;
}

// Leaving off the first letter lets one search match both spellings, as in minigameWatchCircle and
// fittingMinigameDress, and it also finds names behind a prefix such as challenge8_.
bool minigame(const std::string& behaviour) { return behaviour.find("inigame") != std::string::npos; }

// Takes the full name, not the number, and compares it whole: "3.12" matches but "3.12b" does not,
// whereas level 4 is listed in both forms.
bool showsEventProps(const std::string& level) {
    for (const char* shows : {"3.4", "3.4b", "3.11", "3.12", "3.14", "3.16", "3.21", "3.24"}) {
        if (level == shows) return true;
    }
    return false;
}

// The complete set of customer types a spawn may use. The last test also walks it to check each
// type's checkoutBonus, so a new type has to be added here and to the expected type counts.
const std::vector<std::string> kTypes = {"c3regular", "c3regular2", "c3regular3", "c3regular4", "c3rich1", "c3rich2", "c3rich2man"};

// Ties the shared fixture to one location and to chapter 3, which is why the tests hand describe()
// only a level and a bonus flag.
class ChapterThreeDescriptionsTest : public testing::ChapterDescriptionsFixture {
protected:
    ChapterThreeDescriptionsTest() : ChapterDescriptionsFixture("gameplay_chapter3_flagship", 3) {}
};

// Every module of the chapter up to level 25: its common keys, and entries of spawns of one
// customer each, of the chapter's types and the location's behaviours.
TEST_F(ChapterThreeDescriptionsTest, EveryModuleHoldsTheCommonKeysAndOneCustomerSpawns) {
    std::vector<std::pair<int, bool>> levels;
    for (const Given& g : given()) levels.emplace_back(g.level, g.bonus);
    for (const Row& r : rows()) levels.emplace_back(r.level, r.bonus);
    std::sort(levels.begin(), levels.end());
    // std::unique drops only neighbouring duplicates, so the sort has to come first. The 6 given
    // levels and 26 rows make 32 pairs; 3.4 and 3.12b occur twice, which leaves the 30 expected
    // below.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    EXPECT_EQ(levels.size(), 30u);
    for (const auto& [level, bonus] : levels) {
        SCOPED_TRACE(std::to_string(level) + (bonus ? "b" : ""));
        const core::TablePtr desc = describe(level, bonus);
        EXPECT_EQ(desc->get("autoStartShift"), Value(true));
        EXPECT_EQ(desc->get("musicMood"), Value("-"));
        // The first shift is the one module without the senior entry; it is also the only one
        // where skipShop is set, and elsewhere that key must be nil.
        const Value chances = level == 1 && !bonus ? Value(core::Table::of({{"regular", 100}, {"rich", 100}}))
                                                   : Value(core::Table::of({{"regular", 100}, {"rich", 100}, {"senior", 100}}));
        EXPECT_TRUE(sameValue(desc->get("customerChances"), chances));
        EXPECT_EQ(desc->get("skipShop"), level == 1 && !bonus ? Value(true) : Value());
        EXPECT_TRUE(desc->get("class").isNil());
        const core::TablePtr triggers = desc->get("triggers").asTable();
        // An ASSERT is used because the loop dereferences the pointer; a failure ends the whole
        // test, so the levels after it go unchecked.
        ASSERT_NE(triggers, nullptr);
        for (const Value& v : triggers->array()) {
            const core::TablePtr e = v.asTable();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->get("trigger"), Value("spawn"));
            // The behaviour a spawn names must have its own table in the same module, so a
            // misspelt ID fails here. The type gets the same lookup in characterTypes below,
            // besides having to be in kTypes.
            EXPECT_TRUE(desc->get("customerBehaviours").asTable()->get(e->get("behaviourID")).isTable()) << e->get("behaviourID").describe();
            const Value type = e->get("traits");
            EXPECT_NE(std::find(kTypes.begin(), kTypes.end(), type.asString()), kTypes.end()) << type.describe();
            EXPECT_TRUE(desc->get("characterTypes").asTable()->get(type).isTable());
            // A spawn may leave the group size out or state 1, nothing else. The tests over many
            // levels count how often it is stated.
            EXPECT_TRUE(e->get("groupSize").isNil() || e->get("groupSize") == Value(1));
            EXPECT_TRUE(e->get("shuffleGroup").isNil() && e->get("params").isNil());
            const double delay = e->get("delay").asNumber(-1);
            // Delays must be multiples of 50 ms. Should the fallback of -1 come back instead of a
            // delay, fmod gives -1 and the check fails too.
            EXPECT_EQ(std::fmod(delay, 50.0), 0.0) << delay;
        }
    }
}

TEST_F(ChapterThreeDescriptionsTest, TheGivenSchedulesStandEntryByEntry) {
    for (const Given& g : given()) {
        SCOPED_TRACE(g.name);
        // The vectors are compared whole, so length, order and every field of an entry have to
        // agree.
        EXPECT_EQ(schedule(describe(g.level, g.bonus)), g.entries);
    }
}

TEST_F(ChapterThreeDescriptionsTest, EveryShiftAndChallengeMeetsItsRow) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.name);
        const std::vector<Entry> s = schedule(describe(r.level, r.bonus));
        // Stops the test on a wrong count, since s[0] is read further down and the remaining
        // figures would mean little.
        ASSERT_EQ(static_cast<int>(s.size()), r.groups);
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Entry& e) { return e.order == 2; }), r.twos);
        // Order sizes other than 1 and 2 are ruled out here; the later tests rely on this when
        // they count everything that is not a 2 as a one.
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Entry& e) { return e.order != 1 && e.order != 2; }), 0);
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Entry& e) { return minigame(e.behaviour); }), r.minigames);
        // The starting values lie outside the real gaps, so the first gap compared replaces both.
        double total = 0, lowest = 1e9, highest = -1;
        for (std::size_t i = 0; i < s.size(); ++i) {
            total += s[i].delay;
            // The first delay is the wait before the level's opening group, not a gap between
            // groups, so it enters the total only.
            if (i == 0) continue;
            lowest = std::min(lowest, s[i].delay);
            highest = std::max(highest, s[i].delay);
        }
        // Seconds such as 98.6 have no exact binary form, so the product may be off in its last
        // bits; this comparison allows for that, whereas the gaps are whole numbers and can be
        // compared exactly.
        EXPECT_DOUBLE_EQ(total, r.totalS * 1000);
        EXPECT_EQ(lowest, r.minGap);
        EXPECT_EQ(highest, r.maxGap);
        // Levels open with a group after half a second, except the level 21 shift, which waits 800
        // ms.
        EXPECT_EQ(s[0].delay, r.level == 21 && !r.bonus ? 800 : 500);
    }
}

// Levels 4 to 25 together: the customer types, the behaviours and the shifts they occur in,
// stated group sizes, order sizes and the pace.
TEST_F(ChapterThreeDescriptionsTest, TheShiftsTogetherAreAsTheChapterCountsThem) {
    Counts types, behaviours, users;
    int groupSizes = 0, ones = 0, twos = 0;
    std::map<std::string, int> firstLevel;
    for (const Row& r : rows()) {
        if (r.bonus) continue;
        SCOPED_TRACE(r.name);
        const std::vector<Entry> s = schedule(describe(r.level, false));
        // Counts for this shift alone, kept apart from the running totals so that each behaviour
        // can be credited once per shift.
        Counts here;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const Entry& e = s[i];
            ++types[e.type];
            ++behaviours[e.behaviour];
            ++here[e.behaviour];
            groupSizes += e.groupSize == 1 ? 1 : 0;
            (e.order == 2 ? twos : ones) += 1;
            if (i == 0) continue;
            // one group every 7.5 to 14 s; level 18's eleventh comes with its tenth
            if (r.level == 18 && i == 10) {
                EXPECT_EQ(e, (Entry{"shoes", "c3regular3", 2, 0, 0}));
            } else {
                EXPECT_GE(e.delay, 7500);
                EXPECT_LE(e.delay, 14000);
            }
        }
        for (const auto& [b, n] : here) {
            // Adds one per shift however often the behaviour occurs in it, so a behaviour used in
            // every shift reaches 17, the number of shifts in rows().
            ++users[b];
            // emplace leaves an existing key alone, so the level stored is that of the first shift
            // with this behaviour.
            firstLevel.emplace(b, r.level);
        }
        // Reading with [] inserts a missing key with 0. These checks therefore follow the loop
        // above, which would otherwise count an absent behaviour as used.
        EXPECT_GT(here["counter"], 0);
        EXPECT_GT(here["fitting"], 0);
        // The mean is rounded to one decimal before it is compared, so 10.06 becomes 10.1 and
        // passes, while 10.04 becomes 10 and fails.
        EXPECT_GE(std::round(meanGapS(s) * 10) / 10, 10.1);
        EXPECT_LE(std::round(meanGapS(s) * 10) / 10, 11.3);
    }
    // The type counts and the behaviour counts each add up to 246, the sum of groups over the
    // shift rows. Changing one spawn usually means changing several of these figures together.
    EXPECT_EQ(types, (Counts{{"c3regular", 54}, {"c3regular4", 48}, {"c3regular3", 39}, {"c3regular2", 38}, {"c3rich2", 35}, {"c3rich2man", 18}, {"c3rich1", 14}}));
    EXPECT_EQ(behaviours, (Counts{{"counter", 76}, {"fitting", 60}, {"shoes", 27}, {"searchbin", 21}, {"fittingMinigameDress", 20},
                                  {"minigameWatchCircle", 14}, {"shoesMinigameLace", 11}, {"minigameWatchSquare", 11}, {"minigameWatchTriangle", 6}}));
    EXPECT_EQ(users, (Counts{{"counter", 17}, {"fitting", 17}, {"shoes", 14}, {"searchbin", 15}, {"fittingMinigameDress", 14},
                             {"minigameWatchCircle", 12}, {"shoesMinigameLace", 8}, {"minigameWatchSquare", 10}, {"minigameWatchTriangle", 6}}));
    EXPECT_EQ(groupSizes, 19);
    EXPECT_EQ(ones, 170);
    // With the ones this again makes 246, and 76 is also the sum of the twos column over the
    // shifts.
    EXPECT_EQ(twos, 76);
    // A behaviour that never occurred would read as 0 here and fail.
    EXPECT_EQ(firstLevel["minigameWatchSquare"], 9);
    EXPECT_EQ(firstLevel["minigameWatchTriangle"], 17);
}

TEST_F(ChapterThreeDescriptionsTest, TheChallengesTogetherAreAsTheChapterCountsThem) {
    Counts types, common, own9, own19;
    int groupSizes = 0, ones = 0, twos = 0;
    // Bonus levels that reuse the delays of the shift with the same number. Their rows show it:
    // 3.7 and 3.7b both total 108.5 s with gaps from 9000 to 12000.
    const std::set<int> sameWaits = {7, 9, 14, 17, 22, 24};
    for (const Row& r : rows()) {
        if (!r.bonus) continue;
        SCOPED_TRACE(r.name);
        const std::vector<Entry> s = schedule(describe(r.level, true));
        for (std::size_t i = 0; i < s.size(); ++i) {
            const Entry& e = s[i];
            ++types[e.type];
            // The conditional picks one of three maps and the increment acts on that map itself.
            // Levels 9 and 19 are kept apart because their behaviours carry prefixes of their own,
            // challenge4_ and challenge8_.
            ++(r.level == 9 ? own9 : r.level == 19 ? own19 : common)[e.behaviour];
            groupSizes += e.groupSize == 1 ? 1 : 0;
            (e.order == 2 ? twos : ones) += 1;
            // Level 12 bonus is left out of the pace check because its gaps run from 300 to 25500
            // ms; its exact entries are in given().
            if (i == 0 || r.level == 12) continue;
            // the chapter's pace, but once 15.5 s in level 4 bonus and once 5.5 s in level 19 bonus
            const bool odd = (r.level == 4 && e.delay == 15500) || (r.level == 19 && e.delay == 5500);
            if (!odd) {
                EXPECT_GE(e.delay, 7500);
                EXPECT_LE(e.delay, 12500);
            }
        }
        // The range check above lets this delay through however often it occurs, so the count
        // holds it to a single use; level 19 gets the same treatment for 5500.
        if (r.level == 4) { EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Entry& e) { return e.delay == 15500; }), 1); }
        if (r.level == 19) { EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const Entry& e) { return e.delay == 5500; }), 1); }
        if (r.level == 7) {
            // The row allows level 7 bonus one order of two, so finding it at the front means the
            // other ten groups order one.
            EXPECT_EQ(s[0].order, 2);  // only the first group orders two
        }
        if (sameWaits.count(r.level)) {
            // the waits of the shift before, in another order
            const std::vector<Entry> before = schedule(describe(r.level, false));
            std::vector<double> mine, theirs;
            for (const Entry& e : s) mine.push_back(e.delay);
            for (const Entry& e : before) theirs.push_back(e.delay);
            // This must run before the sorts, which rearrange both lists in place. Unsorted they
            // have to differ, and sorted they have to match, so each delay occurs equally often in
            // both.
            EXPECT_NE(mine, theirs);
            std::sort(mine.begin(), mine.end());
            std::sort(theirs.begin(), theirs.end());
            EXPECT_EQ(mine, theirs);
        }
    }
    EXPECT_EQ(types, (Counts{{"c3regular", 31}, {"c3regular4", 26}, {"c3regular3", 24}, {"c3regular2", 20}, {"c3rich2", 19}, {"c3rich2man", 12}, {"c3rich1", 8}}));
    EXPECT_EQ(common, (Counts{{"counter", 33}, {"fitting", 28}, {"shoes", 14}, {"searchbin", 9}, {"minigameWatchCircle", 8}, {"fittingMinigameDress", 5},
                              {"minigameWatchTriangle", 4}, {"shoesMinigameLace", 4}, {"minigameWatchSquare", 3}}));
    EXPECT_EQ(own9, (Counts{{"challenge4_counter", 6}, {"challenge4_fitting", 4}, {"challenge4_searchbin", 1}, {"challenge4_shoes", 1}}));
    // These 20 entries, the 12 of level 9 and the 108 in common make 140, the sum of groups over
    // the bonus rows and also 105 ones plus 35 twos.
    EXPECT_EQ(own19, (Counts{{"challenge8_counter", 7}, {"challenge8_fitting", 3}, {"challenge8_shoes", 3}, {"challenge8_fittingMinigameDress", 2},
                             {"challenge8_minigameWatchSquare", 2}, {"challenge8_shoesMinigameLace", 2}, {"challenge8_minigameWatchCircle", 1}}));
    EXPECT_EQ(groupSizes, 14);
    EXPECT_EQ(ones, 105);
    EXPECT_EQ(twos, 35);
}

// What single modules set beyond their schedules; every other module leaves the pre-filled tables alone.
TEST_F(ChapterThreeDescriptionsTest, OverridesSitOnTheirLevelsOnly) {
    // The reference for everything a module should leave alone; same() compares one top-level key
    // of a module with it.
    const core::TablePtr base = fresh();
    const auto same = [&](const core::TablePtr& desc, const char* key) { return sameValue(desc->get(key), base->get(key)); };
    const Value scores = Value(core::Table::list({core::Table::list({975, 1400, 1825}), core::Table::list({1195, 1300, 1600, 1900, 2100}),
                                                  core::Table::list({975, 1400, 1825})}));
    // No duplicates are removed this time, so 3.4 and 3.12b simply go through the same checks
    // twice.
    std::vector<std::pair<int, bool>> levels;
    for (const Given& g : given()) levels.emplace_back(g.level, g.bonus);
    for (const Row& r : rows()) levels.emplace_back(r.level, r.bonus);
    for (const auto& [level, bonus] : levels) {
        const std::string name = "3." + std::to_string(level) + (bonus ? "b" : "");
        SCOPED_TRACE(name);
        const core::TablePtr desc = describe(level, bonus);
        // Level 4 bonus is exempt from the four comparisons below because it changes those tables;
        // the block after the loop checks its values one by one.
        const bool moneyless = name == "3.4b";
        for (const char* key : {"values", "eventValues", "characterTypes", "eventProductSettings"}) {
            if (!moneyless) { EXPECT_TRUE(same(desc, key)) << key; }
        }
        // An event level brings its event's props into view; ChapterThreeEventsTest checks which.
        if (!showsEventProps(name)) { EXPECT_TRUE(same(desc, "objects")); }
        // These three tables must match the reference on every level, level 4 bonus included.
        for (const char* key : {"productSettings", "defaultProductSettings", "customerBehaviours"}) { EXPECT_TRUE(same(desc, key)) << key; }
        EXPECT_EQ(desc->get("heroId"), name == "3.11" ? Value("event8_ruben") : Value());
        EXPECT_EQ(desc->get("summaryHero"), name == "3.11" ? Value("ruben") : Value());
        EXPECT_EQ(desc->get("forceMaxTraySize"), name == "3.24b" ? Value(1) : Value());
        // Four levels must hold the same scores table, and on all others the key has to be nil.
        const bool scored = name == "3.12" || name == "3.18" || name == "3.22b" || name == "3.24b";
        EXPECT_TRUE(scored ? sameValue(desc->get("scores"), scores) : desc->get("scores").isNil());
    }

    const core::TablePtr four = describe(4, true);
    const core::TablePtr values = four->get("values").asTable();
    // These keys hold a single number and must be 0, while the keys in the next list are checked
    // with tenZeros() instead.
    for (const char* key : {"moneyCustomerChain2", "moneyCustomerChain3", "moneyCustomerChain4", "moneyCustomerChain5", "mouseBonus", "cleanBonus",
                            "cleanStoreBonus", "emptyTrayBonus", "quickBonus", "moneyFullOrderAtOncePerProduct"}) {
        EXPECT_EQ(values->get(key), Value(0)) << key;
    }
    for (const char* key : {"defaultProductValue", "checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal",
                            "checkoutBonusMoodHappy", "checkoutBonusMoodEcstatic", "quickBonusTimeBase", "quickBonusTimePerProduct",
                            "minigameQuickBonusTime", "minigameQuickBonus", "sewingQuickBonus"}) {
        EXPECT_TRUE(tenZeros(values->get(key))) << key;
    }
    EXPECT_EQ(four->get("eventValues").asTable()->get("quickBonus"), Value(0));
    EXPECT_EQ(four->get("eventValues").asTable()->get("moneyFullOrderAtOncePerProduct"), Value(0));
    // Setting the two bonuses above to 0 must not disturb the multiplier beside them, which still
    // has to equal the reference.
    EXPECT_EQ(four->get("eventValues").asTable()->get("comboMultiplier"), base->get("eventValues").asTable()->get("comboMultiplier"));
    for (const std::string& t : kTypes) {
        EXPECT_EQ(four->get("characterTypes").asTable()->get(Value(t)).asTable()->get("checkoutBonus"), Value(0)) << t;
    }
    // every product of the location earns the event nothing
    const core::TablePtr products = four->get("eventProductSettings").asTable();
    ASSERT_NE(products, nullptr);
    // The exact count catches a product dropped or added, and the loop then requires each entry to
    // hold points of 0 and nothing more.
    EXPECT_EQ(products->entries().size(), 16u);
    for (const auto& [product, settings] : products->entries()) {
        EXPECT_TRUE(sameValue(settings, Value(core::Table::of({{"points", 0}})))) << product.describe();
        // The key must also name a product in the reference's productSettings, so a misspelt
        // product fails even though its points are 0.
        EXPECT_TRUE(base->get("productSettings").asTable()->get(product).isTable()) << product.describe();
    }
}

}  // namespace
}  // namespace atelier::host
