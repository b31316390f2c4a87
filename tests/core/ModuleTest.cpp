/*
 * Compiles short script texts with Module::compile, runs them against a Runtime and checks the
 * returned Values, the globals left behind and the exact wording of errors. The two helpers below
 * do the compile and run step for most tests, while the parse-error and reuse tests call Module
 * directly. A module's lasting state lives in the Runtime, so tests set globals before a run and
 * read them back afterwards through path or global. The expected line and column numbers depend on
 * the exact spacing of the texts, so editing a script means counting its positions again.
 */
#include <gtest/gtest.h>

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "testValues.hpp"

namespace atelier::core::expr {
namespace {

// Compiles and runs in one step, so a parse error and a run error both leave here as exceptions.
// The default file name is the prefix the expected error messages start with.
Values run(Runtime& rt, std::string_view text, const char* file = "mod.tbl") { return Module::compile(text, file).run(rt); }

// Turns a raised Error into its message, so a test can compare it as text. A run that raises
// nothing gives "no error", which matches none of the expected messages.
std::string runError(Runtime& rt, std::string_view text) {
    try {
        run(rt, text);
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(ModuleTest, AmendsAPrefilledDescriptionAlongPaths) {
    Runtime rt;
    // The second text assigns deep inside these tables, and assigning through a nil step raises an
    // error. The values table, the numbered object and its first entry must therefore exist
    // beforehand.
    run(rt, "levelDesc = { values = {}, objects = { [3904344489] = { objects = { {} } } } }");
    const Values result = run(rt, R"(-- a level description
levelDesc = levelDesc or {}
levelDesc.values.startMood = 0;
levelDesc.values['minigameQuickBonus'] = {0, 0, 0}
levelDesc.values.minigameQuickBonus = 0  -- the last assignment stands
levelDesc.objects[3904344489].objects[1].cleanDuration = 4000
--[[ a block
   comment ]] levelDesc.class = "TutorialLevel"
--[==[ another ]==]
levelDesc.triggers = {
    { trigger = "spawn", delay = 500, behaviourID = "simple", traits = {"c1", "c2"}, orderSize = 1 },
}
)");
    // A module without a return statement gives no values, not a single nil.
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(rt.path("levelDesc.values.startMood"), Value(0));
    EXPECT_EQ(rt.path("levelDesc.values.minigameQuickBonus"), Value(0));
    EXPECT_EQ(rt.path("levelDesc.class"), Value("TutorialLevel"));
    const TablePtr objects = rt.path("levelDesc.objects").asTable();
    // The key is larger than 2147483647, so it is passed as a double. List positions such as the 1
    // here count from one.
    EXPECT_EQ(objects->get(Value(3904344489.0)).asTable()->get("objects").asTable()->get(1).asTable()->get("cleanDuration"), Value(4000));
    const TablePtr trigger = rt.path("levelDesc.triggers").asTable()->get(1).asTable();
    EXPECT_EQ(trigger->get("delay"), Value(500));
    EXPECT_EQ(trigger->get("traits").asTable()->get(2), Value("c2"));
}

TEST(ModuleTest, ReturnsItsValuesAndKeepsLocalsToItself) {
    Runtime rt;
    rt.setGlobal("remoteConfig", Value(Table::of({{"scores", Table::list({1, 2, 3})}})));
    // x is nil in the returned table because no global x exists. The return has two expressions,
    // the table and the length of scores, which is 3.
    const Values spec = run(rt, R"(
local base = 500
local x = x  -- the global, read before the local exists
double = function(n) return n * base end
return { scores = remoteConfig.scores, delay = base, x = x }, #remoteConfig.scores
)");
    ASSERT_EQ(spec.size(), 2u);
    EXPECT_EQ(spec[0].asTable()->get("delay"), Value(500));
    EXPECT_EQ(spec[0].asTable()->get("scores"), rt.global("remoteConfig").asTable()->get("scores"));
    EXPECT_EQ(spec[1], Value(3));
    EXPECT_TRUE(rt.global("base").isNil());
    // The function still reads the local base after its module has finished: 2 * 500 = 1000.
    EXPECT_EQ(first(rt.call(rt.global("double"), {2})), Value(1000));
    EXPECT_TRUE(run(rt, "return").empty());
}

TEST(ModuleTest, CallStatementsRun) {
    Runtime rt;
    // Statements need no separator: the second and third calls share a line. A failing assert is
    // recorded and the run goes on, which is why "third" is still reached.
    run(rt, "assert(false, 'first')\nassert(true, 'second') assert(1 == 2, 'third')");
    EXPECT_EQ(rt.assertions(), (std::vector<std::string>{"first", "third"}));
}

TEST(ModuleTest, RunErrorsNameFileLineAndColumn) {
    Runtime rt;
    rt.setGlobal("levelDesc", Value(Table::make()));
    // Column 17 is the dot before startMood, the step that fails, and not the start of the
    // statement. The message names both the full target and the part of it that is nil.
    EXPECT_EQ(runError(rt, "levelDesc.class = 'x'\nlevelDesc.values.startMood = 0"),
              "mod.tbl:2:17: cannot assign to 'levelDesc.values.startMood': 'levelDesc.values' is nil");
    // The first step into the number stored in levelDesc.a fails, at the dot in column 12, so b
    // and c are never looked at.
    EXPECT_EQ(runError(rt, "levelDesc.a = 1\nlevelDesc.a.b[1].c = 2"),
              "mod.tbl:2:12: cannot assign to 'levelDesc.a.b[1].c': 'levelDesc.a' is a number value");
    EXPECT_EQ(runError(rt, "missing.x = 1"), "mod.tbl:1:8: cannot assign to 'missing.x': 'missing' is nil");
    EXPECT_EQ(runError(rt, "a = 1\n\nb = 2 + nofn()"), "mod.tbl:3:13: attempt to call a nil value (global 'nofn')");
    EXPECT_EQ(runError(rt, "t = {}\nt[nil] = 1"), "mod.tbl:2:2: table index is nil");
    rt.defineFunction("boom", [](const Values&) -> Values { throw Error("native failure"); });
    // An error raised by a native function has no position in the script, so it gets that of the
    // statement that called it: y stands in column 3.
    EXPECT_EQ(runError(rt, "x = 1\n  y = boom()"), "mod.tbl:2:3: native failure");
    // Statements before the failing one have run.
    EXPECT_EQ(rt.global("a"), Value(1));
}

TEST(ModuleTest, AComputationThatDoesNotEndIsStoppedWithAnError) {
    Runtime rt;
    // Doubling recursion: shallow enough for the depth limit, far too long to wait for.
    const std::string err = runError(rt, "f = function(g, n) return n == 0 and 1 or g(g, n - 1) + g(g, n - 1) end\nx = f(f, 40)");
    // rfind with start 0 can match only at the very beginning, so this checks the prefix. The
    // column is left open.
    EXPECT_EQ(err.rfind("mod.tbl:2:", 0), 0u) << err;
    EXPECT_NE(err.find("calls without ending"), std::string::npos) << err;
    // Each call from outside has a budget of its own: a later, modest one runs.
    EXPECT_EQ(run(rt, "return f(f, 10)").front(), Value(1024));
}

TEST(ModuleTest, ParseErrorsNameFileLineAndColumn) {
    // Each case holds the text, the expected line and column, and the whole message. The end of
    // the text lies one past its last character, so "a.b" fails in column 4. An unfinished long
    // string or comment is reported where it opens, not where the text ends.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"a = 1\nb = = 2", 2, 5, "mod.tbl:2:5: unexpected symbol near '='"},
        {"a = {1,\n  2", 2, 4, "mod.tbl:2:4: '}' expected (to close '{' at line 1, column 5) near <eof>"},
        {"return 1\na = 2", 2, 1, "mod.tbl:2:1: '<eof>' expected near 'a'"},
        {"a.b", 1, 4, "mod.tbl:1:4: syntax error near <eof>"},
        {"f() = 1", 1, 5, "mod.tbl:1:5: syntax error near '='"},
        {"a, b = 1, 2", 1, 2, "mod.tbl:1:2: multiple assignment is not supported near ','"},
        {"if a then b = 1 end", 1, 1, "mod.tbl:1:1: unexpected symbol near 'if'"},
        {"x = [[unfinished", 1, 5, "mod.tbl:1:5: unfinished long string near '[[unfinished'"},
        {"--[[ open comment", 1, 1, "mod.tbl:1:1: unfinished long comment near '--[[ open comment'"},
    };
    for (const auto& [text, line, column, message] : cases) {
        SCOPED_TRACE(text);
        // The text is only compiled and never run, so these errors must come from the parser
        // alone.
        try {
            Module::compile(text, "mod.tbl");
            ADD_FAILURE() << "parsed";
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line(), line);
            EXPECT_EQ(e.column(), column);
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(ModuleTest, ACompiledModuleRunsAgainstAnyRuntime) {
    // The counter is a global of the runtime, not part of the module. Running twice against a
    // gives 1 and then 2, while b starts again at 1.
    const Module m = Module::compile("counter = (counter or 0) + 1\nreturn counter", "count.tbl");
    Runtime a;
    Runtime b;
    EXPECT_EQ(m.run(a), Values{1});
    EXPECT_EQ(m.run(a), Values{2});
    EXPECT_EQ(m.run(b), Values{1});
    EXPECT_EQ(m.fileName(), "count.tbl");
}

}  // namespace
}  // namespace atelier::core::expr
