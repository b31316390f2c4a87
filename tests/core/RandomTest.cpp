/*
 * Checks the random functions in two ways: exact results, computed by hand from a second
 * RandomSource with the same seed, and tallies over many draws that must come near the expected
 * share. Some tests call the functions by their script names through call and call1, others use
 * the C++ functions directly, and both draw from the generator of the fixture's runtime rt. Bad
 * input is checked through the assertions that rt records or through the raised message. The exact
 * checks need the reference generator to advance in step with rt, so adding or moving a draw
 * changes what follows it.
 */
#include <cmath>
#include <map>
#include <set>

#include "FoundationFixture.hpp"
#include "core/random.hpp"

namespace atelier::core {
namespace {

using testing::L;
using testing::raisedBy;

class RandomTest : public FoundationTest {
protected:
    // How often each drawn value came up in n calls.
    std::map<std::string, int> tally(std::string_view fn, const Values& args, int n) {
        std::map<std::string, int> out;
        // The text form of a value serves as the key. A name that was never drawn reads as 0 in
        // the result, so the EXPECT_NEAR checks fail on it as they should.
        for (int i = 0; i < n; ++i) ++out[call1(fn, args).describe()];
        return out;
    }
};

struct RangeCase {
    Values args;
    double lo;
    double hi;
    bool whole;       // whole numbers from lo to hi, each of them drawn
    // False means that draws stay strictly below hi.
    bool upperIncluded;
};

TEST_F(RandomTest, RandomStaysInItsRange) {
    // One whole number n draws from 1 to n, and 0 gives just 0. A single fractional bound starts
    // at 1 when it is above 1 and at 0 when it is below. Two bounds may come in either order, and
    // one fractional bound among them makes the draw fractional.
    const RangeCase cases[] = {
        {{}, 0, 1, false, false},
        {{6}, 1, 6, true, true},
        {{0}, 0, 0, true, true},
        {{2.5}, 1, 2.5, false, false},
        {{0.5}, 0, 0.5, false, false},
        {{3, 1}, 1, 3, true, true},
        {{1.5, 2}, 1.5, 2, false, false},
        {{0, 9}, 0, 9, true, true},
        {{-2, 2}, -2, 2, true, true},
    };
    for (const auto& c : cases) {
        std::set<double> seen;
        // The widest whole range, 0 to 9, has ten values. The chance that 400 draws miss a given
        // one of them is 0.9^400, which is too small to matter.
        for (int i = 0; i < 400; ++i) {
            // -99 lies below the lower bound of each case, so a result that fell back to it would
            // fail the next check.
            const double r = call1("math.Random", c.args).asNumber(-99);
            EXPECT_GE(r, c.lo);
            if (c.upperIncluded) {
                EXPECT_LE(r, c.hi);
            } else {
                EXPECT_LT(r, c.hi);
            }
            if (c.whole) {
                EXPECT_EQ(r, std::floor(r));
            }
            seen.insert(r);
        }
        if (c.whole) {
            // Both ends count, so -2 to 2 must show 5 different values.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1)) << "range " << c.lo << ".." << c.hi;
        }
    }
    EXPECT_TRUE(rt.assertions().empty());
}

TEST_F(RandomTest, NegativeRangeFailsTheAssertion) {
    call("math.Random", {-1});
    ASSERT_EQ(rt.assertions().size(), 1u);
    EXPECT_EQ(rt.assertions()[0], "The range must be >= 0");
    // In strict mode the same failed assertion raises instead of only being recorded.
    rt.setStrictAssertions(true);
    EXPECT_NE(raisedBy([&] { call("math.Random", {-1}); }), "");
}

TEST_F(RandomTest, EveryCallTakesExactlyOneNumberFromTheRuntimeGenerator) {
    // The same seed, read by hand: each draw is lower + floor(fraction * span) or lower + fraction * width.
    RandomSource reference(7);
    EXPECT_EQ(call1("math.Random", {6}), Value(1 + std::floor(reference.fraction() * 6)));
    EXPECT_EQ(call1("math.Random", {1}), Value(1));
    // A range of 1 has one possible result, yet the call still takes a number. The reference skips
    // one here to stay in step.
    reference.fraction();
    EXPECT_EQ(call1("math.Random", {0}), Value(0));
    reference.fraction();
    EXPECT_EQ(call1("math.Random"), Value(reference.fraction()));
    // The bounds are swapped first, so the lower one is 2 and the span is 5 - 2 + 1 = 4. A
    // fraction of 0.99 gives 2 + floor(3.96) = 5, the highest result.
    EXPECT_EQ(call1("math.Random", {5, 2}), Value(2 + std::floor(reference.fraction() * 4)));
    // Drawn before the check because a fractional range scales it without rounding: 0.5 would give
    // 1.5 + 0.25 = 1.75.
    const double f = reference.fraction();
    EXPECT_EQ(call1("math.Random", {1.5, 2}), Value(1.5 + f * 0.5));
    // Whatever else the runtime does, only math.Random moves the generator.
    EXPECT_EQ(random(rt), reference.fraction());
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Runtime other(7);
    installFoundation(other);
    Runtime third(8);
    installFoundation(third);
    // A single draw may agree by chance between two seeds, so one difference over the whole loop
    // is enough.
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const double a = random(rt, 1000);
        EXPECT_EQ(a, random(other, 1000));
        // Once a difference is found, the short circuit stops drawing from third. rt and other are
        // still drawn once per round and stay in step.
        differs = differs || a != random(third, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST_F(RandomTest, WeightedTableDrawsInProportion) {
    // When the weights add up to 0, the items are drawn evenly, so each should get about half of
    // the 4000 draws.
    const auto zero = Table::of({{"a", 0}, {"b", 0}});
    auto counts = tally("randomFromWeightedTable", {zero}, 4000);
    EXPECT_NEAR(counts["a"], 2000, 200);
    EXPECT_NEAR(counts["b"], 2000, 200);

    const auto oneToThree = Table::of({{"first", 1}, {"second", 3}});
    // The total is 1 + 3 = 4, so "first" is expected in 4000 / 4 = 1000 draws. The tolerance is
    // more than five standard deviations, wide enough to leave room for chance.
    counts = tally("randomFromWeightedTable", {oneToThree}, 4000);
    EXPECT_NEAR(counts["first"], 1000, 150);

    // A table of entries gives the entry; an entry of weight 0 never comes up.
    const auto never = Table::of({{"weight", 0}, {"id", "never"}});
    const auto always = Table::of({{"weight", 2}, {"id", "always"}});
    // The entry of weight 0 stands first, so even a draw at the very start of the range must pass
    // over it.
    const auto entries = L({never, always});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomFromWeightedTable(rt, entries), Value(always));
    EXPECT_TRUE(rt.assertions().empty());
}

TEST_F(RandomTest, WeightedTableWithFractionalWeights) {
    // A whole draw in 1..total would never reach the items below 1.
    const auto halves = Table::of({{"a", 0.5}, {"b", 0.5}, {"c", 1}});
    // The total is 2, so a and b each expect 0.5 / 2 of the draws and c expects half.
    auto counts = tally("randomFromWeightedTable", {halves}, 4000);
    EXPECT_NEAR(counts["a"], 1000, 150);
    EXPECT_NEAR(counts["b"], 1000, 150);
    EXPECT_NEAR(counts["c"], 2000, 200);
    const auto small = Table::of({{"a", 0.2}, {"b", 0.6}});
    // The whole total is only 0.8, and a still gets its share of 0.2 / 0.8, a quarter.
    counts = tally("randomFromWeightedTable", {small}, 4000);
    EXPECT_NEAR(counts["a"], 1000, 150);
    EXPECT_TRUE(rt.assertions().empty());
}

TEST_F(RandomTest, WeightedTableOfTheWrongShapeFailsTheAssertion) {
    // In order: no items, a weight that is text, a table without a weight beside a good item, the
    // same in a list, and a negative weight.
    const TablePtr bad[] = {
        Table::make(),
        Table::of({{"a", "heavy"}}),
        Table::of({{"a", 1}, {"b", Table::make()}}),
        L({Table::of({{"id", 1}})}),
        Table::of({{"a", -1}}),
    };
    for (const auto& t : bad) {
        rt.clearAssertions();
        EXPECT_TRUE(randomFromWeightedTable(rt, t).isNil());
        // One bad table records exactly one assertion, and the result is nil.
        EXPECT_EQ(rt.assertions().size(), 1u);
    }
}

TablePtr weighted(double w) { return Table::of({{"weight", w}}); }
// The position i counts from 1, as list positions do.
double weightOf(const TablePtr& list, int i) { return list->get(i).asTable()->get("weight").asNumber(); }

TEST_F(RandomTest, WeightedListSpreadsTheDrawnWeight) {
    const auto list = L({weighted(2), weighted(2), weighted(2)});
    const TablePtr drawn = getRandomItemFromWeightedList(rt, list, true);
    ASSERT_TRUE(drawn);
    // The drawn entry drops from 2 to 0, and its 2 is split between the other two, giving 2 + 1 =
    // 3 each. The total stays 6.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(weightOf(list, i), list->get(i).asTable() == drawn ? 0 : 3);
    // Without the flag nothing changes.
    getRandomItemFromWeightedList(rt, list, false);
    EXPECT_EQ(weightOf(list, 1) + weightOf(list, 2) + weightOf(list, 3), 6);

    const auto one = L({weighted(4)});
    EXPECT_EQ(call1("math.getRandomItemFromWeightedList", {one, true}), Value(one->get(1)));
    // With no other entry to receive it, the weight of 4 is simply gone. The next call finds a
    // total of 0 and raises, whereas randomFromWeightedTable draws evenly in that case.
    EXPECT_EQ(weightOf(one, 1), 0);
    EXPECT_EQ(raisedBy([&] { call("math.getRandomItemFromWeightedList", {one, true}); }),
              "selectedWeight = 0 totalWeight = 0");
}

TEST_F(RandomTest, WeightedListWithFractionalWeights) {
    // Spreading 1 over two entries leaves halves, and a total below 1 is still a weight to draw from.
    const auto list = L({weighted(0), weighted(1.5), weighted(1.5)});
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const TablePtr d = getRandomItemFromWeightedList(rt, list, false);
        // Entries are told apart by identity. Anything that is neither the second nor the third is
        // counted under 1, so the zero expected there also rules out a null result.
        ++counts[d == list->get(2).asTable() ? 2 : d == list->get(3).asTable() ? 3 : 1];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 2000, 200);
    EXPECT_NEAR(counts[3], 2000, 200);
    const auto small = L({weighted(0.3), weighted(0.4)});
    EXPECT_NE(getRandomItemFromWeightedList(rt, small, false), nullptr);
}

// Bit n stands for 2^(n-1), so bit5 is 16. bit32 is 2147483648, which does not fit a signed 32-bit
// int and is written as a double.
TEST_F(RandomTest, BitConstants) {
    EXPECT_EQ(rt.path("Brim.bit1"), Value(1));
    EXPECT_EQ(rt.path("Brim.bit5"), Value(16));
    EXPECT_EQ(rt.path("Brim.bit32"), Value(2147483648.0));
    EXPECT_TRUE(rt.path("Brim.bit33").isNil());
}

}  // namespace
}  // namespace atelier::core
