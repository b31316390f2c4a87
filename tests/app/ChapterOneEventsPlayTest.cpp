#include <gmock/gmock.h>

#include <algorithm>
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
        {"1.2", "1", "0.7", "PlayAnimationEvent", "sketchbook", 1, false},
        {"1.2", "1", "0.3", "PlayAnimationEvent", "sketchbook", 1, false},
        {"1.2b", "1", "0.7", "FixEvent", "sewingMachine", 3, true},
        {"1.2b", "1", "0.1", "FixEvent", "sewingMachine", 3, true},
        {"1.4", "1", "0.7", "PlayAnimationEvent", "phoneCall", 1, false},
        {"1.4b", "1", "0.7", "ComboEvent", "winMinigames", 5, true},
        {"1.4b", "1", "0.2", "ComboEvent", "winMinigames", 5, true},
        {"1.7", "1", "0.7", "PlayAnimationEvent", "visitors", 3, false},
        {"1.7", "1", "0.3", "PlayAnimationEvent", "visitors", 3, false},
        {"1.7b", "3", "0.7", "GamePlayEvents", "serveWhole", 15, true},
        {"1.9b", "1", "0.7", "FirstComeFirstServeEvent", "inTurn", 3, true},
        {"1.9b", "1", "0.2", "FirstComeFirstServeEvent", "inTurn", 3, true},
        {"1.10", "1", "0.7", "PlayAnimationEvent", "visitors", 3, false},
        {"1.10", "1", "0.3", "PlayAnimationEvent", "visitors", 3, false},
        {"1.12b", "1", "0.7", "ComboEvent", "checkoutCombos", 4, true},
        {"1.12b", "1", "0.2", "ComboEvent", "checkoutCombos", 4, true},
        {"1.13", "1", "0.7", "PlayAnimationEvent", "murray", 3, false},
        {"1.13", "1", "0.1", "PlayAnimationEvent", "murray", 3, false},
        {"1.14", "1", "0.7", "PlayAnimationEvent", "phoneCall", 1, false},
        {"1.14b", "1", "0.7", "ActionsOvertimeEvent", "keepBusy", 3, true},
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

// The story levels' events play their start entries in turn: an answered bar passes a step and
// brings the next entry, a bar that runs out plays the fail entry (where the level has one) and
// brings the same entry again after the interval.
struct StartList {
    const char* level;
    const char* skill;
    std::vector<std::string> starts;
    const char* failEntry;
    bool aBarRunsOut;
};

TEST(ChapterOneEventsPlayTest, StartEntriesPlayInTurnAndOneThatRanOutComesAgain) {
    const std::vector<std::string> visitors = {"event7_virginia", "event7_jenny", "event7_kitty"};
    const StartList lists[] = {
        {"1.2", "0.3", {"order"}, "", true},
        {"1.4", "0.7", {"event4_phone"}, "event4_fail", false},
        {"1.7", "0.3", visitors, "event7_fail", true},
        {"1.10", "0.3", visitors, "event7_fail", true},
        {"1.13", "0.1", {"event9_1", "event9_2", "event9_3"}, "event9_fail", true},
    };
    const std::regex line(" ms  (animation started ([A-Za-z0-9_]+)|event attention(Answered|Missed) )");
    for (const StartList& list : lists) {
        SCOPED_TRACE(list.level);
        std::ostringstream out, err;
        ASSERT_EQ(runCli({"--content", ATELIER_CONTENT_DIR, "play", list.level, "--seed", "1", "--skill", list.skill, "--log"}, out, err), 0)
            << err.str();
        const std::string log = out.str();
        std::size_t cursor = 0;
        int ranOut = 0;
        std::string expectNext;  // the fail entry a bar that ran out plays
        for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
            const std::string started = (*it)[2];
            const std::string outcome = (*it)[3];
            if (!expectNext.empty() && !started.empty()) {
                EXPECT_EQ(started, expectNext);
                expectNext.clear();
                continue;
            }
            if (outcome == "Answered") ++cursor;
            if (outcome == "Missed") {
                ++ranOut;
                expectNext = list.failEntry;
            }
            if (std::find(list.starts.begin(), list.starts.end(), started) != list.starts.end()) {
                ASSERT_LT(cursor, list.starts.size()) << "no start entry plays once the list is done";
                EXPECT_EQ(started, list.starts[cursor]);
            }
        }
        EXPECT_EQ(ranOut > 0, list.aBarRunsOut);
    }
}

}  // namespace
}  // namespace atelier::app
