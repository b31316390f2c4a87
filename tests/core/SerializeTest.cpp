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
    SerializeTest() {
        rt.defineFunction("print", [this](const Values& a) -> Values {
            printed.push_back(arg(a, 0).asString());
            return {};
        });
    }
    std::string ser(const Value& v, const Value& compactDepth = {}, const Value& ending = {}) {
        return call1("serialize", {Value("t"), v, compactDepth, ending}).asString();
    }
    std::vector<std::string> printed;
};

TablePtr withHandler(TablePtr t, const char* key, bool allow) {
    t->setHandlers(Table::of({{Value(key), Value(allow)}}));
    return t;
}

TEST_F(SerializeTest, MetaForm) {
    const auto behaviour = Table::of({{Value("orderSize"), Value(1)}, {Value("behaviourID"), Value("counter")}});
    EXPECT_EQ(call1("serialize", {Value("meta"), Value(behaviour), Value(0)}),
              Value("meta = {\n"
                    "\tbehaviourID = \"counter\",\n"
                    "\torderSize = 1,\n"
                    "}"));
}

TablePtr levelLike() {
    return Table::of({{Value("name"), Value("x")},
                      {Value("values"), Value(Table::of({{Value("b"), Value(2)}, {Value("a"), Value(1)}}))},
                      {Value("list"), Value(L({Value(1), Value(2), Value(3)}))}});
}

TEST_F(SerializeTest, ExpandedAndCompactAtDepth) {
    EXPECT_EQ(call1("table.serialize", {Value("level"), Value(levelLike())}),
              Value("level = level or {}\n"
                    "level.list = level.list or {}\n"
                    "level.list[1] = 1\n"
                    "level.list[2] = 2\n"
                    "level.list[3] = 3\n"
                    "level.name = \"x\"\n"
                    "level.values = level.values or {}\n"
                    "level.values.a = 1\n"
                    "level.values.b = 2\n"));
    EXPECT_EQ(call1("serialize", {Value("level"), Value(levelLike()), Value(2)}),
              Value("level = level or {}\n"
                    "level.list = { 1, 2, 3, }\n"
                    "level.name = \"x\"\n"
                    "level.values = { a=1, b=2, }\n"));
    // A negative depth counts as none.
    EXPECT_EQ(call1("serialize", {Value("level"), Value(levelLike()), Value(-1)}), call1("serialize", {Value("level"), Value(levelLike())}));
}

TEST_F(SerializeTest, KeysOfEveryKind) {
    const auto t = Table::of({{Value("end"), Value(1)},
                              {Value("a b"), Value(2)},
                              {Value(2.5), Value(3)},
                              {Value(true), Value(4)},
                              {Value(10), Value(5)},
                              {Value(9), Value(6)},
                              {Value("item10"), Value(7)},
                              {Value("item2"), Value(8)}});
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
    EXPECT_EQ(ser(Value(t), Value(0)), "t = { [2.5]=3, [9]=6, [10]=5, [\"a b\"]=2, [\"end\"]=1, [true]=4, item2=8, item10=7, }");
    const auto bad = Table::make();
    bad->set(rt.path("math.round"), Value(1));
    EXPECT_EQ(raisedBy([&] { ser(Value(bad)); }), "Trying to serialize a key that is a function");
}

TEST_F(SerializeTest, SharedTablesAreWrittenOnceAndReferencedAfter) {
    const auto shared = Table::of({{Value("x"), Value(1)}});
    const auto t = Table::of({{Value("z"), Value(shared)}, {Value("a"), Value(shared)}});
    t->set("self", held(Value(t)));
    // The references come last, so reading the lines back finds what they point at.
    EXPECT_EQ(ser(Value(t)),
              "t = t or {}\n"
              "t.z = t.z or {}\n"
              "t.z.x = 1\n"
              "t.a = t.z\n"
              "t.self = t\n");
    EXPECT_TRUE(printed.empty());

    // Inside a constructor a table met again is left out and reported.
    const auto twice = Table::of({{Value("a"), Value(L({Value(1)}))}});
    twice->set("b", twice->get("a"));
    EXPECT_EQ(ser(Value(twice), Value(0)), "t = {\n\ta = { 1, },\n}");
    EXPECT_EQ(printed, (std::vector<std::string>{"Error: value marked as 'illegal' ({1})"}));
}

TEST_F(SerializeTest, HandlersDecideCompactAndInline) {
    const auto t = Table::of({{Value("pos"), Value(withHandler(Table::of({{Value("x"), Value(1)}, {Value("y"), Value(2)}}),
                                                               "__allowCompactSerialize", true))},
                              {Value("other"), Value(Table::of({{Value("k"), Value(1)}}))}});
    EXPECT_EQ(ser(Value(t)),
              "t = t or {}\n"
              "t.other = t.other or {}\n"
              "t.other.k = 1\n"
              "t.pos = { x=1, y=2, }\n");
    EXPECT_EQ(ser(Value(withHandler(Table::of({{Value("a"), Value(1)}}), "__allowCompactSerialize", false)), Value(0)),
              "t = t or {}\nt.a = 1");
    EXPECT_EQ(ser(Value(withHandler(Table::of({{Value("a"), Value(1)}}), "__allowInlineSerialize", false)), Value(0)),
              "t = {\n\ta = 1,\n}");
}

TEST_F(SerializeTest, NestedConstructorsIndentOneTabDeeper) {
    const auto t = Table::of({{Value("words"), Value(L({Value("p"), Value("q")}))},
                              {Value("n"), Value(1)},
                              {Value("empty"), Value(Table::make())},
                              {Value("inner"), Value(Table::of({{Value("list"), Value(L({Value(1), Value(2)}))},
                                                                {Value("a"), Value("x")}}))}});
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
    for (int i = 0; i < 31; ++i) longList->append(Value(i));
    const std::string text = ser(Value(longList), Value(0));
    EXPECT_EQ(text.rfind("t = {\n\t0,\n\t1,\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
}

TEST_F(SerializeTest, PlainValuesEndingsAndMissingVariables) {
    EXPECT_EQ(ser(Value(Table::make())), "t = t or {}\n");
    EXPECT_EQ(ser(Value(0.1 + 0.2)), "t = 0.30000000000000004\n");
    EXPECT_EQ(ser(Value(1), Value(), Value(";")), "t = 1;");
    EXPECT_EQ(ser(Value("a\"b\\c\n\t\x01")), "t = \"a\\\"b\\\\c\\n\\t\\001\"\n");
    // Functions have no text to rebuild them: left out of lines, quoted inside constructors.
    const auto withFn = Table::of({{Value("f"), rt.path("math.round")}, {Value("a"), Value(false)}});
    EXPECT_EQ(ser(Value(withFn)), "t = t or {}\nt.a = false\n");
    EXPECT_EQ(ser(Value(withFn), Value(0)), "t = { a=false, f=\"function\", }");

    rt.setGlobal("cfg", Value(Table::of({{Value("a"), Value(1)}})));
    EXPECT_EQ(call1("serialize", {Value("cfg")}), Value("cfg = cfg or {}\ncfg.a = 1\n"));
    EXPECT_EQ(call1("serialize", {Value("nope")}), Value(""));
    EXPECT_EQ(printed, (std::vector<std::string>{"Variable 'nope' does not exist"}));
    EXPECT_EQ(call1("serialize", {Value(5), Value(1)}), Value(""));
    EXPECT_EQ(rt.assertions(), (std::vector<std::string>{"Argument to serialize should be the *name* of a variable"}));
}

TEST_F(SerializeTest, NumbersReadBackExactly) {
    struct Case {
        double n;
        const char* text;
    };
    for (const auto& c : {Case{12.5, "12.5"}, Case{-3, "-3"}, Case{1.0 / 3, "0.3333333333333333"}, Case{1e20, "1e+20"},
                          Case{0.1, "0.1"}}) {
        EXPECT_EQ(numberToSaveText(c.n), c.text);
    }
}

TEST_F(SerializeTest, OneLinePrinters) {
    const auto t = L({Value(1), Value("two")});
    t->set("x", Value(true));
    t->set("self", held(Value(t)));
    t->set(Value("a b"), Value(3));
    t->set(Value(t), Value(4));
    EXPECT_EQ(call1("table.tostring", {Value(t)}), Value("{1,\"two\",x=true,self=<table>,[\"a b\"]=3,[<table>]=4}"));
    EXPECT_EQ(call1("table.tostring", {Value(5)}), Value("5"));
    EXPECT_EQ(call1("table.val_to_str", {Value("s")}), Value("\"s\""));
    EXPECT_EQ(call1("table.val_to_str", {Value(L({Value(2)}))}), Value("{2}"));
    EXPECT_EQ(call1("table.key_to_str", {Value("name_1")}), Value("name_1"));
    EXPECT_EQ(call1("table.key_to_str", {Value("1name")}), Value("[\"1name\"]"));
    EXPECT_EQ(call1("table.key_to_str", {Value(5)}), Value("[5]"));
    const auto seen = Table::make();
    seen->set(Value(t), Value(true));
    EXPECT_EQ(call1("table.val_to_str", {Value(t), Value(seen)}), Value("<table>"));
}

TablePtr jsonSample() {
    return Table::of({{Value("name"), Value("x")},
                      {Value("list"), Value(L({Value(1), Value(2.5), Value(3)}))},
                      {Value("nested"), Value(Table::of({{Value("a"), Value(true)}}))},
                      {Value("empty"), Value(Table::make())}});
}

TEST_F(SerializeTest, JSON) {
    EXPECT_EQ(call1("serializeToJSON", {Value(jsonSample())}), Value(R"({"name":"x","list":[1,2.5,3],"nested":{"a":true},"empty":[]})"));
    EXPECT_EQ(call1("serializeToJSON", {Value(jsonSample()), Value(true)}),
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
    const auto shared = L({Value(1)});
    EXPECT_EQ(serializeToJSON(Value(L({Value(shared), Value(shared)}))), "[[1],[1]]");
}

TEST_F(SerializeTest, JSONErrors) {
    const auto loop = Table::of({{Value("a"), Value(1)}});
    loop->set("me", held(Value(L({Value(loop)}))));
    EXPECT_EQ(raisedBy([&] { serializeToJSON(Value(loop)); }), "Trying to save a recursive table into JSON. Impossibru!");
    EXPECT_EQ(raisedBy([&] { serializeToJSON(Value(Table::of({{Value(5), Value(2)}}))); }), "Cannot serialize a 'number' key: '5");
    EXPECT_NE(raisedBy([&] { call("serializeToJSON", {rt.path("math.round")}); }), "");
}

TEST_F(SerializeTest, SerializeTableWritesOnlyForCppCallers) {
    const auto dir = std::filesystem::temp_directory_path() / ("serialize-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "out.tbl";
    const auto value = Table::of({{Value("a"), Value(1)}});
    const SerializedTable written = serializeTable(rt, "t", Value(value), file, 0);
    EXPECT_EQ(written.text, "t = { a=1, }\n");
    EXPECT_EQ(written.error, "");
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), written.text);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.tbl.tmp"));
    EXPECT_NE(serializeTable(rt, "t", Value(value), dir / "missing" / "out.tbl").error, "");

    // From data the text comes back, with an error instead of a file.
    const auto data = dir / "from-data.tbl";
    const Values r = call("serializeTable", {Value("t"), Value(value), Value(data.string()), Value(0)});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], Value("t = { a=1, }\n"));
    EXPECT_EQ(r[1], Value("serializeTable: files cannot be written from data"));
    EXPECT_FALSE(std::filesystem::exists(data));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace atelier::core
