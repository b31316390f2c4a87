#include <gtest/gtest.h>

#include <cmath>

#include "core/Error.hpp"
#include "core/Table.hpp"
#include "testValues.hpp"

namespace atelier::core {
namespace {

std::vector<std::string> keysOf(const Table& t) {
    std::vector<std::string> out;
    t.forEach([&](const Value& k, const Value&) { out.push_back(k.describe()); });
    return out;
}

TEST(TableTest, CyclesNobodyHoldsAreFreedAndHeldOnesKept) {
    std::weak_ptr<Table> dropped;
    std::weak_ptr<Table> reached;
    TablePtr held = Table::make();
    {
        // A ring of two tables with a third hanging off it, all let go.
        TablePtr a = Table::make();
        TablePtr b = Table::make();
        a->set("next", b);
        b->set("next", a);
        b->set("leaf", Table::make());
        dropped = a;
        // A table holding itself, kept alive from outside through `held`.
        TablePtr self = Table::make();
        self->set("self", self);
        held->set("ring", self);
        reached = self;
    }
    ASSERT_FALSE(dropped.expired());
    EXPECT_GE(collectTableCycles(), 3u);
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(reached.expired());
    EXPECT_EQ(reached.lock()->get("self").asTable(), reached.lock());
}

TEST(TableTest, ArrayAndHashParts) {
    auto t = Table::make();
    t->set(2, "b");  // not yet in the array part
    t->set(1, "a");  // 1 arrives and pulls 2 over
    t->set(3, "c");
    EXPECT_EQ(t->length(), 3u);
    t->set("z", 1);
    t->set("y", 2);
    t->set(Value(1.5), 3);
    EXPECT_EQ(keysOf(*t), (std::vector<std::string>{"1", "2", "3", "z", "y", "1.5"}));
    t->set(3, Value());
    EXPECT_EQ(t->length(), 2u);
    EXPECT_EQ(t->get(Value(2.0)), Value("b"));
    EXPECT_EQ(t->count(), 5u);
}

TEST(TableTest, KeysPastTheArrayJoinItWhenTheGapCloses) {
    // Named keys first, then a number past the end, a skipped slot, and a fill in order.
    auto t = Table::make();
    t->set("name", "n");
    t->set(4, "d");
    t->set(1, "a");
    t->set(2, Value());  // a hole: 3 cannot join the array part yet
    t->set(3, "c");
    EXPECT_EQ(t->length(), 1u);
    t->set(2, "b");  // closes the gap and pulls 3 and 4 over
    EXPECT_EQ(t->length(), 4u);
    EXPECT_EQ(keysOf(*t), (std::vector<std::string>{"1", "2", "3", "4", "name"}));
    t->clear();
    for (int i = 1; i <= 3; ++i) t->set(i, i * 10);
    EXPECT_EQ(t->length(), 3u);
    EXPECT_EQ(t->get(3), Value(30));
    EXPECT_EQ(t->count(), 3u);
}

TEST(TableTest, InsertionOrderSurvivesRemovalAndGrowth) {
    auto t = Table::make();
    for (int i = 0; i < 40; ++i) t->set(Value("k" + std::to_string(i)), i);
    for (int i = 0; i < 40; i += 2) t->set(Value("k" + std::to_string(i)), Value());
    t->set("k0", "back");  // a key that comes back keeps its place
    for (int i = 40; i < 60; ++i) t->set(Value("k" + std::to_string(i)), i);
    auto keys = keysOf(*t);
    EXPECT_EQ(keys.front(), "k0");
    EXPECT_EQ(keys[1], "k1");
    EXPECT_EQ(keys.back(), "k59");
    EXPECT_EQ(t->count(), 41u);
    EXPECT_EQ(t->get("k7"), Value(7));
    EXPECT_TRUE(t->get("k8").isNil());
}

TEST(TableTest, NextAllowsClearingWhileWalking) {
    auto t = Table::of({{"a", 1}, {"b", 2}, {"c", 3}, {1, "x"}});
    std::vector<std::string> seen;
    Value k;
    for (auto kv = t->next(k); !kv.first.isNil(); kv = t->next(kv.first)) {
        seen.push_back(kv.first.describe());
        t->set(kv.first, Value());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "a", "b", "c"}));
    EXPECT_TRUE(t->empty());
}

TEST(TableTest, KeysFollowValueEquality) {
    auto t = Table::make();
    auto inner = Table::make();
    t->set(Value(inner), "by identity");
    t->set(Value(-0.0), "zero");
    EXPECT_EQ(t->get(Value(0.0)), Value("zero"));
    EXPECT_EQ(t->get(Value(inner)), Value("by identity"));
    EXPECT_TRUE(t->get(Value(Table::make())).isNil());
    EXPECT_THROW(t->set(Value(), 1), Error);
    EXPECT_THROW(t->set(Value(std::nan("")), 1), Error);
    const std::string longKey(100, 'x');  // not interned, still equal by content
    t->set(Value(longKey), 1);
    EXPECT_EQ(t->get(Value(std::string(100, 'x'))), Value(1));
}

TEST(TableTest, InsertAndRemoveShift) {
    auto t = Table::list({1, 2, 3});
    t->insert(1, Value(0));
    EXPECT_EQ(t->length(), 4u);
    EXPECT_EQ(t->removeAt(2), Value(1));
    EXPECT_EQ(keysOf(*t).size(), 3u);
    EXPECT_EQ(t->get(1), Value(0));
    EXPECT_EQ(t->get(3), Value(3));
}

}  // namespace
}  // namespace atelier::core
