/*
 * Plays chapter 3 levels through runCli, in process, and checks what the printed log says about
 * the level's event. The rows of levels() are the test parameters: a row picks the level and
 * player, and names the event, its class, its step count and the log text its work must leave. The
 * one test body then follows the event from its start line through those texts to its end line and
 * the result line, and checks that the last two agree on passed or failed.
 */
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
    // Must equal the count in the event's start line. A row with 0 still has that line and the
    // result checked, but is not asked for a passed or failed step.
    int steps;
    std::vector<std::string> shows;  // log lines (or parts of them) the event's work leaves
    // Left null, no --skill is given and the command's own default applies.
    const char* skill = nullptr;     // a player of this skill, where the run shows what a miss does
};

// GoogleTest finds this by its name and argument type and uses it to show the parameter when a
// test fails. The null check matters, because streaming a null char pointer is undefined.
void PrintTo(const EventLevel& e, std::ostream* os) { *os << e.level << (e.skill ? " skill " : "") << (e.skill ? e.skill : ""); }

const std::vector<EventLevel>& levels() {
    // Built on the first call and kept for later ones. Levels 3.7 and 3.25 appear twice: once with
    // the default player, whose log shows the bar answered or the event won, and once with skill
    // 0.3, whose log shows a missed bar and the losing animation.
    static const std::vector<EventLevel> kLevels = {
        {"3.1", "postman", "PlayAnimationEvent", 4,
         {"animation started event1_walkin4", "event attentionAnswered event1_postman", "animation started event1_win",
          "task PlaySoundTask event1_postman"}},
        {"3.4", "phoneOrders", "PlayAnimationEvent", 4,
         {"animation started event4_order1_win", "speech velissa: EVENT_CH3_LVL3_1", "speech event4_chloe: EVENT_CH3_LVL3_2",
          "animation started event4_order4_win"}},
        {"3.7", "tiredRuben", "PlayAnimationEvent", 4, {"animation started event7_walkin4", "animation started event7_win"}},
        {"3.7", "tiredRuben", "PlayAnimationEvent", 4,
         {"event attentionMissed event7_ruben", "event failStep tiredRuben 1", "animation started event7_lose"}, "0.3"},
        {"3.9", "tiredRuben", "PlayAnimationEvent", 4, {"animation started event7_walkin4", "animation started event7_win"}},
        {"3.11", "phoneCall", "PlayAnimationEvent", 3,
         {"event attention event11_phone for 12000 ms", "animation started event11_win", "work takes event8_ruben"}},
        {"3.12", "sketch", "PlayAnimationEvent", 3, {"event attention event2_sketchbook for 8000 ms", "animation started orderWin"}},
        {"3.13", "chloesBoxes", "PlayAnimationEvent", 4,
         {"speech event9_chloe: EVENT_CH3_LVL9_1", "speech event9_chloe: EVENT_CH3_LVL9_4", "animation started event9_win"}},
        {"3.14", "sketch", "PlayAnimationEvent", 3, {"event attention event14_sketchbook for 8000 ms", "animation started orderWin"}},
        {"3.16", "phoneCall", "PlayAnimationEvent", 3, {"event attention event11_phone for 12000 ms", "animation started event11_win"}},
        {"3.20", "textMessages", "PlayAnimationEvent", 3,
         {"tailor minigame 1 of 8", "speech event20_phone: EVENT_CH3_LVL20_1", "speech event20_phone: EVENT_CH3_LVL20_3"}},
        {"3.21", "sketch", "PlayAnimationEvent", 3, {"event attention event14_sketchbook for 8000 ms", "animation started orderWin"}},
        {"3.24", "phoneCall", "PlayAnimationEvent", 3, {"event attention event16_phone for 12000 ms", "animation started event16_win"}},
        {"3.25", "machineBreakdown", "PlayAnimationEvent", 3,
         {"task CloneValueTask event17_brokenpattern1", "event attentionAnswered event17_sewingmachine_dummy", "animation started breakWin"}},
        {"3.25", "machineBreakdown", "PlayAnimationEvent", 3,
         {"event attentionMissed event17_sewingmachine_dummy", "animation started breakLose"}, "0.3"},
        {"3.4b", "pieces", "RequestWorkEvent", 6,
         {"animation started challenge2_disable", "task SetTask challenge2_p1", "event request challenge2_p", "event passStep pieces 1"}},
        {"3.7b", "rememberOrders", "MemorizeOrdersEvent", 0, {"event undone the orders show again"}},
        {"3.9b", "inTurn", "FirstComeFirstServeEvent", 3, {}},
        {"3.12b", "checkoutCombos", "ComboEvent", 4, {"event passStep checkoutCombos 1"}},
        {"3.14b", "breakingTray", "TrayEvent", 0, {"event traySlotLost 2 left", "event traySlotLost 1 left"}},
        {"3.17b", "cleanInTime", "TimedTriggerEvent", 12, {"event tableTimer stationFitting1 20000 ms", "event passStep cleanInTime 1"}},
        {"3.19b", "shakyShelves", "ProductsDecreaseEvent", 0, {"event shakes s", "event stockLost s"}},
        {"3.22b", "walkLittle", "WalkingChallengeEvent", 3, {}},
        {"3.24b", "onlyOrdered", "OnlyOrderedProductsEvent", 3, {}},
    };
    return kLevels;
}

// Holds no state; it ties the test to the row type, and each row gets a fixture object of its own.
class ChapterThreeEventsPlayTest : public ::testing::TestWithParam<EventLevel> {};

// The level plays with its event running: the event starts with the shift, does its work and
// ends, and the result shows how many of its steps passed.
TEST_P(ChapterThreeEventsPlayTest, TheEventRunsAndEnds) {
    const EventLevel& e = GetParam();
    std::ostringstream out, err;
    // The seed is fixed because the rows expect particular log lines, and another seed could play
    // the shift differently. The arguments sit in a vector so that the skill can be added after
    // them.
    std::vector<std::string> args = {"--content", ATELIER_CONTENT_DIR, "play", e.level, "--seed", "1", "--strict", "--log"};
    if (e.skill) args.insert(args.end(), {"--skill", e.skill});
    const int code = runCli(args, out, err);
    // Stops here on a failed run and shows its error text, as the log checks below would only add
    // noise.
    ASSERT_EQ(code, 0) << err.str();
    const std::string log = out.str();
    const std::string name = e.name;
    EXPECT_THAT(log, HasSubstr("event start " + name + " (" + e.className + ", " + std::to_string(e.steps) + " steps)"));
    // The texts are looked for one by one, so their order in the log is not checked, and a row
    // with an empty list asks for nothing here.
    for (const std::string& line : e.shows) EXPECT_THAT(log, HasSubstr(line));
    // The space after the name keeps a longer name with the same beginning from matching.
    const bool passed = log.find("event passed " + name + " ") != std::string::npos;
    const bool failed = log.find("event failed " + name + " ") != std::string::npos;
    // For two bools != is true when exactly one is set, so a log with neither end line fails, and
    // so does one with both.
    EXPECT_TRUE(passed != failed) << "the event ends once";
    // The leading newline picks the result line, which starts with "event"; the log's own event
    // lines have a time in front.
    EXPECT_THAT(log, HasSubstr("\nevent " + name + ": "));
    // Compares the total and the outcome but leaves the number of passed steps open, so a row need
    // not say how well its player does.
    EXPECT_THAT(log, HasSubstr(" of " + std::to_string(e.steps) + " steps, " + (passed ? "passed" : "failed")));
    if (e.steps > 0) {
        // Every step is decided by the end: passed or failed on the way, or kept at the end.
        EXPECT_TRUE(log.find("event passStep " + name) != std::string::npos || log.find("event failStep " + name) != std::string::npos);
    }
    EXPECT_THAT(log, Not(HasSubstr("assertions failed")));
}

// Test names may hold only letters, digits and underscores, and must be unique. "3.7" becomes
// level3_7, and its second row level3_7_slowPlayer; two rows with a skill for the same level would
// clash, as the skill's value is not in the name.
INSTANTIATE_TEST_SUITE_P(ChapterThree, ChapterThreeEventsPlayTest, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<EventLevel>& param) {
                             std::string name = std::string("level") + param.param.level + (param.param.skill ? "_slowPlayer" : "");
                             for (char& c : name) c = c == '.' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace atelier::app
