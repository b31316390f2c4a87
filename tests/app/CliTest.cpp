/*
 * Calls runCli in process with string streams for its two outputs, so a test can check the exit
 * code, the normal output and the error text of one run together. Bad usage is expected to give
 * code 2 with the explanation on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {

struct CliRun {
    int code;
    std::string out, err;
};

CliRun run(std::vector<std::string> argv) {
    std::ostringstream out, err;
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

TEST(CliTest, HelpVersionAndBadUsage) {
    EXPECT_EQ(run({"--help"}).code, 0);
    EXPECT_NE(run({"--help"}).out.find("usage: atelier"), std::string::npos);
    // rfind with position 0 can match only at the start, which makes it a "starts with" check.
    EXPECT_EQ(run({"--version"}).out.rfind("atelier ", 0), 0u);
    // In turn: no command, an unknown command, an unknown option, an option without its value, and
    // an argument too many.
    for (const auto& argv : std::vector<std::vector<std::string>>{{}, {"bogus"}, {"--bogus"}, {"--content"}, {"classes", "extra"}}) {
        const CliRun r = run(argv);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CliTest, EngineFlagsFromTheCommandLine) {
    EXPECT_EQ(run({"--set", "isMobile=true", "eval", "isMobile"}).out, "true\n");
    // Run after the line above, this also shows that a flag set for one run does not carry over to
    // the next.
    EXPECT_EQ(run({"eval", "isMobile"}).out, "false\n");
    // A flag that does not exist, or a value of the wrong kind, is bad usage; the known flags are listed.
    const std::pair<const char*, const char*> bad[] = {
        {"noSuchFlag=1", "unknown engine flag 'noSuchFlag'; the flags are isDevelopment, isMobile"},
        {"isMobile=maybe", "the flag 'isMobile' is true or false, got 'maybe'"},
        {"phoneTextSize=big", "the flag 'phoneTextSize' is a number, got 'big'"},
        {"isMobile", "--set needs NAME=VALUE"},
    };
    for (const auto& [assignment, message] : bad) {
        SCOPED_TRACE(assignment);
        const CliRun r = run({"--set", assignment, "eval", "1"});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliTest, ControlBytesInEchoedInputAreEscaped) {
    const CliRun r = run({"bo\x1b[2Jgus"});
    EXPECT_EQ(r.code, 2);
    // The doubled backslash expects four visible characters, \x1b, in place of the single escape
    // byte, which the next check wants gone.
    EXPECT_NE(r.err.find("unknown command 'bo\\x1b[2Jgus'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
}

TEST(CliTest, ClassesPrintsTheTree) {
    const CliRun r = run({"classes"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("LuaObject\n", 0), 0u);
}

}  // namespace
}  // namespace atelier::app
