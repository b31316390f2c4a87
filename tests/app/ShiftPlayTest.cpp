#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;

// Each shift of chapter 2 and of chapter 3 up to level 25 (their regular, reward and challenge
// levels) plays to its result on the project's own content, with no assertion on the way.
class ShiftPlayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShiftPlayTest, TheShiftPlaysToItsResult) {
    const std::string level = GetParam();
    std::ostringstream out, err;
    const int code = runCli({"--content", ATELIER_CONTENT_DIR, "play", level, "--strict"}, out, err);
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("level " + level + ": "));
    EXPECT_THAT(out.str(), HasSubstr("customers served "));
    EXPECT_THAT(out.str(), Not(HasSubstr("assertions failed")));
}

INSTANTIATE_TEST_SUITE_P(ChaptersTwoAndThree, ShiftPlayTest,
                         ::testing::Values("2.1", "2.2", "2.2b", "2.3", "2.4", "2.4b", "2.5", "2.6", "2.7b", "2.8", "2.9", "2.9b",
                                           "2.10", "2.11", "2.12b", "2.13", "2.14", "2.14b", "2.16", "2.17", "2.17b", "2.19", "2.19b",
                                           "2.20", "2.21", "2.22", "2.22b", "2.23", "2.24", "2.24b", "2.26", "2.27b", "2.28", "2.29b",
                                           "2.30", "3.1", "3.2", "3.2b", "3.3", "3.4", "3.4b", "3.5", "3.7", "3.7b", "3.8", "3.9",
                                           "3.9b", "3.11", "3.12", "3.12b", "3.13", "3.14", "3.14b", "3.16", "3.17", "3.17b", "3.18",
                                           "3.19", "3.19b", "3.21", "3.22", "3.22b", "3.24", "3.24b", "3.25"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = std::string("level") + param.param;
                             for (char& c : name) c = c == '.' ? '_' : c;
                             return name;
                         });

// An endless level plays its run to the end: the waves it reached and its diamonds are shown.
TEST(EndlessPlayTest, EachChaptersRunPlaysToItsEnd) {
    for (const char* level : {"1.10b", "2.10b", "3.10b"}) {
        SCOPED_TRACE(level);
        std::ostringstream out, err;
        const int code = runCli({"--content", ATELIER_CONTENT_DIR, "play", level, "--strict", "--log"}, out, err);
        ASSERT_EQ(code, 0) << err.str();
        EXPECT_THAT(out.str(), HasSubstr("shift wave 2 at pace 1.1"));
        EXPECT_THAT(out.str(), HasSubstr("shift closed the endless clock ran out in wave "));
        EXPECT_THAT(out.str(), HasSubstr("\nwaves reached "));
        EXPECT_THAT(out.str(), HasSubstr("\ndiamonds "));
        EXPECT_THAT(out.str(), HasSubstr("event endless: "));
    }
}

}  // namespace
}  // namespace atelier::app
