#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;

struct RunResult {
    int code;
    std::string out, err;
};

RunResult run(std::vector<std::string> args) {
    std::vector<std::string> argv = {"--content", ATELIER_CONTENT_DIR, "run"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

// A profile folder of its own, gone afterwards.
struct ProfileDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("atelier-run-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ProfileDir() { std::filesystem::remove_all(path); }
    ~ProfileDir() { std::filesystem::remove_all(path); }
};

// From the splash through the title into the introduction, back to the map (where the player
// follows the achievements and store tutorials to their end), a node, its level-start dialog,
// the level, its result; the next run goes on from the saved profile.
TEST(RunTest, GoesThroughTheFrontEndIntoTheNextLevelsAndKeepsTheProfile) {
    ProfileDir dir;
    const RunResult first = run({"--levels", "2", "--profile", dir.path.string(), "--log"});
    ASSERT_EQ(first.code, 0) << first.err;
    for (const char* line : {"scene.enter splash", "scene.enter start", "frontend click play_button", "scene.goto game splashTransition", "level 1.1: ",
                             "levelDone.shown normalLevelDone", "frontend click button_continue", "dialog.open map map_world", "frontend click levelButton_2",
                             "dialog.open map levelStartDialog", "frontend click levelStartDialog button_play", "level 1.2: ", "profile 1: unlocked level 1.3",
                             "frontend click button_collect", "frontend click PresentButton", "tutorial ui end achievementTutorial",
                             "frontend click shopDialog button_close", "tutorial ui end storeTutorial"}) {
        EXPECT_THAT(first.out, HasSubstr(line));
    }
    const RunResult second = run({"--profile", dir.path.string()});
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_THAT(second.out, HasSubstr("level 1.3: "));
    EXPECT_THAT(second.out, ::testing::Not(HasSubstr("scene.enter")));
}

TEST(RunTest, RefusesBadArguments) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--levels", "0"}, {"--levels"}, {"--skill", "2"}, {"--profile"}, {"1.4"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_THAT(r.err, HasSubstr("run: "));
    }
}

}  // namespace
}  // namespace atelier::app
