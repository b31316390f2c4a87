#include <gtest/gtest.h>

#include <cmath>

#include "core/Runtime.hpp"
#include "game/level/difficultyValues.hpp"
#include "testValues.hpp"

namespace atelier::game {
namespace {

using core::Table;
using core::TablePtr;
using core::Value;

TablePtr positions(int n, double base) {
    TablePtr t = Table::make();
    for (int i = 1; i <= n; ++i) t->set(i, base * i);
    return t;
}

struct FractionCase {
    int count;
    double fraction;
    double expected;
};

TEST(LevelDifficulty, FractionPicksOrInterpolatesPositions) {
    // Position i holds 10 * i, so the expected value is ten times the position.
    const FractionCase cases[] = {
        {10, 0.0, 10},       {10, 1.0, 100},      {10, 0.5, 55},  // 5.5: mean of 5 and 6
        {10, 1.0 / 9, 20},   {5, 0.25, 20},       {5, 0.1, 14},   // 1.4 between 1 and 2
        {10, 1.5, 100},      {10, -0.5, 10},                      // beyond the ends: the nearest end
    };
    core::Runtime rt;
    for (const FractionCase& c : cases) {
        const Value v = getInterpolatedEmbedValue(rt, Value(positions(c.count, 10)), {c.fraction});
        ASSERT_TRUE(v.isNumber()) << c.count << " @ " << c.fraction;
        EXPECT_NEAR(v.asNumber(), c.expected, 1e-9) << c.count << " @ " << c.fraction;
    }
    EXPECT_TRUE(rt.assertions().empty());
}

TEST(LevelDifficulty, NumbersAndMissingFractions) {
    core::Runtime rt;
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(7), {0.3}), Value(7));
    // A fraction that is not a number counts as 0: the lowest position.
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(positions(5, 1)), {"x"}), Value(1));
    // Keys need not start at 1 nor be contiguous.
    TablePtr sparse = Table::of({{2, 100}, {6, 200}});
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(sparse), {0.5}), Value(150));
}

TEST(LevelDifficulty, NestedTablesTakeTheNextFraction) {
    core::Runtime rt;
    // Position 2 is itself a table by the second fraction; deeper nesting takes 0.
    TablePtr inner = Table::of({{1, 100}, {3, 300}});
    TablePtr deeper = Table::of({{1, Table::of({{1, 7}, {2, 9}})}});
    TablePtr v = Table::of({{1, 0}, {2, inner}, {3, deeper}});
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(v), {0.5, 0.5}), Value(200));
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(v), {0.5, 1}), Value(300));
    // Between position 1 (0) and 2 (inner at 0.0 = 100): 50.
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(v), {0.25, 0}), Value(50));
    EXPECT_EQ(getInterpolatedEmbedValue(rt, Value(v), {1, 0}), Value(7));
}

TEST(LevelDifficulty, PlayerFractionsDriveTheEngineHook) {
    core::Runtime rt;
    rt.setGlobal("player", Value(Table::of({{"difficultyFrac", 1}, {"metaDifficultyFrac", 1}})));
    TablePtr v = positions(4, 1);
    v->set(4, Table::of({{1, 40}, {2, 80}}));
    EXPECT_EQ(getDifficultyValue(rt, Value(v)), Value(80));
}

TEST(LevelDifficulty, BadValuesAssertAndGiveNothing) {
    core::Runtime rt;
    EXPECT_TRUE(getInterpolatedEmbedValue(rt, Value("hard"), {0.5}).isNil());
    EXPECT_TRUE(getInterpolatedEmbedValue(rt, Value(Table::of({{"a", 1}})), {}).isNil());
    EXPECT_TRUE(getInterpolatedEmbedValue(rt, Value(Table::make()), {}).isNil());
    ASSERT_EQ(rt.assertions().size(), 3u);
    EXPECT_NE(rt.assertions()[0].find("hard"), std::string::npos);
}

TEST(LevelDifficulty, ByPositionKeepsExactEntriesAsStored) {
    core::Runtime rt;
    TablePtr inner = Table::of({{1, 10}, {2, 20}});
    TablePtr v = Table::of({{1, inner}, {3, Table::of({{1, 30}, {2, 40}})}});
    EXPECT_EQ(getInterpolatedEmbedValueByValue(rt, Value(v), {1}), Value(inner));
    // Position 2 lies between 1 and 3: each resolved at further position 2, then halved.
    EXPECT_EQ(getInterpolatedEmbedValueByValue(rt, Value(v), {2, 2}), Value(30));
    // No position given: 1.
    EXPECT_EQ(getInterpolatedEmbedValueByValue(rt, Value(positions(3, 5)), {}), Value(5));
    EXPECT_EQ(getInterpolatedEmbedValueByValue(rt, Value(positions(3, 5)), {9}), Value(15));
}

TEST(LevelDifficulty, MoodStringEmptiesOnlyTheDash) {
    EXPECT_EQ(musicMoodString(Value("-")), Value(""));
    EXPECT_EQ(musicMoodString(Value("happy")), Value("happy"));
    EXPECT_TRUE(musicMoodString(Value()).isNil());
}

}  // namespace
}  // namespace atelier::game
