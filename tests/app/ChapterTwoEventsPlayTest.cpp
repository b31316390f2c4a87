/*
 * Plays chapter 2 levels through runCli with a fixed seed and checks that three accounts of the
 * event agree: the step lines logged during the shift, the line logged when the event ends, and
 * the result line. The test reads the last two with regular expressions, compares them field by
 * field, then adds up the step lines with loggedSteps and holds the sums against the result.
 */
#include <gmock/gmock.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;

struct EventLevel {
    const char* level;
    const char* event;  // the event's name
    const char* cls;
    // The rows for events without a sequence leave this out, and the null then skips the animation
    // check.
    const char* sequence = nullptr;  // the first of its sequences the event plays, if it plays any
};

// Lets GoogleTest show a failing row as, say, "2.2 sketchOrders".
std::ostream& operator<<(std::ostream& os, const EventLevel& e) { return os << e.level << " " << e.event; }

// The steps of one kind ("passStep", "failStep") the log shows for the event, added up.
double loggedSteps(const std::string& log, const std::string& kind, const std::string& event) {
    // The names go into the pattern as they are, so they must not hold characters with a meaning
    // in regular expressions. One line can count several steps: lines with 1 and 2 add up to 3.
    const std::regex line("event " + kind + " " + event + " (\\d+) ");
    double sum = 0;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) sum += std::stod((*it)[1]);
    return sum;
}

// Every level of chapter 2 that has a challenge event plays it through: the event starts (and
// plays its sequences, where it has any), decides steps as the shift goes, and ends; its result
// is the steps the log shows it passing.
class ChapterTwoEventsPlayTest : public ::testing::TestWithParam<EventLevel> {};

TEST_P(ChapterTwoEventsPlayTest, TheEventRunsToItsEnd) {
    const EventLevel e = GetParam();
    std::ostringstream out, err;
    const int code = runCli({"--content", ATELIER_CONTENT_DIR, "play", e.level, "--seed", "1", "--log", "--strict"}, out, err);
    ASSERT_EQ(code, 0) << err.str();
    const std::string log = out.str();
    const std::string name = e.event;
    EXPECT_THAT(log, HasSubstr("event start " + name + " (" + e.cls + ", "));
    if (e.sequence) {
        // The newline makes the match cover the whole name, so "event2_order1" is not satisfied by
        // "event2_order10".
        EXPECT_THAT(log, HasSubstr(std::string(" ms  animation started ") + e.sequence + "\n"));
    }

    // These matches point into `log`, which must stay alive and unchanged while they are read.
    std::smatch ended, result;
    // ASSERT and not EXPECT, since the groups read below exist only after a match.
    ASSERT_TRUE(std::regex_search(log, ended, std::regex("event (passed|failed) " + name + " (\\d+) of (\\d+)\n")));
    ASSERT_TRUE(std::regex_search(log, result, std::regex("\nevent " + name + ": (\\d+) of (\\d+) steps, (passed|failed)\n")));
    // The two lines order their parts differently: the end line has outcome, passed, total, and
    // the result line has passed, total, outcome. Hence group 1 is compared with group 3, and so
    // on.
    EXPECT_EQ(ended[1], result[3]);
    EXPECT_EQ(ended[2], result[1]);
    EXPECT_EQ(ended[3], result[2]);

    const double passed = std::stod(result[1]);
    const double steps = std::stod(result[2]);
    EXPECT_EQ(loggedSteps(log, "passStep", name), passed);
    // At most, not equal: a step may be neither passed nor failed in the log, so with 4 steps, 2
    // passed and 1 failed is fine.
    EXPECT_LE(passed + loggedSteps(log, "failStep", name), steps);
    if (steps > 0) {
        EXPECT_GT(passed + loggedSteps(log, "failStep", name), 0) << "no step was decided";
        // The event counts as passed only when all its steps did. An event with 0 steps is left
        // out of this rule.
        EXPECT_EQ(result[3] == "passed", passed == steps);
    }
}

// The level alone names the test, which works because no level has two rows here; "2.2b" becomes
// level2_2b.
INSTANTIATE_TEST_SUITE_P(
    ChapterTwo, ChapterTwoEventsPlayTest,
    ::testing::Values(EventLevel{"2.2", "sketchOrders", "PlayAnimationEvent", "event2_order1"},
                      EventLevel{"2.2b", "quickService", "GamePlayEvents"},
                      EventLevel{"2.3", "sketchIdea", "PlayAnimationEvent", "order"},
                      EventLevel{"2.4b", "breakingTray", "TrayEvent"},
                      EventLevel{"2.7b", "tidyRooms", "TimedTriggerEvent"},
                      EventLevel{"2.8", "phoneCall", "PlayAnimationEvent", "event6_phone"},
                      EventLevel{"2.9b", "inTurn", "FirstComeFirstServeEvent"},
                      EventLevel{"2.12b", "onlyOrdered", "OnlyOrderedProductsEvent"},
                      EventLevel{"2.14", "dressTheMannequin", "PlayAnimationEvent", "event11_mannequin1"},
                      EventLevel{"2.14b", "vanishingStock", "ProductsDecreaseEvent"},
                      EventLevel{"2.17b", "changingMinds", "CustomersChangeOrderEvent"},
                      EventLevel{"2.19b", "checkoutCombos", "ComboEvent"},
                      EventLevel{"2.22b", "minigames", "GamePlayEvents"},
                      EventLevel{"2.23", "machineBreakdown", "PlayAnimationEvent", "break"},
                      EventLevel{"2.24", "customerFigures", "FixEvent", "event17_customer1"},
                      EventLevel{"2.24b", "rememberOrders", "MemorizeOrdersEvent"},
                      EventLevel{"2.27b", "rememberTray", "MemorizeTrayEvent"},
                      EventLevel{"2.28", "friendsWishes", "PlayAnimationEvent", "event19_orderevent1"},
                      EventLevel{"2.29b", "keepBusy", "ActionsOvertimeEvent"}),
    [](const ::testing::TestParamInfo<EventLevel>& param) {
        std::string name = std::string("level") + param.param.level;
        for (char& c : name) c = c == '.' ? '_' : c;
        return name;
    });

}  // namespace
}  // namespace atelier::app
