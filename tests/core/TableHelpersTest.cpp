/*
 * Checks the helpers that scripts use on lists, tables, texts and types, mostly by calling them
 * under their script names and sometimes directly from C++. Tables are handed over by shared
 * pointer, so a test sees changes made in place through the pointer it kept. Table values compare
 * by identity: in the copy tests, equal means the very same object and unequal means a copy was
 * made. Many tests loop over rows of arguments and expected results, where a nil value stands for
 * an argument not given.
 */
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

// Reads only the list part, so named keys do not show up. Strings come out without quotes, so a
// number and a string with the same digits look alike here.
std::vector<std::string> texts(const TablePtr& list) {
    std::vector<std::string> out;
    for (const auto& v : list->array()) out.push_back(v.describe());
    return out;
}
using Texts = std::vector<std::string>;

TEST_F(TableHelpersTest, ListOperations) {
    // One list goes through all the steps, so each expectation depends on the calls before it.
    const auto list = L({"b"});
    EXPECT_EQ(call1("table.push_back", {list, "c"}), Value("c"));
    EXPECT_EQ(call1("table.push_front", {list, "a"}), Value("a"));
    EXPECT_EQ(texts(list), (Texts{"a", "b", "c"}));
    // A refused insert returns false and leaves the list as it was, which the later contents
    // confirm: b appears once.
    EXPECT_EQ(call1("table.insert_if_unique", {list, "b"}), Value(false));
    EXPECT_EQ(call1("table.insert_if_unique", {list, "d"}), Value(true));
    EXPECT_EQ(call1("table.pop_back", {list}), Value("d"));
    EXPECT_EQ(call1("table.pop_front", {list}), Value("a"));
    EXPECT_EQ(texts(list), (Texts{"b", "c"}));
    // Source and destination are the same list. The length has to be taken before appending, or
    // the loop would chase its own additions; b, c must become b, c, b, c and stop.
    call("table.append_table", {list, list});
    EXPECT_EQ(texts(list), (Texts{"b", "c", "b", "c"}));
    // Popping an empty list gives nil and raises no error.
    EXPECT_TRUE(call1("table.pop_back", {Table::make()}).isNil());
    EXPECT_EQ(raisedBy([&] { call("table.push_back", {Value(), 1}); }), "bad argument #1 to 'push_back' (table expected, got nil)");
}

TEST_F(TableHelpersTest, CountsAndShapes) {
    // The expected count is a double because script numbers are doubles.
    struct Case {
        TablePtr t;
        double count;
        bool empty, iempty, array;
    };
    // The rows separate the two kinds of empty: a table with only x has an entry but no list
    // element, so only iempty is true. A gap (1 and 3) or a fractional key stops a table from
    // being an array, while an empty table counts as one.
    const Case cases[] = {
        {Table::make(), 0, true, true, true},
        {L({1, 2}), 2, false, false, true},
        {Table::of({{"x", 1}}), 1, false, true, false},
        {Table::of({{1, 1}, {3, 3}}), 2, false, false, false},
        {Table::of({{1, 1}, {0.5, 3}}), 2, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("table.count", {c.t}), Value(c.count));
        EXPECT_EQ(call1("table.empty", {c.t}), Value(c.empty));
        EXPECT_EQ(call1("table.iempty", {c.t}), Value(c.iempty));
        EXPECT_EQ(call1("table.is_array", {c.t}), Value(c.array));
    }
}

TEST_F(TableHelpersTest, CopyIntoWithoutOverwriteKeepsValuesButMergesTables) {
    // This pointer is kept so the test can tell a merge into the existing table from a replacement
    // by a new one.
    const auto keptSub = Table::of({{"x", 1}});
    const auto dest = Table::of({{"a", 1}, {"sub", keptSub}, {"slot", 7}});
    const auto src = Table::of({{"a", 2}, {"b", 3}, {"sub", Table::of({{"x", 2}, {"y", 2}})}, {"slot", Table::of({{"z", 1}})}});
    // The flags are deep copy on, overwrite off. The result is the destination itself, not a new
    // table.
    EXPECT_EQ(call1("table.copy_into", {dest, src, true, false}), Value(dest));
    EXPECT_EQ(dest->get("a"), Value(1));
    EXPECT_EQ(dest->get("b"), Value(3));
    EXPECT_EQ(dest->get("sub"), Value(keptSub));
    // The rule against overwriting holds inside the merged table too: x stays 1, and only the
    // missing y is added.
    EXPECT_EQ(keptSub->get("x"), Value(1));
    EXPECT_EQ(keptSub->get("y"), Value(2));
    // A nested table takes the key whatever overwrite says, as a copy.
    ASSERT_TRUE(dest->get("slot").isTable());
    // Were this the source's own table, later changes to one would show in the other.
    EXPECT_NE(dest->get("slot"), src->get("slot"));

    // With overwrite, plain values are replaced and nested tables still merged.
    copy_into(dest, src, kAllLevels, true);
    EXPECT_EQ(dest->get("a"), Value(2));
    EXPECT_EQ(keptSub->get("x"), Value(2));
}

TEST_F(TableHelpersTest, CopyDepths) {
    // Three levels, t holding list holding inner, so each depth below can be told apart by which
    // of them is still the original.
    const auto inner = L({1});
    const auto list = L({inner});
    const auto t = Table::of({{"list", list}});
    // Without a depth only the outer table is new, and its members are shared with the original.
    EXPECT_EQ(call1("table.copy", {t}).asTable()->get("list"), Value(list));
    const TablePtr deep = call1("table.copy", {t, true}).asTable();
    EXPECT_NE(deep->get("list"), Value(list));
    EXPECT_NE(deep->get("list").asTable()->get(1), Value(inner));
    // Depth 2 copies t and list but still shares inner.
    const TablePtr two = call1("table.copy", {t, 2}).asTable();
    EXPECT_NE(two->get("list"), Value(list));
    EXPECT_EQ(two->get("list").asTable()->get(1), Value(inner));

    struct Case {
        Value depth;
        int levels;
    };
    // Nil, false and 0 all mean one level, so a copy always makes at least the outer table new.
    // True and negative numbers mean every level, and other counts are taken as they are.
    for (const auto& c : {Case{Value(), 1}, Case{false, 1}, Case{0, 1}, Case{true, kAllLevels},
                          Case{3, 3}, Case{-1, kAllLevels}}) {
        EXPECT_EQ(copyLevels(c.depth), c.levels) << c.depth.describe();
    }
    // Not a table in: a new table, or the destination unchanged.
    EXPECT_TRUE(call1("table.copy_into", {5, t}).asTable()->get("list").isTable());
    // A source that is not a table adds nothing, and the same destination comes back.
    const auto dest = Table::of({{"k", 1}});
    EXPECT_EQ(call1("table.copy_into", {dest, "nope"}), Value(dest));
    EXPECT_EQ(dest->count(), 1u);
}

TEST_F(TableHelpersTest, SharedAndCyclicTablesAreCopiedOnce) {
    // Two keys share one table and t holds itself. The copy must have the same shape: one new
    // table under both keys, and self pointing at the copy rather than back at the original.
    const auto shared = Table::of({{"v", 1}});
    const auto t = Table::of({{"a", shared}, {"b", shared}});
    t->set("self", held(Value(t)));
    const TablePtr c = held(Value(copy(t, kAllLevels))).asTable();
    EXPECT_NE(c->get("a"), Value(shared));
    EXPECT_EQ(c->get("a"), c->get("b"));
    EXPECT_EQ(c->get("self"), Value(c));

    // deepcopy must meet the same conditions when called as a script function.
    const Value d = held(call1("deepcopy", {t}));
    EXPECT_EQ(d.asTable()->get("a"), d.asTable()->get("b"));
    EXPECT_EQ(d.asTable()->get("self"), d);
    EXPECT_NE(d.asTable()->get("a"), Value(shared));
}

TEST_F(TableHelpersTest, ACopiedCycleLetGoIsFreed) {
    // A weak pointer watches the copy without keeping it alive.
    std::weak_ptr<Table> copied;
    {
        const auto type = Table::of({{"name", "c1regular"}});
        type->set("self", type);
        const TablePtr member = Table::make();
        copy_into(member, type, kAllLevels, false);
        copied = member->get("self").asTable();
        // Makes sure the watched table is the copy; if it were the original, its release would say
        // nothing about copied cycles.
        ASSERT_NE(copied.lock(), type);
    }
    // This runs after the block so that no local pointer holds the tables any more. Reference
    // counts alone never free tables that hold each other, so the collector has to.
    collectTableCycles();
    EXPECT_TRUE(copied.expired());
}

TEST_F(TableHelpersTest, DeepcopyCopiesHandlersAndKeys) {
    // A table used as a key is copied as well, so looking up the old key in the copy would find
    // nothing.
    const auto key = L({1});
    const auto t = Table::of({{key, "k"}});
    const auto handlers = Table::of({{"__allowInlineSerialize", false}});
    t->setHandlers(handlers);
    const TablePtr d = deepcopy(Value(t)).asTable();
    ASSERT_TRUE(d->handlers());
    // The handlers are a new table with the same contents, so changing them on the copy leaves the
    // original's alone.
    EXPECT_NE(d->handlers(), handlers);
    EXPECT_EQ(d->handlers()->get("__allowInlineSerialize"), Value(false));
    const auto entries = d->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].first, Value(key));
    EXPECT_EQ(call1("deepcopy", {"text"}), Value("text"));
}

TEST_F(TableHelpersTest, Contains) {
    const auto list = L({5});
    const auto t = Table::of({{"list", list}});
    t->set("self", held(Value(t)));
    struct Case {
        // The three switches are values rather than bools so that a row can leave them nil, as a
        // script would by omitting them.
        Value t, v, recursive, inHandlers, inKeys;
        bool found;
    };
    const Value nil, yes(true);
    const auto withHandlers = Table::make();
    // The text sits only among the handlers, so it is found only when the search is told to look
    // there.
    withHandlers->setHandlers(Table::of({{"__call", "x"}}));
    // Searching for nil finds nothing, and searching something that is not a table is false rather
    // than an error. The number 5 lies one level down, so it takes the recursive flag; list and t
    // itself are direct members and do not.
    const Case cases[] = {
        {t, nil, yes, nil, nil, false},
        {5, 5, nil, nil, nil, false},
        {t, 5, nil, nil, nil, false},
        {t, 5, yes, nil, nil, true},
        {t, 6, yes, nil, nil, false},  // the cycle ends the search
        {t, list, nil, nil, nil, true},
        {t, t, nil, nil, nil, true},
        {t, "list", nil, nil, nil, false},
        {t, "list", nil, nil, yes, true},
        {withHandlers, "x", nil, nil, nil, false},
        {withHandlers, "x", nil, yes, nil, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("table.contains", {c.t, c.v, c.recursive, c.inHandlers, c.inKeys}), Value(c.found)) << c.v.describe();
    }
}

TEST_F(TableHelpersTest, IndexOfMaxIndexRemoveItem) {
    const auto t = L({"a", "b", "c"});
    // The same value under a named key must not disturb the search, which answers with the list
    // position 2.
    t->set("x", "b");
    EXPECT_EQ(call1("table.index_of", {t, "b"}), Value(2));
    EXPECT_TRUE(call1("table.index_of", {t, "z"}).isNil());
    const Values best = call("table.max_index", {t});
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0], Value(3));
    EXPECT_EQ(best[1], Value("c"));
    // Without a numeric key there are no results at all, not a nil pair.
    EXPECT_TRUE(call("table.max_index", {Table::of({{"x", 1}})}).empty());
    // Any number can be the largest key, not just list positions: 0.5 beats -2.
    const auto odd = Table::of({{-2, "neg"}, {0.5, "half"}});
    EXPECT_EQ(max_index(odd)->second, Value("half"));

    // Without the third argument only the first 7 goes, and the result is the number removed. With
    // it the remaining two go as well; when nothing matches the result is false, not 0.
    const auto list = L({1, 7, 7, 2, 7});
    EXPECT_EQ(call1("table.remove_item", {list, 7}), Value(1));
    EXPECT_EQ(texts(list), (Texts{"1", "7", "2", "7"}));
    EXPECT_EQ(call1("table.remove_item", {list, 7, true}), Value(2));
    EXPECT_EQ(texts(list), (Texts{"1", "2"}));
    EXPECT_EQ(call1("table.remove_item", {list, 7, true}), Value(false));
    // Removing the first 3 moves the second into its place, so a loop that stepped on regardless
    // would miss it.
    const auto twice = L({3, 3});
    EXPECT_EQ(call1("table.remove_item", {twice, 3, true}), Value(2));
    EXPECT_EQ(twice->length(), 0u);
}

TEST_F(TableHelpersTest, RandomizeDrawsOncePerElement) {
    const auto list = L({"a", "b", "c", "d", "e"});
    // The twin has to start from the same seed as the fixture's runtime, with nothing drawn from
    // either before, for the two sequences to match.
    Runtime twin(7);
    call("table.randomize", {list});
    // The order drawn by hand from the same seed: Random(5), Random(4), ... Random(1).
    Texts remaining{"a", "b", "c", "d", "e"}, expected;
    while (!remaining.empty()) {
        // The draw for n elements lies between 1 and n, hence the k - 1 when indexing.
        const auto k = static_cast<std::size_t>(random(twin, static_cast<double>(remaining.size())));
        expected.push_back(remaining[k - 1]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k - 1));
    }
    EXPECT_EQ(texts(list), expected);
    // If the next draws agree, randomize used exactly five numbers. An extra draw would throw
    // later results off even with the right order.
    EXPECT_EQ(random(rt), random(twin));
}

TEST_F(TableHelpersTest, Unpack10) {
    // Up to four elements give 4 results, 6 or 10 give 10, and 12 give all 12. Places past the end
    // are nil, so a list of 3 returns 1, 2, 3, nil.
    for (const auto& [length, results] : {std::pair{0, 4}, {3, 4}, {4, 4}, {6, 10}, {10, 10}, {12, 12}}) {
        const auto list = Table::make();
        for (int i = 1; i <= length; ++i) list->append(i);
        const Values out = call("unpack10", {list});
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
    // One empty piece at the very start is dropped, so ",word" gives one piece and ",,word" two,
    // while an empty piece at the end is kept. Empty text gives a single empty piece, but an empty
    // separator gives none.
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
        EXPECT_EQ(texts(call1("string.split", {c.s, c.sep}).asTable()), c.pieces) << c.s;
    }
}

TEST_F(TableHelpersTest, NaturalCompare) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Runs of digits compare by value: in a2b3 and a2b10 it is 3 against 10, and leading zeros do
    // not count, so item007 equals item7. The last row has numbers too large for 64 bits, which
    // would also round to the same double, so they cannot be compared by plain conversion.
    const Case cases[] = {
        {"level10", "level9", 1}, {"level2", "level10", -1}, {"same", "same", 0},   {"abc", "abc1", -1},
        {"a2b3", "a2b10", -1},    {"b", "a10", 1},           {"item007", "item7", 0}, {"", "", 0},
        {"", "a", -1},            {"x99999999999999999999", "x100000000000000000000", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("string.naturalCompare", {c.a, c.b}), Value(c.order)) << c.a << " vs " << c.b;
        // Swapping the texts must flip the sign, as sorting needs a consistent order.
        EXPECT_EQ(naturalCompare(c.b, c.a), -c.order);
    }
}

TEST_F(TableHelpersTest, TextTestsAndSearch) {
    EXPECT_EQ(call1("string.starts_with", {"prefix_rest", "prefix"}), Value(true));
    // The text is shorter than the prefix, which must simply be false.
    EXPECT_EQ(call1("string.starts_with", {"pre", "prefix"}), Value(false));
    EXPECT_EQ(call1("string.ends_with", {"file.png", ".png"}), Value(true));
    EXPECT_EQ(call1("string.ends_with", {"file.png", ".jpg"}), Value(false));

    struct Case {
        Values args;
        Values found;
    };
    // A match returns its first and last position, counted from 1, then any captures; no match
    // returns one nil. An empty capture () gives a position instead of text. A start of -2 counts
    // from the end, so in abcabc the search begins at 5. The fourth argument turns patterns off,
    // which moves the dot's match from 1 to 2.
    const Case cases[] = {
        {{"hello world", "o w"}, {5, 7}},
        {{"abc123", "%d+"}, {4, 6}},
        {{"key=val", "(%w+)=(%w+)"}, {1, 7, "key", "val"}},
        {{"a.b", "."}, {1, 1}},
        {{"a.b", ".", 1, true}, {2, 2}},
        {{"abc", "^b"}, {Value()}},
        {{"abcabc", "b", 3}, {5, 5}},
        {{"abcabc", "b", -2}, {5, 5}},
        {{"f(a(b)c)d", "%b()"}, {2, 8}},
        {{"THE (quick) fox", "%f[%a]%a+$"}, {13, 15}},
        {{"xaax", "(a)%1"}, {2, 3, "a"}},
        {{"aaab", "a-b"}, {1, 4}},
        {{"ab", "()b"}, {2, 2, 2}},
        {{"a]b", "[]]"}, {2, 2}},
        {{"x1-y", "[%d%-]+"}, {2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(call("string.contains", c.args), c.found) << arg(c.args, 1).describe();
    // Each of these breaks off or refers to a capture that does not exist; it must raise an error
    // rather than count as no match.
    for (const char* bad : {"[a", "%", "(a", "%b", "%1", "%f"}) {
        EXPECT_NE(raisedBy([&] { call("string.contains", {"abc", bad}); }), "") << bad;
    }
    std::string deep;
    // 300 optional items in a row would nest the matching very deeply. It has to stop with an
    // error of its own instead of running out of stack.
    for (int i = 0; i < 300; ++i) deep += "a?";
    EXPECT_EQ(raisedBy([&] { call("string.contains", {std::string(300, 'a'), deep}); }),
              "pattern too complex");
}

TEST_F(TableHelpersTest, TypePredicates) {
    const auto callable = Table::make();
    callable->setHandlers(Table::of({{"__call", rt.path("math.round")}}));
    // Its __call is not a function but another callable table, so the check must follow the chain.
    const auto viaTable = Table::make();
    viaTable->setHandlers(Table::of({{"__call", callable}}));
    const auto loop = Table::make();
    // Here the chain leads back to itself. The check must end, and with no function ever reached
    // the answer is false.
    loop->setHandlers(Table::of({{"__call", held(Value(loop))}}));
    // Having handlers is not enough without a __call among them.
    const auto plainHandlers = Table::make();
    plainHandlers->setHandlers(Table::make());
    struct Case {
        Value v;
        bool table, string, number, boolean, callable;
    };
    // Types are not converted: the text "1" is no number, and false is a boolean, unlike nil.
    // Callable tables are still tables, so both answers are true for them.
    const Case cases[] = {
        {Value(), false, false, false, false, false},
        {1, false, false, true, false, false},
        {"1", false, true, false, false, false},
        {false, false, false, false, true, false},
        {rt.path("math.round"), false, false, false, false, true},
        {callable, true, false, false, false, true},
        {viaTable, true, false, false, false, true},
        {loop, true, false, false, false, false},
        {plainHandlers, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1("isTable", {c.v}), Value(c.table)) << c.v.describe();
        EXPECT_EQ(call1("isString", {c.v}), Value(c.string)) << c.v.describe();
        EXPECT_EQ(call1("isNumber", {c.v}), Value(c.number)) << c.v.describe();
        EXPECT_EQ(call1("isBoolean", {c.v}), Value(c.boolean)) << c.v.describe();
        EXPECT_EQ(call1("isCallable", {c.v}), Value(c.callable)) << c.v.describe();
    }
    EXPECT_EQ(call1("_iOS", {"phone", "other"}), Value("other"));
    // The global is read at each call, so setting it now switches the choice from the second
    // argument to the first.
    rt.setGlobal("iOS", Value(true));
    EXPECT_EQ(call1("_iOS", {"phone", "other"}), Value("phone"));
}

}  // namespace
}  // namespace atelier::core
