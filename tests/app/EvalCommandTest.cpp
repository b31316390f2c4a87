/*
 * Runs the eval command in process and checks its contract: a value goes to the output with code
 * 0, a text that fails goes to the error stream with code 1, and a wrong number of arguments gives
 * code 2.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {

struct CliResult {
    int code;
    std::string out;
    std::string err;
};

CliResult eval(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> argv{"eval"};
    argv.insert(argv.end(), args.begin(), args.end());
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

TEST(EvalCommandTest, PrintsTheValue) {
    // The table case fixes the printed order: list items come first, so the {} written last
    // appears third, before the named keys.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "7\n"},
        {"'a' .. 1", "a1\n"},
        {"nil", "nil\n"},
        {"undefinedName", "nil\n"},
        {"2 > 1", "true\n"},
        {"{1, 2, x = 3, [\"k k\"] = 'v', {}}", "{1,2,{},x=3,[\"k k\"]=\"v\"}\n"},
        {"tryParseAsTable('r = 120, g = 40').g", "40\n"},
    };
    for (const auto& [text, printed] : cases) {
        SCOPED_TRACE(text);
        const CliResult r = eval({text});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, printed);
        EXPECT_EQ(r.err, "");
    }
}

TEST(EvalCommandTest, ReportsBadTextsOnStderr) {
    CliResult r = eval({"{1, 2"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    // The text has five characters, so its end is reported at column 6.
    EXPECT_EQ(r.err, "atelier: '}' expected (to close '{' at column 1) near <eof> at column 6\n");

    r = eval({"x.y"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "atelier: attempt to index a nil value (global 'x')\n");

    // An assertion the engine recorded is a failure, shown with its message.
    r = eval({"math.Random(-1)"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "atelier: assertion failed: The range must be >= 0\n");

    // The command takes exactly one text, so none and two are both bad usage.
    EXPECT_EQ(eval({}).code, 2);
    EXPECT_EQ(eval({"1", "2"}).code, 2);
}

}  // namespace
}  // namespace atelier::app
