/*
 * Pins down the expression language that data is written in, from lexing and parsing to
 * evaluation, along with the literal-only reader and the tryParse helpers. A text is compiled once
 * into an Expression, which can then be evaluated repeatedly against a Runtime that supplies the
 * globals, with optional params bound as locals. Parse failures surface as ParseError with a
 * position, evaluation failures as Error with a message, and the tryParse helpers turn both into
 * an absent result. The last groups stress nesting, recursion, string growth and the lexer's
 * handling of long or numerous tokens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Bind.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "testValues.hpp"

namespace atelier::core::expr {
namespace {

Value eval(Runtime& rt, std::string_view text) { return Expression::compile(text).evaluate(rt); }

// A runtime with a few globals the cases read.
class ExpressionTest : public ::testing::Test {
protected:
    ExpressionTest() {
        rt.setGlobal("cfg", Value(Table::of({{"a", Table::of({{"b", 5}})}, {"list", Table::list({10, 20})}})));
        // Returns two values, so the cases can tell where a call spreads its results and where it
        // is cut to one.
        rt.defineFunction("two", [](const Values&) -> Values { return {1, 2}; });
        rt.defineFunction("count", [](const Values& a) -> Values { return {static_cast<double>(a.size())}; });
        rt.defineFunction("first", [](const Values& a) -> Values { return {arg(a, 0)}; });
        // The dotted name puts the function in the string table, which is where a method call on a
        // text finds it: ('ab'):twice() passes 'ab' as the first argument.
        rt.defineFunction("string.twice", [](const Values& a) -> Values { return {arg(a, 0).asString() + arg(a, 0).asString()}; });
        TablePtr callable = Table::make();
        // The handler gets the called table itself as its first argument, so in callable(7) the 7
        // is at index 1. If the table were not passed, the result would be nil and the case would
        // fail.
        callable->setHandlers(Table::of({{"__call", makeFunction("call", [](const Values& a) -> Values {
                                              return {arg(a, 0).isTable() ? arg(a, 1) : Value()};
                                          })}}));
        rt.setGlobal("callable", Value(callable));
    }
    Runtime rt;
};

struct Case {
    const char* text;
    Value expected;
};

TEST_F(ExpressionTest, EvaluatesLiteralsOperatorsAndPrecedence) {
    // Several rows fix choices that are easy to break. Power groups to the right and binds tighter
    // than minus, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512 and -2 ^ 2 is -4. Floor division rounds down and the
    // remainder takes the divisor's sign, so -7 // 2 is -4 and 7 % -3 is -2. Two texts compare as
    // texts, so '3' is not below '10'. A call that is not last gives one value, so count(two(), 5)
    // is 2.
    const Case cases[] = {
        {"42", 42}, {"0x1F", 31}, {"1e3", 1000}, {".5", 0.5}, {"3.25E-2", 0.0325}, {"0x1p4", 16}, {"0xA.8", 10.5},
        {"'a\\tb'", "a\tb"}, {"\"\\65\\x42\\u{48}\\\"\"", "ABH\""}, {"'a\\z   \n  b'", "ab"}, {"[[x]]", "x"},
        {"[==[a]]b]==]", "a]]b"}, {"[[\nline]]", "line"}, {"true", true}, {"false", false}, {"nil", Value()},
        // precedence and associativity
        {"1 + 2 * 3", 7}, {"(1 + 2) * 3", 9}, {"2 ^ 3 ^ 2", 512}, {"-2 ^ 2", -4}, {"2 - 3 - 4", -5},
        {"2 * 3 % 4", 2}, {"'a' .. 1 + 2", "a3"}, {"1 .. 2 .. 3", "123"}, {"1 < 2 == true", true},
        {"not 1 == 2", false}, {"not nil and 1", 1}, {"1 or 2 and nil", 1}, {"- - 3", 3}, {"#'ab' + 1", 3},
        // arithmetic
        {"10 / 4", 2.5}, {"7 // 2", 3}, {"-7 // 2", -4}, {"7 % -3", -2}, {"-7 % 3", 2}, {"5.5 % 2", 1.5},
        // and / or give their operands and stop early
        {"1 and 2", 2}, {"nil and 1", Value()}, {"false or nil", Value()}, {"nil or false", false},
        {"true or undefinedFn()", true}, {"false and undefinedFn()", false},
        // coercion between numbers and texts
        {"'10' + 5", 15}, {"' 0x10 ' * 1", 16}, {"-'2'", -2}, {"10 .. ''", "10"}, {"1.5 .. '|'", "1.5|"},
        {"1 == '1'", false}, {"'3' < '10'", false}, {"'a' <= 'a'", true}, {"2 > 1", true}, {"1 >= 2", false},
        {"1 ~= 2", true},
        // length
        {"#'abc'", 3}, {"#{1, 2, 3}", 3}, {"#{n = 1}", 0},
        // globals, fields, calls
        {"cfg.a.b", 5}, {"cfg['a'].b", 5}, {"cfg.list[2]", 20}, {"cfg.missing", Value()}, {"cfg[1]", Value()},
        {"undefinedName", Value()}, {"count(1, 2, 3)", 3}, {"count(two())", 2}, {"count(two(), 5)", 2},
        {"count((two()))", 1}, {"count{1, 2}", 1}, {"first'x'", "x"}, {"first[[y]]", "y"},
        {"('ab'):twice()", "abab"}, {"callable(7)", 7},
        {"-- comment\n 1 --[[ block ]] + 1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(rt, c.text), c.expected);
    }
    // Division by zero gives infinity as in floating point arithmetic, and raises no error.
    EXPECT_TRUE(std::isinf(eval(rt, "1 / 0").asNumber()));
}

TEST_F(ExpressionTest, TableConstructorsTakePositionalAndKeyedEntries) {
    // Only the unkeyed entries take the next position, so 'three' lands in slot 3 although keyed
    // entries stand before it. The entry at 5 does not count towards the length, since slot 4 is
    // empty. A semicolon separates as a comma does, and a trailing separator is allowed.
    TablePtr t = eval(rt, "{1, 2; x = 3, ['k'] = 4, [5] = 6, 'three',}").asTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->length(), 3u);
    EXPECT_EQ(t->get(3), Value("three"));
    EXPECT_EQ(t->get("x"), Value(3));
    EXPECT_EQ(t->get("k"), Value(4));
    EXPECT_EQ(t->get(5), Value(6));
    // Keyed entries keep the order they were written in.
    EXPECT_EQ(t->next(Value(3)).first, Value("x"));

    EXPECT_TRUE(eval(rt, "{}").asTable()->empty());
    // A positional entry wins over an explicit key for the same slot, wherever it is written.
    EXPECT_EQ(eval(rt, "{[1] = 'a', 'b'}").asTable()->get(1), Value("b"));
    EXPECT_EQ(eval(rt, "{'b', [1] = 'a'}").asTable()->get(1), Value("b"));
    // A call in last place spreads its results; elsewhere, or in parentheses, it gives one.
    EXPECT_EQ(eval(rt, "{two()}").asTable()->length(), 2u);
    EXPECT_EQ(eval(rt, "{(two())}").asTable()->length(), 1u);
    EXPECT_EQ(eval(rt, "{two(), 9}").asTable()->length(), 2u);
    EXPECT_EQ(eval(rt, "{nested = {deep = {1}}}").asTable()->get("nested").asTable()->get("deep").asTable()->get(1), Value(1));
    // Each evaluation builds a new table.
    const Expression e = Expression::compile("{1}");
    // Tables compare by identity, so two results with the same contents still differ. A cached
    // table would let one caller's changes show up in the next evaluation.
    EXPECT_NE(e.evaluate(rt), e.evaluate(rt));
}

TEST_F(ExpressionTest, ExpressionListsGiveEveryResult) {
    // The last call spreads into 1 and 2 after the leading 1. In the next line two() is not last,
    // so it is cut to its first value and the list is 1, 3.
    EXPECT_EQ(Expression::compile("1, two()").evaluateAll(rt), (Values{1, 1, 2}));
    EXPECT_EQ(Expression::compile("two(), 3").evaluateAll(rt), (Values{1, 3}));
    EXPECT_EQ(Expression::compile("two()").evaluate(rt), Value(1));
}

TEST_F(ExpressionTest, ClosuresCaptureTheirEnclosingLocals) {
    EXPECT_EQ(eval(rt, "(function(x) return function(y) return x + y end end)(1)(2)"), Value(3));
    // A parameter without an argument is nil, and so is the value of a call that returns nothing,
    // as the next line shows.
    EXPECT_EQ(eval(rt, "(function(a, b) return b end)(1)"), Value());
    EXPECT_EQ(eval(rt, "(function() end)()"), Value());
    EXPECT_EQ(Expression::compile("(function() return 1, 2 end)()").evaluateAll(rt), (Values{1, 2}));
    // Each function expression makes its own closure, so equal source text does not make two
    // functions equal.
    EXPECT_EQ(eval(rt, "(function(x) return x end) == (function(x) return x end)"), Value(false));

    // A closure made by a compiled expression outlives it and keeps its captured params.
    Value adder;
    {
        // The inner scope destroys the Expression before the closure is called, so the closure has
        // to keep alive the code it runs as well as k. With k = 3, the calls give 4 * 3 = 12 and 5
        // * 3 = 15.
        const Expression e = Expression::compile("function(n) return n * k end", Mode::Full, {"k"});
        adder = e.evaluate(rt, {3});
    }
    ASSERT_TRUE(adder.isFunction());
    EXPECT_EQ(first(rt.call(adder, {4})), Value(12));
    EXPECT_EQ(first(rt.call(adder, {5})), Value(15));
}

TEST_F(ExpressionTest, ParamsBindLocalsByPositionAsATaskConditionDoes) {
    // The names are fixed at compile time and the values are passed in the same order at each
    // evaluation, so one compiled condition serves many actors and tasks.
    const Expression cond = Expression::compile("actor.selected and task.count > 2", Mode::Full, {"actor", "task"});
    auto actor = [](bool selected) { return Value(Table::of({{"selected", selected}})); };
    auto task = [](int count) { return Value(Table::of({{"count", count}})); };
    EXPECT_EQ(cond.evaluate(rt, {actor(true), task(3)}), Value(true));
    EXPECT_EQ(cond.evaluate(rt, {actor(true), task(2)}), Value(false));
    EXPECT_EQ(cond.evaluate(rt, {actor(false), task(3)}), Value(false));
    // A local hides a global of the same name.
    rt.setGlobal("actor", actor(false));
    EXPECT_EQ(cond.evaluate(rt, {actor(true), task(3)}), Value(true));
}

class Counter : public Object {
public:
    using Object::Object;
    double count = 0;
    // Returns the new total, which lets a case check the stored state and the call's result
    // together.
    double add(double n) { return count += n; }
    static void bind(ClassBuilder<Counter>& b) {
        b.field<&Counter::count>("count");
        b.method<&Counter::add>("add");
    }
};

TEST_F(ExpressionTest, ObjectsAreReadThroughGetAndCalledWithSelf) {
    rt.registry().defineEngineClass<Object>("LuaObject");
    rt.registry().defineEngineClass<Counter>("Counter", "LuaObject");
    // The test owns these objects through unique_ptr instead of handing them to the runtime,
    // because it destroys one of them further down while a global still refers to it.
    std::unique_ptr<Object> counter = rt.registry().build("Counter", Table::make());
    std::unique_ptr<Object> other = rt.registry().build("Counter", Table::make());
    rt.setGlobal("counter", Value(counter.get()));
    rt.setGlobal("other", Value(other.get()));

    EXPECT_EQ(eval(rt, "counter.count"), Value(0));
    EXPECT_EQ(eval(rt, "counter:add(3)"), Value(3));
    // The left operand runs first: the count goes from 3 to 5, and then the field reads 5, giving
    // 10. Reading the field before the call would give 5 + 3 = 8.
    EXPECT_EQ(eval(rt, "counter:add(2) + counter.count"), Value(10));
    EXPECT_EQ(eval(rt, "counter.missing"), Value());
    EXPECT_EQ(eval(rt, "counter == counter"), Value(true));
    EXPECT_EQ(eval(rt, "counter == other"), Value(false));

    // A function stored on one object replaces the class's method for it alone.
    counter->rawset("add", makeFunction("add", [](const Values& a) -> Values {
        // A colon call passes the object as the first argument to a stored function too. The
        // result is 2 * 100 = 200, or -1 if self did not arrive as an object.
        return {arg(a, 0).asObject() ? arg(a, 1).asNumber() * 100 : -1};
    }));
    EXPECT_EQ(eval(rt, "counter:add(2)"), Value(200));
    // The other object still uses the class's method, and its own count starts at 0, so the result
    // is 2.
    EXPECT_EQ(eval(rt, "other:add(2)"), Value(2));

    // A gone object reads as nil.
    counter.reset();
    EXPECT_EQ(eval(rt, "counter"), Value());
}

TEST_F(ExpressionTest, EvaluationErrorsSayWhatWentWrong) {
    rt.defineFunction("boom", [](const Values&) -> Values { throw Error("native failure"); });
    // Each message is matched as a part of the error text, so a position or prefix around it does
    // not matter. Where the failing operand has a name, the message also tells its kind: global,
    // local, field or method. The last row recurses without end and must finish as an ordinary
    // Error instead of exhausting the native stack.
    const std::pair<const char*, const char*> cases[] = {
        {"x.y", "attempt to index a nil value (global 'x')"},
        {"cfg.missing.z", "attempt to index a nil value (field 'missing')"},
        {"(function(p) return p.q end)()", "attempt to index a nil value (local 'p')"},
        {"nofn()", "attempt to call a nil value (global 'nofn')"},
        {"cfg:nomethod()", "attempt to call a nil value (method 'nomethod')"},
        {"cfg.a.b()", "attempt to call a number value (field 'b')"},
        {"1 + {}", "attempt to perform arithmetic on a table value"},
        {"'a' + 1", "attempt to perform arithmetic on a string value"},
        {"-cfg", "attempt to perform arithmetic on a table value (global 'cfg')"},
        {"1 .. {}", "attempt to concatenate a table value"},
        {"1 < 'x'", "attempt to compare number with string"},
        {"{} < {}", "attempt to compare two table values"},
        {"#5", "attempt to get length of a number value"},
        {"{[nil] = 1}", "table index is nil"},
        {"{[0/0] = 1}", "table index is NaN"},
        {"boom()", "native failure"},
        {"(function(f) return f(f) end)(function(f) return f(f) end)", "stack overflow"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            eval(rt, text);
            // Reached only when the text evaluates without throwing, since otherwise the loop
            // would pass over a missing error in silence.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ExpressionTest, TryParseGivesNothingOnAnyFailureSilently) {
    // Makes the helpers callable from expressions as well, which the checks on data at the end of
    // this test need.
    installExpressionGlobals(rt);
    std::optional<Value> list = tryParse(rt, Value("{1, 2}"));
    ASSERT_TRUE(list && list->isTable());
    EXPECT_EQ(list->asTable()->length(), 2u);
    // Numbers and booleans are not parsed but come back as they are; tables, further down, are
    // refused.
    EXPECT_EQ(tryParse(rt, Value(12)), std::optional<Value>(Value(12)));
    EXPECT_EQ(tryParse(rt, Value(0.25)), std::optional<Value>(Value(0.25)));
    EXPECT_EQ(tryParse(rt, Value(true)), std::optional<Value>(Value(true)));
    EXPECT_EQ(tryParse(rt, Value("cfg.a.b")), std::optional<Value>(Value(5)));
    EXPECT_TRUE(tryParse(rt, Value("function(actor, task) return actor end"))->isFunction());

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // The list mixes texts that do not parse, such as '1 +', with texts that parse but fail when
    // evaluated, such as nofn(). Both must give an empty optional and print nothing, which is why
    // the output is captured around the loop.
    for (const char* bad : {"{1, 2", "", "1 +", "x.y.z", "nofn()", "'open", "a b", "(((((("}) {
        EXPECT_FALSE(tryParse(rt, Value(bad))) << bad;
    }
    EXPECT_FALSE(tryParse(rt, Value(Table::make())));
    // Five hundred open braces go past the nesting limit, and that refusal must stay as silent as
    // the others.
    EXPECT_FALSE(tryParse(rt, Value(std::string(500, '{'))));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // The same from data.
    EXPECT_EQ(eval(rt, "tryParse('1 + 1')"), Value(2));
    // A failed parse returns no values at all, not a nil, so evaluateAll gives an empty list.
    EXPECT_EQ(Expression::compile("tryParse('1 +')").evaluateAll(rt), Values{});
}

TEST_F(ExpressionTest, TryParseAsTableWrapsABareEntryListInBraces) {
    installExpressionGlobals(rt);
    TablePtr bare = tryParseAsTable(rt, Value("a = 1, b = 'x'"));
    TablePtr braced = tryParseAsTable(rt, Value("{a = 1, b = 'x'}"));
    ASSERT_TRUE(bare && braced);
    // Compares the entries because the two tables are separate objects and would not be equal
    // themselves.
    EXPECT_EQ(bare->entries(), braced->entries());
    // A lone value is an entry list too: 5 is read as {5}, so it ends up in slot 1.
    EXPECT_EQ(tryParseAsTable(rt, Value("5"))->get(1), Value(5));
    EXPECT_TRUE(tryParseAsTable(rt, Value(""))->empty());
    EXPECT_FALSE(tryParseAsTable(rt, Value("a = ")));
    EXPECT_FALSE(tryParseAsTable(rt, Value(12)));  // not a text, and not a table
    EXPECT_TRUE(eval(rt, "tryParseAsTable('r = 1').r == 1").asBool());
}

// Lines and columns count from 1. The near text is the offending token as written, or <eof> when
// the text ran out.
struct ErrorCase {
    const char* text;
    int line;
    int column;
    const char* near;
    const char* message;
};

TEST(ParseErrorTest, NamesLineColumnAndTheBadText) {
    // The position is where the bad token starts, not where reading stopped: in f('a the open
    // string is reported at column 3, its quote. At the end of the text it is one past the last
    // character, so the five characters of {1, 2 give column 6. The message about an unclosed
    // bracket names the opening line only when that differs from the line of the error, as the
    // f(1, row shows.
    const ErrorCase cases[] = {
        {"{1, 2", 1, 6, "<eof>", "'}' expected (to close '{' at column 1) near <eof>"},
        {"1 +", 1, 4, "<eof>", "unexpected symbol near <eof>"},
        {"a b", 1, 3, "b", "'<eof>' expected near 'b'"},
        {"\n  @", 2, 3, "@", "unexpected symbol near '@'"},
        {"'abc", 1, 1, "'abc", "unfinished string"},
        {"f('a\nb')", 1, 3, "'a", "unfinished string"},
        {"3x", 1, 1, "3x", "malformed number near '3x'"},
        {"1..2", 1, 1, "1..2", "malformed number"},
        {"'\\q'", 1, 1, "'\\q", "invalid escape sequence"},
        {"'\\300'", 1, 1, "'\\300", "decimal escape too large"},
        {"[[open", 1, 1, "[[open", "unfinished long string"},
        {"f(1,\n 2", 2, 3, "<eof>", "')' expected (to close '(' at line 1, column 2)"},
        {"function(x) return x", 1, 21, "<eof>", "'end' expected"},
        {"{a = }", 1, 6, "}", "unexpected symbol"},
        {"a.1", 1, 2, ".1", "'<eof>' expected"},
        {"a:b", 1, 4, "<eof>", "function arguments expected"},
        {"function(...) end", 1, 10, "...", "'...' is not supported"},
        {"1 & 2", 1, 3, "&", "unexpected symbol"},
        {"if x then", 1, 1, "if", "unexpected symbol"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Expression::compile(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column);
            EXPECT_EQ(e.near(), c.near);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(LiteralModeTest, ReadsLiteralsAndTablesOnly) {
    // The two unkeyed values fill slots 1 and 2, and the explicit [3] follows them. An entry set
    // to nil leaves no key behind, which the has check confirms.
    const Value v = parseLiteral("{1, -2, x = 'a', [3] = true, nested = {y = 0x10, [\"k k\"] = -1.5e1}, n = nil}");
    const TablePtr t = v.asTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get(2), Value(-2));
    EXPECT_EQ(t->get(3), Value(true));
    EXPECT_EQ(t->get("nested").asTable()->get("y"), Value(16));
    EXPECT_EQ(t->get("nested").asTable()->get("k k"), Value(-15));
    EXPECT_FALSE(t->has(Value("n")));
    EXPECT_EQ(parseLiteral("'text'"), Value("text"));
    EXPECT_EQ(parseLiteral("-0x10"), Value(-16));

    // The number is the column of the first token that goes beyond a literal: in {1 + 2} the 1 is
    // fine and the plus at column 4 is refused. A minus is accepted before a number only, so -x
    // fails at the x, column 2.
    const std::pair<const char*, int> refused[] = {
        {"x", 1}, {"f()", 1}, {"{a = b}", 6}, {"{1 + 2}", 4}, {"function() end", 1}, {"(1)", 1},
        {"-x", 2}, {"#{}", 1}, {"not true", 1}, {"'a' .. 'b'", 5}, {"{[k] = 1}", 3},
    };
    for (const auto& [text, column] : refused) {
        SCOPED_TRACE(text);
        try {
            parseLiteral(text);
            ADD_FAILURE() << "accepted";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.column(), column) << e.what();
        }
        // Compiling in literal mode must refuse the same texts as parseLiteral, so the two ways in
        // cannot drift apart.
        EXPECT_THROW(Expression::compile(text, Mode::LiteralOnly), ParseError);
    }
    EXPECT_THROW(parseLiteral("1, 2"), ParseError);
}

TEST(DepthLimitTest, DeepOrLongTextsAreRefusedCleanly) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Nesting is not the only danger. Flat chains such as 1+1+1 or a.b.b have no brackets yet can
    // still build a deep tree, so they need a limit as well, and so do prefix operators,
    // concatenations and nested functions.
    const std::string refused[] = {
        repeat("(", 100000) + "1" + repeat(")", 100000),
        repeat("{", 100000),
        repeat("-", 5000) + "1",
        repeat("not ", 5000) + "1",
        "1" + repeat("+1", 100000),
        "a" + repeat(".b", 100000),
        "f" + repeat("()", 100000),
        repeat("'x' .. ", 5000) + "'x'",
        repeat("function() return ", 1000) + "1" + repeat(" end", 1000),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_THROW(Expression::compile(text), ParseError);
        EXPECT_THROW(parseLiteral(text), ParseError);
    }
    try {
        // Three hundred braces are refused while the 150 pairs at the end of this test are
        // accepted, so the limit for tables lies between those two depths.
        Expression::compile(repeat("{", 300));
        ADD_FAILURE();
    } catch (const ParseError& e) {
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }

    // Within the limits, deep and long texts evaluate.
    Runtime rt;
    EXPECT_EQ(Expression::compile(repeat("(", 150) + "1" + repeat(")", 150)).evaluate(rt), Value(1));
    EXPECT_EQ(Expression::compile("0" + repeat("+1", 900)).evaluate(rt), Value(900));
    // Ninety nested additions of 1 around a final 1 make 91, and the leading minus turns that into
    // -91.
    EXPECT_EQ(Expression::compile("-(" + repeat("1+(", 90) + "1" + repeat(")", 90) + ")").evaluate(rt), Value(-91));
    EXPECT_TRUE(parseLiteral(repeat("{", 150) + repeat("}", 150)).isTable());
}

TEST(DepthLimitTest, DeepRecursionThroughDeepTreesRaisesAnError) {
    Runtime rt;
    std::string body = "f(f)";
    // Wraps the recursive call in 150 additions, so each call goes through a deep tree before it
    // recurses. A limit that counted calls alone could let the native stack run out first.
    for (int i = 0; i < 150; ++i) body = "1 + (" + body + ")";
    const std::string text = "(function(f) return f(f) end)(function(f) return " + body + " end)";
    EXPECT_THROW(Expression::compile(text).evaluate(rt), Error);
    // The runtime is still usable afterwards.
    EXPECT_EQ(Expression::compile("(function(x) return x end)(7)").evaluate(rt), Value(7));
}

TEST(StringLimitTest, ConcatenationCannotGrowWithoutBound) {
    Runtime rt;
    // Each call passes on a string four times as long: 8, 32, 128 characters and so on. The size
    // limit must stop this before the recursion limit does, which is why the message is checked
    // and not just the error type.
    const std::string text =
        "(function(f) return f(f, 'xxxxxxxx') end)(function(f, s) return f(f, s .. s .. s .. s) end)";
    try {
        Expression::compile(text).evaluate(rt);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("string too long"), std::string::npos) << e.what();
    }
}

// Strings are scanned a word at a time: the closing quote, an escape or a line end is found
// wherever it falls in the word, and the other quote is plain text.
TEST(LexerTest, StringsEndWhereverTheirQuoteEscapeOrLineEndFalls) {
    // Lengths from 0 to 19 run past two eight-byte words, so the closing quote falls on each
    // offset within a word. The inner loop does the same for an escape and for a raw line end.
    for (std::size_t n = 0; n < 20; ++n) {
        const std::string body(n, 'a');
        SCOPED_TRACE(n);
        EXPECT_EQ(parseLiteral("'" + body + "'"), Value(body));
        EXPECT_EQ(parseLiteral("\"" + body + "'\""), Value(body + "'"));
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_EQ(parseLiteral("'" + body.substr(0, k) + "\\n" + body.substr(k) + "'"), Value(body.substr(0, k) + "\n" + body.substr(k)));
            try {
                parseLiteral("'" + body.substr(0, k) + "\n" + body.substr(k) + "'");
                ADD_FAILURE() << "a line end inside a string was accepted at " << k;
            } catch (const ParseError& e) {
                // The reported text starts at the opening quote and stops just before the line
                // end, which shows that the scan stopped at the right character.
                EXPECT_EQ(e.near(), "'" + body.substr(0, k));
            }
        }
    }
}

TEST(LexerTest, NumeralsAndFieldNamesReadAsWritten) {
    // The long numerals sit around the point where digits stop fitting simple integer handling:
    // the 20-digit one is beyond a signed 64-bit integer. Leading zeros do not mean octal, so 007
    // is 7.
    const std::pair<const char*, double> numerals[] = {
        {"123456789012345", 123456789012345.0}, {"1234567890123456", 1234567890123456.0},
        {"12345678901234567890", 12345678901234567890.0}, {"007", 7}, {"12.5", 12.5}, {"1e2", 100}, {"0x10", 16},
    };
    for (const auto& [text, value] : numerals) EXPECT_EQ(parseLiteral(text), Value(value)) << text;
    EXPECT_THROW(parseLiteral("123456789012345x"), ParseError);
    EXPECT_THROW(parseLiteral("12_"), ParseError);

    // `name =` is a key however it is spaced, across lines and comments; `==` is not.
    const TablePtr t = parseLiteral("{a\n=\n1, b --[[c]] = 2, c=3, d\t= 4, 'e'}").asTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->get("a"), Value(1));
    EXPECT_EQ(t->get("b"), Value(2));
    EXPECT_EQ(t->get("c"), Value(3));
    EXPECT_EQ(t->get("d"), Value(4));
    EXPECT_EQ(t->get(1), Value("e"));
    Runtime rt;
    // Here a == 1 is a comparison and so a positional entry. The global a is not set, and nil == 1
    // puts false in slot 1.
    EXPECT_EQ(Expression::compile("{a == 1}").evaluate(rt).asTable()->get(1), Value(false));
}

// Names and strings are shared between compiles through a bounded table: more distinct keys
// than it holds, compiled twice, all read back, and still interned.
TEST(LexerTest, ManyDistinctKeysReadBackAcrossCompiles) {
    // Each step adds a keyed number and an unkeyed text, so 10000 steps make 20000 distinct
    // strings. The text for i lands in slot i + 1, because positions start at 1.
    std::string text = "{";
    for (int i = 0; i < 10000; ++i) text += "k" + std::to_string(i) + " = " + std::to_string(i) + ", 'v" + std::to_string(i) + "', ";
    text += "}";
    for (int round = 0; round < 2; ++round) {
        const TablePtr t = parseLiteral(text).asTable();
        ASSERT_TRUE(t);
        for (int i = 0; i < 10000; ++i) {
            ASSERT_EQ(t->get(Str("k" + std::to_string(i))), Value(i));
            ASSERT_EQ(t->get(i + 1), Value("v" + std::to_string(i)));
        }
        // Identity compares the shared storage and not the characters, so it holds only if the
        // parsed text and a freshly made one were interned to the same string.
        EXPECT_EQ(t->get(1).asStr().identity(), Str("v0").identity());
    }
}

}  // namespace
}  // namespace atelier::core::expr
