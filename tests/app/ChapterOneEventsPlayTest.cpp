#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;

// One chapter 1 level with an event, played with a fixed seed (and skill, where a weaker player
// shows the event's failed steps).
struct EventLevel {
    const char* level;
    const char* seed;
    const char* skill;
    const char* eventClass;
    const char* eventName;
    int steps;
    bool challenge;
};

const std::vector<EventLevel>& eventLevels() {
    static const std::vector<EventLevel> kLevels = {
        {"1.4b", "1", "0.9", "ComboEvent", "winMinigames", 5, true},
        {"1.4b", "1", "0.2", "ComboEvent", "winMinigames", 5, true},
        {"1.7b", "3", "0.9", "GamePlayEvents", "serveWhole", 15, true},
        {"1.9b", "1", "0.9", "FirstComeFirstServeEvent", "inTurn", 3, true},
        {"1.9b", "1", "0.2", "FirstComeFirstServeEvent", "inTurn", 3, true},
        {"1.12b", "1", "0.9", "ComboEvent", "checkoutCombos", 4, true},
        {"1.12b", "1", "0.2", "ComboEvent", "checkoutCombos", 4, true},
        {"1.14b", "1", "0.9", "ActionsOvertimeEvent", "keepBusy", 3, true},
        {"1.14b", "1", "0.5", "ActionsOvertimeEvent", "keepBusy", 3, true},
    };
    return kLevels;
}

// The steps the log shows the event pass or fail, one line per call, each with its count.
int countSteps(const std::string& log, const std::string& what, const std::string& name) {
    const std::regex line(" ms  event " + what + " " + name + " ([0-9]+) \\(");
    int sum = 0;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) sum += std::stoi((*it)[1]);
    return sum;
}

class ChapterOneEventsPlayTest : public ::testing::TestWithParam<EventLevel> {};

// The level's event starts with the shift and ends, and its end and the result agree with the
// steps the log shows passed and failed (a step still open when the shift ends is missed: it is
// neither).
TEST_P(ChapterOneEventsPlayTest, TheEventEndsWithTheStepsItsLogShows) {
    const EventLevel& row = GetParam();
    std::ostringstream out, err;
    const int code =
        runCli({"--content", ATELIER_CONTENT_DIR, "play", row.level, "--seed", row.seed, "--skill", row.skill, "--log", "--strict"}, out, err);
    ASSERT_EQ(code, 0) << err.str();
    const std::string log = out.str();
    const std::string name = row.eventName;
    EXPECT_THAT(log, HasSubstr(" ms  event start " + name + " (" + row.eventClass + ", " + std::to_string(row.steps) + " steps)\n"));

    const int passed = countSteps(log, "passStep", name);
    const int failed = countSteps(log, "failStep", name);
    EXPECT_LE(passed + failed, row.steps);
    const bool allPassed = passed == row.steps;
    const std::string total = std::to_string(passed) + " of " + std::to_string(row.steps);
    EXPECT_THAT(log, HasSubstr(std::string(" ms  event ") + (allPassed ? "passed " : "failed ") + name + " " + total + "\n"));
    EXPECT_THAT(log, HasSubstr("\nevent " + name + ": " + total + " steps, " + (allPassed ? "passed" : "failed") + "\n"));
    EXPECT_THAT(log, HasSubstr(row.challenge ? "\ndiamonds " : "\nstars "));
}

INSTANTIATE_TEST_SUITE_P(EveryEventLevel, ChapterOneEventsPlayTest, ::testing::ValuesIn(eventLevels()),
                         [](const ::testing::TestParamInfo<EventLevel>& param) {
                             std::string name = std::string("level") + param.param.level + "_skill" + param.param.skill;
                             for (char& c : name) c = (c == '.') ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace atelier::app
