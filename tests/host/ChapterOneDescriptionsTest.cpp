/*
 * Holds chapter 1's shift descriptions against a hand-written table of expected figures. rows()
 * gives one Row per shift in play order, and describe turns a row into the description table its
 * module produces. The tests then count each schedule against its row, check the pacing across the
 * chapter, and compare the other tables with the pre-filled ones from fresh(), so that a change
 * made on the wrong shift shows up. The last test builds two challenge levels to see that their
 * rules have an effect there.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelBuilder.hpp"
#include "host/level/LevelHost.hpp"
#include "host/products/Tray.hpp"
#include "chapterDescriptionsFixture.hpp"
#include "testLevels.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Value;
using testing::sameValue;
using testing::tenZeros;
using Counts = std::map<std::string, int>;

// One shift of chapter 1 as its description must come out, in the order the shifts are played.
struct Row {
    // Also the key by which the tests single out shifts with rules of their own; challenges end in
    // "b". Renaming a row means changing those comparisons and kEventProps too.
    const char* name;
    int level;
    // Selects the challenge's description instead of the main level's, since both share a level
    // number.
    bool bonus;
    bool regular;  // a main level (not a challenge)
    // The number of spawn triggers. The counts in types, those in behaviours, and orderOne plus
    // orderTwo must each add up to it: 1.4b has 9 entries, of which 7 order one product and 2
    // order two.
    int entries;
    Counts types;
    Counts behaviours;
    int orderOne, orderTwo;
    // In seconds, while the schedules use ms. The total includes the opening delay of half a
    // second, but the two gap limits leave it out: 1.1 lasts 45.5 s, which is 0.5 s and four gaps
    // of 45 s together.
    double totalS, minGapS, maxGapS;
    // A flag not listed here must be absent from the description, not merely false. Only the two
    // flags named in the schedule test are looked up, so a new one has to be added there as well.
    std::set<std::string> flags;  // the top-level keys beyond the schedule that are set to true
};

// Built on the first call and shared afterwards. The order is part of the data: the progression
// test stores indices into it to tell which shift uses a behaviour first.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {"1.1", 1, false, true, 5, {{"c1regular", 2}, {"c1regular2", 1}, {"c1senior", 1}, {"c1senior2", 1}},
         {{"counter", 2}, {"fitting", 2}, {"shoes", 1}}, 5, 0, 45.5, 8, 13, {"skipShop", "skipMetaDifficultyIncreaseOnFirstWin"}},
        {"1.2", 2, false, true, 5, {{"c1regular2", 2}, {"c1regular", 1}, {"c1senior", 1}, {"c1senior2", 1}},
         {{"shoes", 2}, {"counter", 1}, {"fitting", 1}, {"fittingMinigameDress", 1}}, 5, 0, 35, 7, 9.5,
         {"skipShop", "skipMetaDifficultyIncreaseOnFirstWin"}},
        {"1.2b", 2, true, false, 8, {{"c1regular", 2}, {"c1regular2", 2}, {"c1senior", 2}, {"c1senior2", 2}},
         {{"counter", 3}, {"fittingMinigameDress", 2}, {"shoes", 2}, {"fitting", 1}}, 8, 0, 69.5, 8.5, 11.5, {}},
        {"1.3", 3, false, true, 8, {{"c1regular", 2}, {"c1regular2", 2}, {"c1senior", 2}, {"c1senior2", 2}},
         {{"counter", 3}, {"fitting", 2}, {"fittingMinigameDress", 1}, {"shoeMinigameMeasure", 1}, {"shoes", 1}}, 8, 0, 80, 10.5, 12.5,
         {"skipShop"}},
        {"1.4", 4, false, true, 10, {{"c1regular2", 4}, {"c1senior", 3}, {"c1regular", 2}, {"c1senior2", 1}},
         {{"counter", 4}, {"fitting", 2}, {"fittingMinigameDress", 2}, {"shoeMinigameMeasure", 2}}, 10, 0, 92, 6.5, 13.5, {}},
        {"1.4b", 4, true, false, 9, {{"c1senior", 3}, {"c1regular", 2}, {"c1regular2", 2}, {"c1senior2", 2}},
         {{"counter", 3}, {"shoeMinigameMeasure", 3}, {"fittingMinigameDress", 2}, {"fitting", 1}}, 7, 2, 76.5, 7, 13, {"skipShop"}},
        {"1.6", 6, false, true, 12, {{"c1regular2", 4}, {"c1regular", 3}, {"c1senior", 3}, {"c1senior2", 2}},
         {{"counter", 6}, {"shoeMinigameMeasure", 3}, {"fittingMinigameSleeve", 2}, {"fitting", 1}}, 10, 2, 97.5, 6, 13.5, {"skipShop"}},
        {"1.7", 7, false, true, 12, {{"c1senior2", 4}, {"c1regular", 3}, {"c1senior", 3}, {"c1regular2", 2}},
         {{"counter", 5}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fitting", 1}, {"fittingMinigameDress", 1}, {"shoes", 1}},
         8, 4, 106.5, 6, 13, {"skipShop"}},
        {"1.7b", 7, true, false, 15, {{"c1regular", 5}, {"c1senior", 4}, {"c1regular2", 3}, {"c1senior2", 3}},
         {{"counter", 6}, {"fitting", 3}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fittingMinigameDress", 1}, {"shoes", 1}},
         8, 7, 131.75, 6.5, 12, {}},
        {"1.8", 8, false, true, 12, {{"c1regular2", 4}, {"c1senior2", 4}, {"c1senior", 3}, {"c1regular", 1}},
         {{"counter", 5}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fitting", 1}, {"fittingMinigameDress", 1}, {"shoes", 1}},
         8, 4, 106, 6.5, 13, {"skipShop"}},
        {"1.9b", 9, true, false, 17, {{"c1regular2", 5}, {"c1senior", 5}, {"c1senior2", 4}, {"c1regular", 3}},
         {{"challenge4counter", 8}, {"challenge4fittingMinigameDress", 2}, {"challenge4fittingMinigameSleeve", 2},
          {"challenge4shoeMinigameMeasure", 2}, {"challenge4shoes", 2}, {"challenge4fitting", 1}},
         12, 5, 151, 5.7, 12, {}},
        {"1.10", 10, false, true, 13, {{"c1senior", 5}, {"c1regular", 4}, {"c1regular2", 3}, {"c1senior2", 1}},
         {{"counter", 7}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fittingMinigameDress", 1}, {"shoes", 1}}, 10, 3, 113.5, 5,
         13, {}},
        {"1.11", 11, false, true, 14, {{"c1regular", 5}, {"c1senior", 4}, {"c1regular2", 3}, {"c1senior2", 2}},
         {{"counter", 6}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"shoes", 2}, {"fitting", 1}, {"fittingMinigameDress", 1}},
         9, 5, 122, 4, 13.5, {}},
        {"1.12b", 12, true, false, 17, {{"c1regular2", 5}, {"c1regular", 4}, {"c1senior", 4}, {"c1senior2", 4}},
         {{"counter", 9}, {"fitting", 2}, {"fittingMinigameDress", 2}, {"shoeMinigameMeasure", 2}, {"fittingMinigameSleeve", 1}, {"shoes", 1}},
         13, 4, 124, 5, 11.3, {}},
        {"1.13", 13, false, true, 14, {{"c1regular2", 5}, {"c1senior2", 4}, {"c1senior", 3}, {"c1regular", 2}},
         {{"counter", 6}, {"fittingMinigameDress", 2}, {"fittingMinigameSleeve", 2}, {"shoes", 2}, {"fitting", 1}, {"shoeMinigameMeasure", 1}},
         9, 5, 129.6, 6.9, 12, {}},
        {"1.14", 14, false, true, 11, {{"c1regular", 3}, {"c1regular2", 3}, {"c1senior", 3}, {"c1senior2", 2}},
         {{"counter", 4}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fitting", 1}, {"fittingMinigameDress", 1}, {"shoes", 1}},
         7, 4, 92.5, 6, 13, {"skipShop"}},
        {"1.14b", 14, true, false, 17, {{"c1regular2", 5}, {"c1regular", 4}, {"c1senior", 4}, {"c1senior2", 4}},
         {{"counter", 8}, {"fitting", 2}, {"fittingMinigameDress", 2}, {"shoeMinigameMeasure", 2}, {"shoes", 2}, {"fittingMinigameSleeve", 1}},
         10, 7, 101.3, 3, 9, {"skipShop"}},
        {"1.15", 15, false, true, 16, {{"c1regular", 4}, {"c1regular2", 4}, {"c1senior", 4}, {"c1senior2", 4}},
         {{"counter", 8}, {"fittingMinigameDress", 2}, {"fittingMinigameSleeve", 2}, {"shoeMinigameMeasure", 2}, {"fitting", 1}, {"shoes", 1}},
         10, 6, 137.5, 5.7, 11.3, {}},
    };
    return all;
}

class ChapterOneDescriptionsTest : public testing::ChapterDescriptionsFixture {
protected:
    ChapterOneDescriptionsTest() : ChapterDescriptionsFixture("gameplay_chapter1_design", 1) {}
    using ChapterDescriptionsFixture::describe;
    // The using declaration keeps the base's overload in view; without it this one would hide the
    // version it calls, and the body would not compile.
    core::TablePtr describe(const Row& r) { return describe(r.level, r.bonus); }
};

TEST_F(ChapterOneDescriptionsTest, EveryScheduleMeetsItsRow) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const core::TablePtr desc = describe(row);
        const core::TablePtr behaviours = desc->get("customerBehaviours").asTable();
        const core::TablePtr types = desc->get("characterTypes").asTable();
        const core::TablePtr triggers = desc->get("triggers").asTable();
        ASSERT_NE(triggers, nullptr);
        // Stops the row here when the length is wrong, since all the tallies below would then fail
        // as well and bury the cause.
        ASSERT_EQ(static_cast<int>(triggers->length()), row.entries);

        Counts typeCounts, behaviourCounts;
        int ones = 0, twos = 0;
        // minGap starts above every real gap so that the first one replaces it. A row therefore
        // needs at least two entries; the shortest schedules here have five.
        double total = 0, minGap = 1e9, maxGap = 0;
        for (std::size_t i = 1; i <= triggers->length(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            const core::TablePtr e = triggers->get(static_cast<std::int64_t>(i)).asTable();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->get("trigger"), Value("spawn"));
            // One customer per entry, whether stated or left out, which is why the number of
            // entries can stand for the number of customers.
            EXPECT_TRUE(e->get("groupSize").isNil() || e->get("groupSize") == Value(1));
            const std::string type = e->get("traits").asString();
            const std::string behaviour = e->get("behaviourID").asString();
            // The id must also be defined in the same description, so a name that is misspelt in
            // both the schedule and the row still fails.
            EXPECT_TRUE(types->get(Value(type)).isTable()) << type;
            EXPECT_TRUE(behaviours->get(Value(behaviour)).isTable()) << behaviour;
            ++typeCounts[type];
            ++behaviourCounts[behaviour];
            // Size 1 adds to ones and size 2 to twos. Any other value adds to neither, and the
            // check after the tally reports it.
            const Value size = e->get("orderSize");
            (size == Value(1) ? ones : twos) += size == Value(1) || size == Value(2) ? 1 : 0;
            EXPECT_TRUE(size == Value(1) || size == Value(2)) << size.describe();
            // A missing delay reads as -1, which is no multiple of 50 and so fails the next check
            // instead of passing as 0.
            const double delay = e->get("delay").asNumber(-1);
            EXPECT_EQ(std::fmod(delay, 50.0), 0.0) << delay;
            if (i == 1) {
                // The first customer comes after 500 ms. This is the lead-in and not a gap between
                // customers, so it counts towards the total only.
                EXPECT_EQ(delay, 500);
            } else {
                minGap = std::min(minGap, delay);
                maxGap = std::max(maxGap, delay);
            }
            total += delay;
        }
        EXPECT_EQ(typeCounts, row.types);
        EXPECT_EQ(behaviourCounts, row.behaviours);
        EXPECT_EQ(ones, row.orderOne);
        EXPECT_EQ(twos, row.orderTwo);
        // Seconds such as 129.6 or 11.3 have no exact binary form, so the products are compared
        // with the small tolerance of EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(total, row.totalS * 1000);
        EXPECT_DOUBLE_EQ(minGap, row.minGapS * 1000);
        EXPECT_DOUBLE_EQ(maxGap, row.maxGapS * 1000);

        EXPECT_EQ(desc->get("autoStartShift"), Value(true));
        EXPECT_EQ(desc->get("musicMood"), Value("-"));
        const core::TablePtr chances = desc->get("customerChances").asTable();
        ASSERT_NE(chances, nullptr);
        EXPECT_EQ(chances->get("regular"), Value(100));
        EXPECT_EQ(chances->get("senior"), Value(100));
        // Level 13 leaves the rich customers out altogether, so the key must be nil. The size
        // check that follows makes sure no other kind has been added in its place.
        EXPECT_EQ(chances->get("rich"), row.level == 13 ? Value() : Value(100));
        EXPECT_EQ(chances->entries().size(), row.level == 13 ? 2u : 3u);
        for (const char* flag : {"skipShop", "skipMetaDifficultyIncreaseOnFirstWin"}) {
            EXPECT_EQ(desc->get(flag), row.flags.count(flag) ? Value(true) : Value()) << flag;
        }
    }
}

// The chapter's shape across its shifts, in play order.
TEST_F(ChapterOneDescriptionsTest, TheShiftsFollowTheChaptersProgression) {
    // For each behaviour, the index of the first row that uses it.
    std::map<std::string, std::size_t> firstUse;
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const Row& row = rows()[i];
        SCOPED_TRACE(row.name);
        const core::TablePtr triggers = describe(row)->get("triggers").asTable();
        ASSERT_NE(triggers, nullptr);
        Counts types, behaviours;
        int twos = 0;
        std::vector<double> gaps;
        for (std::size_t k = 1; k <= triggers->length(); ++k) {
            const core::TablePtr e = triggers->get(static_cast<std::int64_t>(k)).asTable();
            ++types[e->get("traits").asString()];
            ++behaviours[e->get("behaviourID").asString()];
            if (e->get("orderSize") == Value(2)) ++twos;
            // The first delay is the lead-in, so n entries give n - 1 gaps.
            if (k > 1) gaps.push_back(e->get("delay").asNumber());
        }
        const int n = static_cast<int>(triggers->length());
        // emplace leaves an existing key alone, so the earliest shift stays on record while the
        // rows are walked in play order.
        for (const auto& [b, count] : behaviours) firstUse.emplace(b, i);

        EXPECT_EQ(types.size(), 4u);
        for (const auto& [t, count] : types) { EXPECT_LE(count, 5) << t; }

        const bool challenge4 = row.level == 9 && row.bonus;
        // rfind with position 0 is a prefix test. Comparing it with the flag works both ways: the
        // level 9 challenge may use only challenge4 behaviours, and no other shift may use one.
        for (const auto& [b, count] : behaviours) { EXPECT_EQ(b.rfind("challenge4", 0) == 0, challenge4) << b; }
        if (row.level >= 4) {
            // A schedule without counter visits would read as 0 here, and the loop below would
            // then fail for every behaviour it does use.
            const int counter = behaviours[challenge4 ? "challenge4counter" : "counter"];
            for (const auto& [b, count] : behaviours) { EXPECT_LE(count, counter) << b; }
            // At least a third of the visits, multiplied out to stay in whole numbers. 1.4b sits
            // right on the limit with 3 of 9.
            EXPECT_GE(3 * counter, n);
            // Level 10's schedule holds 7 counter visits of 13.
            if (row.regular && row.level != 10) { EXPECT_LE(2 * counter, n); }
        }
        // Orders for two products first appear in the challenge of level 4, so that row is left
        // out of the rule while the main level 4 still has none.
        if (row.level <= 4 && !(row.level == 4 && row.bonus)) { EXPECT_EQ(twos, 0); }
        if (row.regular && row.level >= 7) {
            EXPECT_GE(twos, 3);
            EXPECT_LE(twos, 6);
            // At most two fifths of the customers order two products. The tightest main shift is
            // 1.15 with 6 of 16: 30 against 32.
            EXPECT_LE(5 * twos, 2 * n);
        }
        if (!row.regular && (row.level == 7 || row.level == 14)) { EXPECT_EQ(twos, 7); }

        double sum = 0;
        for (double g : gaps) sum += g;
        // The mean of the gaps alone. For 1.1 that is (45.5 - 0.5) / 4 = 11.25 s.
        const double meanGapS = sum / static_cast<double>(gaps.size()) / 1000;
        // Main shifts keep an even pace, and little room is left at either end: 1.2 averages 8.625
        // s and 1.3 about 11.36 s. Challenges may be faster and have their own figures below.
        if (row.regular) {
            EXPECT_GE(meanGapS, 8.6);
            EXPECT_LE(meanGapS, 11.4);
            for (double g : gaps) {
                // 1.11 touches both limits, with gaps from 4 s to 13.5 s.
                EXPECT_GE(g, 4000);
                EXPECT_LE(g, 13500);
            }
        }
        if (row.bonus && (row.level == 9 || row.level == 12 || row.level == 14)) { EXPECT_EQ(n, 17); }
        // 123.5 s over 16 gaps is about 7.72 s, hence the tolerance; for 1.14b it is 100.8 / 16 =
        // 6.3 s.
        if (row.bonus && row.level == 12) { EXPECT_NEAR(meanGapS, 7.7, 0.05); }
        if (row.bonus && row.level == 14) { EXPECT_NEAR(meanGapS, 6.3, 0.05); }
    }
    // at() throws if no shift uses the behaviour, so one that is dropped from the chapter fails
    // here as well as one that moves to another shift.
    EXPECT_EQ(rows()[firstUse.at("fittingMinigameDress")].name, std::string("1.2"));
    EXPECT_EQ(rows()[firstUse.at("shoeMinigameMeasure")].name, std::string("1.3"));
    EXPECT_EQ(rows()[firstUse.at("fittingMinigameSleeve")].name, std::string("1.6"));
    EXPECT_EQ(rows()[firstUse.at("counter")].name, std::string("1.1"));
    EXPECT_EQ(rows()[firstUse.at("fitting")].name, std::string("1.1"));
    EXPECT_EQ(rows()[firstUse.at("shoes")].name, std::string("1.1"));
}

// The layout ids of the event props, and the shifts whose events set them up.
const std::map<double, std::set<std::string>> kEventProps = {
    {7400000001, {"1.2"}}, {7400000002, {"1.4", "1.14"}}, {7400000003, {"1.7", "1.10"}}, {7400000004, {"1.13"}}, {7400000005, {"1.2b"}},
};

// What the modules set beyond the schedule; every other shift leaves the pre-filled tables alone.
TEST_F(ChapterOneDescriptionsTest, OverridesSitOnTheirShiftsOnly) {
    // The pre-filled tables with no shift's module applied, as the measure for every row below.
    const core::TablePtr base = fresh();
    const std::vector<std::string> amended = {"values", "eventValues", "characterTypes", "objects"};
    // The name must be one from the table, as the search result is dereferenced without a look at
    // end().
    const auto byName = [](const std::string& name) {
        return *std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return r.name == name; });
    };
    const Value scores = Value(core::Table::list({core::Table::list({1675, 1925, 2200}),
                                                  core::Table::list({1100, 1550, 1700, 2000, 2225}),
                                                  core::Table::list({1675, 1925, 2200})}));
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const core::TablePtr desc = describe(row);
        const std::string name = row.name;
        // Two shifts change the values, 1.2b and 1.7; their changes are checked one by one after
        // the loop.
        if (name != "1.2b" && name != "1.7") { EXPECT_TRUE(sameValue(Value(desc->get("values")), base->get("values"))); }
        if (name != "1.7") {
            EXPECT_TRUE(sameValue(desc->get("eventValues"), base->get("eventValues")));
            EXPECT_TRUE(sameValue(desc->get("characterTypes"), base->get("characterTypes")));
        }
        // the event props are set up by their own levels only; 1.14 also changes five stations
        const core::TablePtr objects = desc->get("objects").asTable();
        // With equal counts and every base entry looked up below, a shift can neither add an
        // object nor drop one.
        EXPECT_EQ(objects->count(), base->get("objects").asTable()->count());
        base->get("objects").asTable()->forEach([&](const Value& id, const Value& entry) {
            // Layout ids go beyond the range of a 32-bit int, but a double holds them exactly, so
            // they work as map keys.
            const auto prop = kEventProps.find(id.asNumber());
            // A prop may differ only on the shifts listed for it. Any other object may differ only
            // on 1.14, so there 7400000002 and the stations are passed over, while 7400000001 must
            // still be unchanged.
            const bool setUp = prop != kEventProps.end() ? prop->second.count(name) > 0 : name == "1.14";
            if (!setUp) {
                EXPECT_TRUE(sameValue(objects->get(id), entry)) << id.describe();
            }
        });
        EXPECT_EQ(desc->get("forceMaxTraySize"), name == "1.14b" ? Value(1) : Value());
        if (name == "1.12b" || name == "1.14b") {
            EXPECT_TRUE(sameValue(desc->get("scores"), scores));
        } else {
            EXPECT_TRUE(desc->get("scores").isNil());
        }
    }

    EXPECT_EQ(describe(byName("1.2b"))->get("values").asTable()->get("startMood"), Value(0));

    // Shift 1.7 switches off nearly all the usual income. The keys are listed one by one so that a
    // bonus left switched on is named in the failure.
    const core::TablePtr seven = describe(byName("1.7"));
    const core::TablePtr values = seven->get("values").asTable();
    for (const char* key : {"defaultProductValue", "checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal",
                            "checkoutBonusMoodHappy", "sewingQuickBonus"}) {
        EXPECT_TRUE(tenZeros(values->get(key))) << key;
    }
    for (const char* key : {"minigameQuickBonus", "mouseBonus", "cleanBonus", "cleanBonusComboAdd", "quickBonus", "moneyCustomerChain2",
                            "moneyCustomerChain3", "moneyCustomerChain4", "moneyCustomerChain5", "moneyFullOrderAtOncePerProduct",
                            "comboMultiplier", "cleanStoreBonus"}) {
        // The key has to be there and hold 0; one that is missing reads as nil and fails.
        EXPECT_EQ(values->get(key), Value(0)) << key;
    }
    EXPECT_TRUE(sameValue(values->get("productMoodMultiplayer"), Value(core::Table::list({0, 0, 0, 0, 1}))));
    // The ecstatic bonus must keep its pre-filled value, while those of the other four moods are
    // emptied above. In the same way only the last of the five multipliers is 1.
    EXPECT_TRUE(sameValue(values->get("checkoutBonusMoodEcstatic"), base->get("values").asTable()->get("checkoutBonusMoodEcstatic")));
    for (const char* type : {"c1regular", "c1regular2", "c1senior", "c1senior2"}) {
        EXPECT_EQ(seven->get("characterTypes").asTable()->get(type).asTable()->get("checkoutBonus"), Value(0)) << type;
    }
    // A customer type of another chapter serves as the control: the zero must be set on the four
    // c1 types and not on the whole table.
    EXPECT_NE(seven->get("characterTypes").asTable()->get("c2regular").asTable()->get("checkoutBonus"), Value(0));
    const core::TablePtr eventValues = seven->get("eventValues").asTable();
    EXPECT_EQ(eventValues->get("moneyFullOrderAtOncePerProduct"), Value(0));
    EXPECT_EQ(eventValues->get("quickBonus"), Value(0));
    // The combo multiplier is 0 in values but untouched in eventValues, so the two tables must not
    // be changed as if they were one.
    EXPECT_EQ(eventValues->get("comboMultiplier"), base->get("eventValues").asTable()->get("comboMultiplier"));

    const core::TablePtr objects = describe(byName("1.14"))->get("objects").asTable();
    int raised = 0;
    for (const auto& [id, entry] : objects->entries()) {
        // Relies on every layout entry having a nested objects list with a first element; the drop
        // speed is set there and not on the entry itself.
        const Value speed = entry.asTable()->get("objects").asTable()->get(1).asTable()->get("moodDropSpeed");
        if (speed == Value(2)) ++raised;
    }
    // The total and the five ids below belong together: five entries have the value 2 and these
    // five do, so no other station has been changed.
    EXPECT_EQ(raised, 5);
    for (double id : {106806930.0, 2349378265.0, 3457936706.0, 3904344489.0, 1451277695.0}) {
        EXPECT_EQ(objects->get(Value(id)).asTable()->get("objects").asTable()->get(1).asTable()->get("moodDropSpeed"), Value(2)) << id;
    }
}

// Built as levels: the one-slot tray and the customers' low start mood reach the level.
TEST_F(ChapterOneDescriptionsTest, ChallengeRulesReachTheBuiltLevel) {
    testing::declareChapterOneClasses(rt);
    const auto load = [&](int levelNumber) -> Level& {
        LevelRequest request;
        // The same numbers as in the folder below, which for 14 is season02/chapter01/level14 with
        // _bonus01 added.
        request.info = LevelInfo{2, 1, levelNumber, 1};
        // Writes the level with two digits, so 2 becomes level02 and 14 becomes level14; this
        // holds for numbers up to 99.
        const std::string folder = "chapters/season02/chapter01/level" + std::to_string(levelNumber / 10) + std::to_string(levelNumber % 10);
        request.spec = core::first(engine.content().modules().run(folder + "_bonus01/level")).asTable();
        // The level belongs to the LevelHost service; callers get a reference and must not delete
        // it.
        return rt.service<LevelHost>().load(request, engine.content().modules());
    };
    Level& fourteen = load(14);
    ASSERT_NE(fourteen.getDefaultTray(), nullptr);
    // The forced size acts on the tray itself. The maxTraySize value still comes out as 3, so code
    // that needs the real capacity must ask the tray.
    EXPECT_EQ(fourteen.getDefaultTray()->maxSize, 1);
    EXPECT_EQ(fourteen.calcValue(core::Str("maxTraySize"), Value()), Value(3));  // the value itself is untouched
    // Set in the values table of 1.2b's description and read here through the level's own lookup,
    // which shows that the override survives the building of the level.
    EXPECT_EQ(load(2).calcValue(core::Str("startMood"), Value()), Value(0));
}

}  // namespace
}  // namespace atelier::host
