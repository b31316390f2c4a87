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
    EXPECT_EQ(run({"--version"}).out.rfind("atelier ", 0), 0u);
    for (const auto& argv : std::vector<std::vector<std::string>>{{}, {"bogus"}, {"--bogus"}, {"--content"}, {"classes", "extra"}}) {
        const CliRun r = run(argv);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CliTest, EngineFlagsFromTheCommandLine) {
    EXPECT_EQ(run({"--set", "isMobile=true", "eval", "isMobile"}).out, "true\n");
    EXPECT_EQ(run({"eval", "isMobile"}).out, "false\n");
    const CliRun bad = run({"--set", "noSuchFlag=1", "eval", "1"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("noSuchFlag"), std::string::npos);
}

TEST(CliTest, ClassesPrintsTheTree) {
    const CliRun r = run({"classes"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("LuaObject\n", 0), 0u);
}

}  // namespace
}  // namespace atelier::app
