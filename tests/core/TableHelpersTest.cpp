#include <algorithm>

#include "FoundationFixture.hpp"
#include "core/random.hpp"
#include "core/stringHelpers.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::core {
namespace {

using testing::L;
using testing::raisedBy;

class TableHelpersTest : public FoundationTest {};

std::vector<std::string> texts(const TablePtr& list) {
    std::vector<std::string> out;
    for (const auto& v : list->array()) out.push_back(v.describe());
    return out;
}
using Texts = std::vector<std::string>;

TEST_F(TableHelpersTest, ListOperations) {
    const auto list = L({Value("b")});
    EXPECT_EQ(call1("table.push_back", {Value(list), Value("c")}), Value("c"));
    EXPECT_EQ(call1("table.push_front", {Value(list), Value("a")}), Value("a"));
    EXPECT_EQ(texts(list), (Texts{"a", "b", "c"}));
    EXPECT_EQ(call1("table.insert_if_unique", {Value(list), Value("b")}), Value(false));
    EXPECT_EQ(call1("table.insert_if_unique", {Value(list), Value("d")}), Value(true));
    EXPECT_EQ(call1("table.pop_back", {Value(list)}), Value("d"));
    EXPECT_EQ(call1("table.pop_front", {Value(list)}), Value("a"));
    EXPECT_EQ(texts(list), (Texts{"b", "c"}));
    call("table.append_table", {Value(list), Value(list)});
    EXPECT_EQ(texts(list), (Texts{"b", "c", "b", "c"}));
    EXPECT_TRUE(call1("table.pop_back", {Value(Table::make())}).isNil());
    EXPECT_EQ(raisedBy([&] { call("table.push_back", {Value(), Value(1)}); }), "bad argument #1 to 'push_back' (table expected, got nil)");
}

TEST_F(TableHelpersTest, CountsAndShapes) {
    struct Case {
        TablePtr t;
        double count;
        bool empty, iempty, array;
    };
    const Case cases[] = {
        {Table::make(), 0, true, true, true},
        {L({Value(1), Value(2)}), 2, false, false, true},
        {Table::of({{Value("x"), Value(1)}}), 1, false, true, false},
        {Table::of({{Value(1), Value(1)}, {Value(3), Value(3)}}), 2, false, false, false},
        {Table::of({{Value(1), Value(1)}, {Value(0.5), Value(3)}}), 2, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("table.count", {Value(c.t)}), Value(c.count));
        EXPECT_EQ(call1("table.empty", {Value(c.t)}), Value(c.empty));
        EXPECT_EQ(call1("table.iempty", {Value(c.t)}), Value(c.iempty));
        EXPECT_EQ(call1("table.is_array", {Value(c.t)}), Value(c.array));
    }
}

TEST_F(TableHelpersTest, CopyIntoWithoutOverwriteKeepsValuesButMergesTables) {
    const auto keptSub = Table::of({{Value("x"), Value(1)}});
    const auto dest = Table::of({{Value("a"), Value(1)}, {Value("sub"), Value(keptSub)}, {Value("slot"), Value(7)}});
    const auto src = Table::of({{Value("a"), Value(2)},
                                {Value("b"), Value(3)},
                                {Value("sub"), Value(Table::of({{Value("x"), Value(2)}, {Value("y"), Value(2)}}))},
                                {Value("slot"), Value(Table::of({{Value("z"), Value(1)}}))}});
    EXPECT_EQ(call1("table.copy_into", {Value(dest), Value(src), Value(true), Value(false)}), Value(dest));
    EXPECT_EQ(dest->get("a"), Value(1));
    EXPECT_EQ(dest->get("b"), Value(3));
    EXPECT_EQ(dest->get("sub"), Value(keptSub));
    EXPECT_EQ(keptSub->get("x"), Value(1));
    EXPECT_EQ(keptSub->get("y"), Value(2));
    // A nested table takes the key whatever overwrite says, as a copy.
    ASSERT_TRUE(dest->get("slot").isTable());
    EXPECT_NE(dest->get("slot"), src->get("slot"));

    // With overwrite, plain values are replaced and nested tables still merged.
    copy_into(dest, src, kAllLevels, true);
    EXPECT_EQ(dest->get("a"), Value(2));
    EXPECT_EQ(keptSub->get("x"), Value(2));
}

TEST_F(TableHelpersTest, CopyDepths) {
    const auto inner = L({Value(1)});
    const auto list = L({Value(inner)});
    const auto t = Table::of({{Value("list"), Value(list)}});
    EXPECT_EQ(call1("table.copy", {Value(t)}).asTable()->get("list"), Value(list));
    const TablePtr deep = call1("table.copy", {Value(t), Value(true)}).asTable();
    EXPECT_NE(deep->get("list"), Value(list));
    EXPECT_NE(deep->get("list").asTable()->get(1), Value(inner));
    const TablePtr two = call1("table.copy", {Value(t), Value(2)}).asTable();
    EXPECT_NE(two->get("list"), Value(list));
    EXPECT_EQ(two->get("list").asTable()->get(1), Value(inner));

    struct Case {
        Value depth;
        int levels;
    };
    for (const auto& c : {Case{Value(), 1}, Case{Value(false), 1}, Case{Value(0), 1}, Case{Value(true), kAllLevels},
                          Case{Value(3), 3}, Case{Value(-1), kAllLevels}}) {
        EXPECT_EQ(copyLevels(c.depth), c.levels) << c.depth.describe();
    }
    // Not a table in: a new table, or the destination unchanged.
    EXPECT_TRUE(call1("table.copy_into", {Value(5), Value(t)}).asTable()->get("list").isTable());
    const auto dest = Table::of({{Value("k"), Value(1)}});
    EXPECT_EQ(call1("table.copy_into", {Value(dest), Value("nope")}), Value(dest));
    EXPECT_EQ(dest->count(), 1u);
}

TEST_F(TableHelpersTest, SharedAndCyclicTablesAreCopiedOnce) {
    const auto shared = Table::of({{Value("v"), Value(1)}});
    const auto t = Table::of({{Value("a"), Value(shared)}, {Value("b"), Value(shared)}});
    t->set("self", held(Value(t)));
    const TablePtr c = held(Value(copy(t, kAllLevels))).asTable();
    EXPECT_NE(c->get("a"), Value(shared));
    EXPECT_EQ(c->get("a"), c->get("b"));
    EXPECT_EQ(c->get("self"), Value(c));

    const Value d = held(call1("deepcopy", {Value(t)}));
    EXPECT_EQ(d.asTable()->get("a"), d.asTable()->get("b"));
    EXPECT_EQ(d.asTable()->get("self"), d);
    EXPECT_NE(d.asTable()->get("a"), Value(shared));
}

TEST_F(TableHelpersTest, DeepcopyCopiesHandlersAndKeys) {
    const auto key = L({Value(1)});
    const auto t = Table::of({{Value(key), Value("k")}});
    const auto handlers = Table::of({{Value("__allowInlineSerialize"), Value(false)}});
    t->setHandlers(handlers);
    const TablePtr d = deepcopy(Value(t)).asTable();
    ASSERT_TRUE(d->handlers());
    EXPECT_NE(d->handlers(), handlers);
    EXPECT_EQ(d->handlers()->get("__allowInlineSerialize"), Value(false));
    const auto entries = d->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].first, Value(key));
    EXPECT_EQ(call1("deepcopy", {Value("text")}), Value("text"));
}

TEST_F(TableHelpersTest, Contains) {
    const auto list = L({Value(5)});
    const auto t = Table::of({{Value("list"), Value(list)}});
    t->set("self", held(Value(t)));
    struct Case {
        Value t, v, recursive, inHandlers, inKeys;
        bool found;
    };
    const Value nil, yes(true);
    const auto withHandlers = Table::make();
    withHandlers->setHandlers(Table::of({{Value("__call"), Value("x")}}));
    const Case cases[] = {
        {Value(t), nil, yes, nil, nil, false},
        {Value(5), Value(5), nil, nil, nil, false},
        {Value(t), Value(5), nil, nil, nil, false},
        {Value(t), Value(5), yes, nil, nil, true},
        {Value(t), Value(6), yes, nil, nil, false},  // the cycle ends the search
        {Value(t), Value(list), nil, nil, nil, true},
        {Value(t), Value(t), nil, nil, nil, true},
        {Value(t), Value("list"), nil, nil, nil, false},
        {Value(t), Value("list"), nil, nil, yes, true},
        {Value(withHandlers), Value("x"), nil, nil, nil, false},
        {Value(withHandlers), Value("x"), nil, yes, nil, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("table.contains", {c.t, c.v, c.recursive, c.inHandlers, c.inKeys}), Value(c.found)) << c.v.describe();
    }
}

TEST_F(TableHelpersTest, IndexOfMaxIndexRemoveItem) {
    const auto t = L({Value("a"), Value("b"), Value("c")});
    t->set("x", Value("b"));
    EXPECT_EQ(call1("table.index_of", {Value(t), Value("b")}), Value(2));
    EXPECT_TRUE(call1("table.index_of", {Value(t), Value("z")}).isNil());
    const Values best = call("table.max_index", {Value(t)});
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0], Value(3));
    EXPECT_EQ(best[1], Value("c"));
    EXPECT_TRUE(call("table.max_index", {Value(Table::of({{Value("x"), Value(1)}}))}).empty());
    const auto odd = Table::of({{Value(-2), Value("neg")}, {Value(0.5), Value("half")}});
    EXPECT_EQ(max_index(odd)->second, Value("half"));

    const auto list = L({Value(1), Value(7), Value(7), Value(2), Value(7)});
    EXPECT_EQ(call1("table.remove_item", {Value(list), Value(7)}), Value(1));
    EXPECT_EQ(texts(list), (Texts{"1", "7", "2", "7"}));
    EXPECT_EQ(call1("table.remove_item", {Value(list), Value(7), Value(true)}), Value(2));
    EXPECT_EQ(texts(list), (Texts{"1", "2"}));
    EXPECT_EQ(call1("table.remove_item", {Value(list), Value(7), Value(true)}), Value(false));
    const auto twice = L({Value(3), Value(3)});
    EXPECT_EQ(call1("table.remove_item", {Value(twice), Value(3), Value(true)}), Value(2));
    EXPECT_EQ(twice->length(), 0u);
}

TEST_F(TableHelpersTest, RandomizeDrawsOncePerElement) {
    const auto list = L({Value("a"), Value("b"), Value("c"), Value("d"), Value("e")});
    Runtime twin(7);
    call("table.randomize", {Value(list)});
    // The order drawn by hand from the same seed: Random(5), Random(4), ... Random(1).
    Texts remaining{"a", "b", "c", "d", "e"}, expected;
    while (!remaining.empty()) {
        const auto k = static_cast<std::size_t>(random(twin, static_cast<double>(remaining.size())));
        expected.push_back(remaining[k - 1]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k - 1));
    }
    EXPECT_EQ(texts(list), expected);
    EXPECT_EQ(random(rt), random(twin));
}

TEST_F(TableHelpersTest, Unpack10) {
    for (const auto& [length, results] : {std::pair{0, 4}, {3, 4}, {4, 4}, {6, 10}, {10, 10}, {12, 12}}) {
        const auto list = Table::make();
        for (int i = 1; i <= length; ++i) list->append(Value(i));
        const Values out = call("unpack10", {Value(list)});
        ASSERT_EQ(out.size(), static_cast<std::size_t>(results));
        for (int i = 0; i < results; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i < length ? Value(i + 1) : Value());
    }
}

TEST_F(TableHelpersTest, Split) {
    struct Case {
        const char* s;
        const char* sep;
        Texts pieces;
    };
    const Case cases[] = {
        {"one,,two", ",", {"one", "", "two"}},
        {",word", ",", {"word"}},
        {"word,", ",", {"word", ""}},
        {",,word", ",", {"", "word"}},
        {"a b c", " ", {"a", "b", "c"}},
        {"", ",", {""}},
        {"abc", "", {}},
        {"a.b", ".", {"a", "b"}},  // a literal separator, not a pattern
        {"a::b", "::", {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts(call1("string.split", {Value(c.s), Value(c.sep)}).asTable()), c.pieces) << c.s;
    }
}

TEST_F(TableHelpersTest, NaturalCompare) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"level10", "level9", 1}, {"level2", "level10", -1}, {"same", "same", 0},   {"abc", "abc1", -1},
        {"a2b3", "a2b10", -1},    {"b", "a10", 1},           {"item007", "item7", 0}, {"", "", 0},
        {"", "a", -1},            {"x99999999999999999999", "x100000000000000000000", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("string.naturalCompare", {Value(c.a), Value(c.b)}), Value(c.order)) << c.a << " vs " << c.b;
        EXPECT_EQ(naturalCompare(c.b, c.a), -c.order);
    }
}

TEST_F(TableHelpersTest, TextTestsAndSearch) {
    EXPECT_EQ(call1("string.starts_with", {Value("prefix_rest"), Value("prefix")}), Value(true));
    EXPECT_EQ(call1("string.starts_with", {Value("pre"), Value("prefix")}), Value(false));
    EXPECT_EQ(call1("string.ends_with", {Value("file.png"), Value(".png")}), Value(true));
    EXPECT_EQ(call1("string.ends_with", {Value("file.png"), Value(".jpg")}), Value(false));

    struct Case {
        Values args;
        Values found;
    };
    const Case cases[] = {
        {{Value("hello world"), Value("o w")}, {Value(5), Value(7)}},
        {{Value("abc123"), Value("%d+")}, {Value(4), Value(6)}},
        {{Value("key=val"), Value("(%w+)=(%w+)")}, {Value(1), Value(7), Value("key"), Value("val")}},
        {{Value("a.b"), Value(".")}, {Value(1), Value(1)}},
        {{Value("a.b"), Value("."), Value(1), Value(true)}, {Value(2), Value(2)}},
        {{Value("abc"), Value("^b")}, {Value()}},
        {{Value("abcabc"), Value("b"), Value(3)}, {Value(5), Value(5)}},
        {{Value("abcabc"), Value("b"), Value(-2)}, {Value(5), Value(5)}},
        {{Value("f(a(b)c)d"), Value("%b()")}, {Value(2), Value(8)}},
        {{Value("THE (quick) fox"), Value("%f[%a]%a+$")}, {Value(13), Value(15)}},
        {{Value("xaax"), Value("(a)%1")}, {Value(2), Value(3), Value("a")}},
        {{Value("aaab"), Value("a-b")}, {Value(1), Value(4)}},
        {{Value("ab"), Value("()b")}, {Value(2), Value(2), Value(2)}},
        {{Value("a]b"), Value("[]]")}, {Value(2), Value(2)}},
        {{Value("x1-y"), Value("[%d%-]+")}, {Value(2), Value(3)}},
    };
    for (const auto& c : cases) EXPECT_EQ(call("string.contains", c.args), c.found) << arg(c.args, 1).describe();
    for (const char* bad : {"[a", "%", "(a", "%b", "%1", "%f"}) {
        EXPECT_NE(raisedBy([&] { call("string.contains", {Value("abc"), Value(bad)}); }), "") << bad;
    }
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "a?";
    EXPECT_EQ(raisedBy([&] { call("string.contains", {Value(std::string(300, 'a')), Value(deep)}); }),
              "pattern too complex");
}

TEST_F(TableHelpersTest, TypePredicates) {
    const auto callable = Table::make();
    callable->setHandlers(Table::of({{Value("__call"), rt.path("math.round")}}));
    const auto viaTable = Table::make();
    viaTable->setHandlers(Table::of({{Value("__call"), Value(callable)}}));
    const auto loop = Table::make();
    loop->setHandlers(Table::of({{Value("__call"), held(Value(loop))}}));
    const auto plainHandlers = Table::make();
    plainHandlers->setHandlers(Table::make());
    struct Case {
        Value v;
        bool table, string, number, boolean, callable;
    };
    const Case cases[] = {
        {Value(), false, false, false, false, false},
        {Value(1), false, false, true, false, false},
        {Value("1"), false, true, false, false, false},
        {Value(false), false, false, false, true, false},
        {rt.path("math.round"), false, false, false, false, true},
        {Value(callable), true, false, false, false, true},
        {Value(viaTable), true, false, false, false, true},
        {Value(loop), true, false, false, false, false},
        {Value(plainHandlers), true, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("isTable", {c.v}), Value(c.table)) << c.v.describe();
        EXPECT_EQ(call1("isString", {c.v}), Value(c.string)) << c.v.describe();
        EXPECT_EQ(call1("isNumber", {c.v}), Value(c.number)) << c.v.describe();
        EXPECT_EQ(call1("isBoolean", {c.v}), Value(c.boolean)) << c.v.describe();
        EXPECT_EQ(call1("isCallable", {c.v}), Value(c.callable)) << c.v.describe();
    }
    EXPECT_EQ(call1("_iOS", {Value("phone"), Value("other")}), Value("other"));
    rt.setGlobal("iOS", Value(true));
    EXPECT_EQ(call1("_iOS", {Value("phone"), Value("other")}), Value("phone"));
}

}  // namespace
}  // namespace atelier::core
