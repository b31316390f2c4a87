#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;
using ::testing::Not;

// One event level of chapter 3: its event as the log names it, and what its run must show.
struct EventLevel {
    const char* level;
    const char* name;
    const char* className;
    int steps;
    std::vector<std::string> shows;  // log lines (or parts of them) the event's work leaves
};

void PrintTo(const EventLevel& e, std::ostream* os) { *os << e.level; }

const std::vector<EventLevel>& levels() {
    static const std::vector<EventLevel> kLevels = {
        {"3.4b", "pieces", "RequestWorkEvent", 6,
         {"animation started challenge2_disable", "task SetTask challenge2_p1", "event request challenge2_p", "event passStep pieces 1"}},
        {"3.7b", "rememberOrders", "MemorizeOrdersEvent", 0, {"event undone the orders show again"}},
        {"3.9b", "inTurn", "FirstComeFirstServeEvent", 3, {}},
        {"3.12b", "checkoutCombos", "ComboEvent", 4, {"event passStep checkoutCombos 1"}},
        {"3.14b", "breakingTray", "TrayEvent", 0, {"event traySlotLost 2 left", "event traySlotLost 1 left"}},
        {"3.19b", "shakyShelves", "ProductsDecreaseEvent", 0, {"event shakes s", "event stockLost s"}},
        {"3.22b", "walkLittle", "WalkingChallengeEvent", 3, {}},
        {"3.24b", "onlyOrdered", "OnlyOrderedProductsEvent", 3, {}},
    };
    return kLevels;
}

class ChapterThreeEventsPlayTest : public ::testing::TestWithParam<EventLevel> {};

// The level plays with its event running: the event starts with the shift, does its work and
// ends, and the result shows how many of its steps passed.
TEST_P(ChapterThreeEventsPlayTest, TheEventRunsAndEnds) {
    const EventLevel& e = GetParam();
    std::ostringstream out, err;
    const int code = runCli({"--content", ATELIER_CONTENT_DIR, "play", e.level, "--seed", "1", "--strict", "--log"}, out, err);
    ASSERT_EQ(code, 0) << err.str();
    const std::string log = out.str();
    const std::string name = e.name;
    EXPECT_THAT(log, HasSubstr("event start " + name + " (" + e.className + ", " + std::to_string(e.steps) + " steps)"));
    for (const std::string& line : e.shows) EXPECT_THAT(log, HasSubstr(line));
    const bool passed = log.find("event passed " + name + " ") != std::string::npos;
    const bool failed = log.find("event failed " + name + " ") != std::string::npos;
    EXPECT_TRUE(passed != failed) << "the event ends once";
    EXPECT_THAT(log, HasSubstr("\nevent " + name + ": "));
    EXPECT_THAT(log, HasSubstr(" of " + std::to_string(e.steps) + " steps, " + (passed ? "passed" : "failed")));
    if (e.steps > 0) {
        // Every step is decided by the end: passed or failed on the way, or kept at the end.
        EXPECT_TRUE(log.find("event passStep " + name) != std::string::npos || log.find("event failStep " + name) != std::string::npos);
    }
    EXPECT_THAT(log, Not(HasSubstr("assertions failed")));
}

INSTANTIATE_TEST_SUITE_P(ChapterThree, ChapterThreeEventsPlayTest, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<EventLevel>& param) {
                             std::string name = std::string("level") + param.param.level;
                             for (char& c : name) c = c == '.' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace atelier::app
