/*
 * Checks how script values are turned into text that can be read back: assignment lines, table
 * constructors, one-line printouts, JSON and a saved file. Most cases call a script function by
 * name through the fixture and compare the whole result, so key order, tabs and line ends are all
 * part of what is fixed. Warnings are not in the result: the fixture replaces the script's print
 * with one that fills a list, and the cases read that list after the call.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "FoundationFixture.hpp"
#include "core/serialize.hpp"

namespace atelier::core {
namespace {

using testing::L;
using testing::raisedBy;

class SerializeTest : public FoundationTest {
protected:
    // The replacement has to be in place before a test serializes anything, or reports would miss
    // the list. It captures this, so it must not be called once the fixture is gone.
    SerializeTest() {
        rt.defineFunction("print", [this](const Values& a) -> Values {
            printed.push_back(arg(a, 0).asString());
            return {};
        });
    }
    // Writes v under the fixed name t. A nil depth gives assignment lines, and a nil ending leaves
    // the default one: a newline after lines, nothing after a constructor at depth 0.
    std::string ser(const Value& v, const Value& compactDepth = {}, const Value& ending = {}) {
        return call1("serialize", {"t", v, compactDepth, ending}).asString();
    }
    std::vector<std::string> printed;
};

// Changes the table it is given and returns the same pointer, so a call can stand inside a table
// literal.
TablePtr withHandler(TablePtr t, const char* key, bool allow) {
    t->setHandlers(Table::of({{key, allow}}));
    return t;
}

TEST_F(SerializeTest, MetaForm) {
    // The keys are set out of order on purpose, since the output has to sort them. The string
    // value is what spreads the constructor over several lines; a table of numbers alone stays on
    // one.
    const auto behaviour = Table::of({{"orderSize", 1}, {"behaviourID", "counter"}});
    EXPECT_EQ(call1("serialize", {"meta", behaviour, 0}),
              Value("meta = {\n"
                    "\tbehaviourID = \"counter\",\n"
                    "\torderSize = 1,\n"
                    "}"));
}

// Names and nested keys are inserted unsorted, b before a, so sorted output cannot come from
// insertion order. Each call builds new tables.
TablePtr levelLike() {
    return Table::of({{"name", "x"}, {"values", Table::of({{"b", 2}, {"a", 1}})}, {"list", L({1, 2, 3})}});
}

TEST_F(SerializeTest, ExpandedAndCompactAtDepth) {
    EXPECT_EQ(call1("table.serialize", {"level", levelLike()}),
              Value("level = level or {}\n"
                    "level.list = level.list or {}\n"
                    "level.list[1] = 1\n"
                    "level.list[2] = 2\n"
                    "level.list[3] = 3\n"
                    "level.name = \"x\"\n"
                    "level.values = level.values or {}\n"
                    "level.values.a = 1\n"
                    "level.values.b = 2\n"));
    // Depth 2 keeps the outer table as lines and turns the tables directly inside it into
    // constructors. Depth 0, used in other tests, makes the named table itself a constructor.
    EXPECT_EQ(call1("serialize", {"level", levelLike(), 2}),
              Value("level = level or {}\n"
                    "level.list = { 1, 2, 3, }\n"
                    "level.name = \"x\"\n"
                    "level.values = { a=1, b=2, }\n"));
    // A negative depth counts as none.
    EXPECT_EQ(call1("serialize", {"level", levelLike(), -1}), call1("serialize", {"level", levelLike()}));
}

TEST_F(SerializeTest, KeysOfEveryKind) {
    // Numbers inside keys sort by value, so item2 comes before item10 and 9 before 10. A text with
    // a space, or a Lua keyword such as end, must be quoted in brackets because t.end would not
    // parse.
    const auto t = Table::of({{"end", 1}, {"a b", 2}, {2.5, 3}, {true, 4}, {10, 5}, {9, 6}, {"item10", 7}, {"item2", 8}});
    EXPECT_EQ(ser(Value(t)),
              "t = t or {}\n"
              "t.item2 = 8\n"
              "t.item10 = 7\n"
              "t[2.5] = 3\n"
              "t[9] = 6\n"
              "t[10] = 5\n"
              "t[\"a b\"] = 2\n"
              "t[\"end\"] = 1\n"
              "t[true] = 4\n");
    // Here the bare names come last, while in the lines above they came first: a line's key starts
    // with a dot, which sorts before a bracket, but in a constructor it starts with a letter,
    // which sorts after one.
    EXPECT_EQ(ser(Value(t), Value(0)), "t = { [2.5]=3, [9]=6, [10]=5, [\"a b\"]=2, [\"end\"]=1, [true]=4, item2=8, item10=7, }");
    const auto bad = Table::make();
    // A function as a key raises an error, unlike a function as a value, which is left out or
    // replaced by a word.
    bad->set(rt.path("math.round"), 1);
    EXPECT_EQ(raisedBy([&] { ser(Value(bad)); }), "Trying to serialize a key that is a function");
}

TEST_F(SerializeTest, SharedTablesAreWrittenOnceAndReferencedAfter) {
    const auto shared = Table::of({{"x", 1}});
    // z is set before a, so z is the one written in full and a becomes the reference, even though
    // a sorts first.
    const auto t = Table::of({{"z", shared}, {"a", shared}});
    // The table now holds itself; a writer that did not remember the tables it had met would never
    // finish.
    t->set("self", held(Value(t)));
    // The references come last, so reading the lines back finds what they point at.
    EXPECT_EQ(ser(Value(t)),
              "t = t or {}\n"
              "t.z = t.z or {}\n"
              "t.z.x = 1\n"
              "t.a = t.z\n"
              "t.self = t\n");
    // Lines can express a repeated table by its path, so nothing is lost and nothing is reported.
    EXPECT_TRUE(printed.empty());

    // Inside a constructor a table met again is left out and reported.
    const auto twice = Table::of({{"a", L({1})}});
    // Both keys hold the same list object. A constructor has no way to name another part of
    // itself, so b is dropped and the message shows the list's contents.
    twice->set("b", twice->get("a"));
    EXPECT_EQ(ser(Value(twice), Value(0)), "t = {\n\ta = { 1, },\n}");
    EXPECT_EQ(printed, (std::vector<std::string>{"Error: value marked as 'illegal' ({1})"}));
}

TEST_F(SerializeTest, HandlersDecideCompactAndInline) {
    // No depth is asked for, yet pos becomes a constructor because its handler allows it. Its
    // sibling without handlers still gets lines.
    const auto t = Table::of({{"pos", withHandler(Table::of({{"x", 1}, {"y", 2}}),
                                                  "__allowCompactSerialize", true)},
                              {"other", Table::of({{"k", 1}})}});
    EXPECT_EQ(ser(Value(t)),
              "t = t or {}\n"
              "t.other = t.other or {}\n"
              "t.other.k = 1\n"
              "t.pos = { x=1, y=2, }\n");
    // The handler wins over depth 0 and forces lines, but the ending still follows depth 0, so no
    // newline comes after the last line.
    EXPECT_EQ(ser(Value(withHandler(Table::of({{"a", 1}}), "__allowCompactSerialize", false)), Value(0)),
              "t = t or {}\nt.a = 1");
    // One number would normally fit on one line; this handler keeps the constructor but breaks it
    // up.
    EXPECT_EQ(ser(Value(withHandler(Table::of({{"a", 1}}), "__allowInlineSerialize", false)), Value(0)),
              "t = {\n\ta = 1,\n}");
}

TEST_F(SerializeTest, NestedConstructorsIndentOneTabDeeper) {
    // Each table chooses its own layout: numbers stay on one line, strings or filled tables inside
    // force one element per line, and an empty table is a bare pair of braces.
    const auto t = Table::of({{"words", L({"p", "q"})},
                              {"n", 1},
                              {"empty", Table::make()},
                              {"inner", Table::of({{"list", L({1, 2})},
                                                   {"a", "x"}})}});
    EXPECT_EQ(ser(Value(t), Value(0)),
              "t = {\n"
              "\tempty = {},\n"
              "\tinner = {\n"
              "\t\ta = \"x\",\n"
              "\t\tlist = { 1, 2, },\n"
              "\t},\n"
              "\tn = 1,\n"
              "\twords = {\n"
              "\t\t\"p\",\n"
              "\t\t\"q\",\n"
              "\t},\n"
              "}");
    // More than 30 elements are written one per line.
    const auto longList = Table::make();
    // 31 is the smallest length past the limit. The 32 newlines counted below are one after the
    // opening brace and one after each element.
    for (int i = 0; i < 31; ++i) longList->append(i);
    const std::string text = ser(Value(longList), Value(0));
    EXPECT_EQ(text.rfind("t = {\n\t0,\n\t1,\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
}

TEST_F(SerializeTest, PlainValuesEndingsAndMissingVariables) {
    // An empty table still needs its line, otherwise the variable would not exist after reading
    // back.
    EXPECT_EQ(ser(Value(Table::make())), "t = t or {}\n");
    // The sum is not the double nearest to 0.3, so all 17 digits are needed to get the same value
    // again.
    EXPECT_EQ(ser(Value(0.1 + 0.2)), "t = 0.30000000000000004\n");
    EXPECT_EQ(ser(Value(1), Value(), Value(";")), "t = 1;");
    EXPECT_EQ(ser(Value("a\"b\\c\n\t\x01")), "t = \"a\\\"b\\\\c\\n\\t\\001\"\n");
    // Functions have no text to rebuild them: left out of lines, quoted inside constructors.
    const auto withFn = Table::of({{"f", rt.path("math.round")}, {"a", false}});
    EXPECT_EQ(ser(Value(withFn)), "t = t or {}\nt.a = false\n");
    EXPECT_EQ(ser(Value(withFn), Value(0)), "t = { a=false, f=\"function\", }");

    // With only a name given, the value is looked up among the globals. An unknown name yields
    // empty text and a printed message, while a name that is not a string records an assertion
    // instead.
    rt.setGlobal("cfg", Value(Table::of({{"a", 1}})));
    EXPECT_EQ(call1("serialize", {"cfg"}), Value("cfg = cfg or {}\ncfg.a = 1\n"));
    EXPECT_EQ(call1("serialize", {"nope"}), Value(""));
    EXPECT_EQ(printed, (std::vector<std::string>{"Variable 'nope' does not exist"}));
    EXPECT_EQ(call1("serialize", {5, 1}), Value(""));
    EXPECT_EQ(rt.assertions(), (std::vector<std::string>{"Argument to serialize should be the *name* of a variable"}));
}

TEST_F(SerializeTest, NumbersReadBackExactly) {
    struct Case {
        double n;
        const char* text;
    };
    // The text is the shortest that reads back to the same double: a third needs 16 digits, 0.1
    // needs one, and whole numbers get no decimal point.
    for (const auto& c : {Case{12.5, "12.5"}, Case{-3, "-3"}, Case{1.0 / 3, "0.3333333333333333"}, Case{1e20, "1e+20"},
                          Case{0.1, "0.1"}}) {
        EXPECT_EQ(numberToSaveText(c.n), c.text);
    }
}

TEST_F(SerializeTest, OneLinePrinters) {
    const auto t = L({1, "two"});
    t->set("x", true);
    t->set("self", held(Value(t)));
    t->set("a b", 3);
    // The table is also its own key, so both the key and the value side must stop at a table
    // already being printed.
    t->set(Value(t), 4);
    // Unlike serialize, this printer does not sort: list elements come first, then the other keys
    // in the order they were set.
    EXPECT_EQ(call1("table.tostring", {t}), Value("{1,\"two\",x=true,self=<table>,[\"a b\"]=3,[<table>]=4}"));
    EXPECT_EQ(call1("table.tostring", {5}), Value("5"));
    EXPECT_EQ(call1("table.val_to_str", {"s"}), Value("\"s\""));
    EXPECT_EQ(call1("table.val_to_str", {L({2})}), Value("{2}"));
    EXPECT_EQ(call1("table.key_to_str", {"name_1"}), Value("name_1"));
    EXPECT_EQ(call1("table.key_to_str", {"1name"}), Value("[\"1name\"]"));
    EXPECT_EQ(call1("table.key_to_str", {5}), Value("[5]"));
    // The second argument is a set of tables already met, stored as keys. Since t is in it, only
    // the placeholder is printed.
    const auto seen = Table::make();
    seen->set(Value(t), true);
    EXPECT_EQ(call1("table.val_to_str", {t, seen}), Value("<table>"));
}

// JSON keeps the order of insertion. The empty table comes out as [], because nothing in it tells
// a list from an object.
TablePtr jsonSample() {
    return Table::of({{"name", "x"}, {"list", L({1, 2.5, 3})}, {"nested", Table::of({{"a", true}})}, {"empty", Table::make()}});
}

TEST_F(SerializeTest, JSON) {
    EXPECT_EQ(call1("serializeToJSON", {jsonSample()}), Value(R"({"name":"x","list":[1,2.5,3],"nested":{"a":true},"empty":[]})"));
    // In the indented form the space after each comma stays, even right before the newline.
    EXPECT_EQ(call1("serializeToJSON", {jsonSample(), true}),
              Value("{\n"
                    "\t\"name\": \"x\", \n"
                    "\t\"list\": [\n"
                    "\t\t1, \n"
                    "\t\t2.5, \n"
                    "\t\t3\n"
                    "\t], \n"
                    "\t\"nested\": {\n"
                    "\t\t\"a\": true\n"
                    "\t}, \n"
                    "\t\"empty\": []\n"
                    "}"));
    EXPECT_EQ(serializeToJSON(Value()), "null");
    EXPECT_EQ(serializeToJSON(Value("a\"b\\\n\x01/")), "\"a\\\"b\\\\\\n\\u0001/\"");
    // A table met twice side by side is no cycle, so it is written twice; only a table inside
    // itself is an error.
    const auto shared = L({1});
    EXPECT_EQ(serializeToJSON(Value(L({shared, shared}))), "[[1],[1]]");
}

TEST_F(SerializeTest, JSONErrors) {
    const auto loop = Table::of({{"a", 1}});
    // The cycle runs through a list in between, so checking only a table's direct members would
    // not find it.
    loop->set("me", held(Value(L({loop}))));
    EXPECT_EQ(raisedBy([&] { serializeToJSON(Value(loop)); }), "Trying to save a recursive table into JSON. Impossibru!");
    // Key 5 without 1 to 4 makes this no list, and an object can only have text keys.
    EXPECT_EQ(raisedBy([&] { serializeToJSON(Value(Table::of({{5, 2}}))); }), "Cannot serialize a 'number' key: '5");
    EXPECT_NE(raisedBy([&] { call("serializeToJSON", {rt.path("math.round")}); }), "");
}

TEST_F(SerializeTest, SerializeTableWritesOnlyForCppCallers) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("serialize-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "out.tbl";
    const auto value = Table::of({{"a", 1}});
    const SerializedTable written = serializeTable(rt, "t", Value(value), file, 0);
    EXPECT_EQ(written.text, "t = { a=1, }\n");
    EXPECT_EQ(written.error, "");
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), written.text);
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.tbl.tmp"));
    // The parent directory does not exist; the failure comes back in the error field and is not
    // thrown.
    EXPECT_NE(serializeTable(rt, "t", Value(value), dir / "missing" / "out.tbl").error, "");

    // From data the text comes back, with an error instead of a file.
    const auto data = dir / "from-data.tbl";
    const Values r = call("serializeTable", {"t", value, data.string(), 0});
    // Stops here if the count is wrong, since the lines below index both results.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], Value("t = { a=1, }\n"));
    EXPECT_EQ(r[1], Value("serializeTable: files cannot be written from data"));
    EXPECT_FALSE(std::filesystem::exists(data));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace atelier::core
