/*
 * Runs whole levels through the play command, in process, and judges each by its exit code and
 * printed text. A test gives its arguments, play puts the content folder and the command ahead of
 * them, and runCli fills two string streams that the checks then search. The tests expect 0 for a
 * level played to its result, 1 for one that cannot be built or that a strict assertion stops, and
 * 2 for refused arguments. Tests that need a changed level write a temporary copy of level 1.4,
 * which has to stay on disk until its last run is over.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/Cli.hpp"

namespace atelier::app {
namespace {
using ::testing::HasSubstr;

struct PlayRun {
    int code;
    std::string out, err;
};

// `atelier play` on the project's own content.
PlayRun play(std::vector<std::string> args) {
    std::vector<std::string> argv = {"--content", ATELIER_CONTENT_DIR, "play"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = runCli(argv, out, err);
    return {code, out.str(), err.str()};
}

// Cuts from the first "score " up to the end of that line, without the newline. If the text has no
// such word the result is empty, so a caller comparing two runs must first rule out the empty
// string. A last line without a newline is still returned whole, as substr stops at the end of the
// text.
std::string scoreLine(const std::string& out) {
    const std::size_t at = out.find("score ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

TEST(PlayTest, PlaysACatalogueLevelAndShowsWhatThePlayerSees) {
    const PlayRun r = play({"1.4", "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("level 1.4: won\n"));
    EXPECT_THAT(r.out, HasSubstr("stars "));
    // The five goals rise from 320 to 830, one for each star. The text after the semicolon is left
    // open, so the check doesn't depend on it.
    EXPECT_THAT(r.out, HasSubstr("(goals 320 450 540 650 830;"));
    EXPECT_THAT(r.out, HasSubstr("customers served 10, lost 0\n"));
    EXPECT_THAT(r.out, HasSubstr("rewards: "));
}

TEST(PlayTest, OneSeedPlaysTheSameShiftTwice) {
    const PlayRun a = play({"1.4", "--seed", "11"});
    const PlayRun b = play({"1.4", "--seed", "11"});
    ASSERT_EQ(a.code, 0) << a.err;
    // Without this check, two outputs that both lack a score would compare equal and the next line
    // would prove nothing.
    EXPECT_NE(scoreLine(a.out), "");
    EXPECT_EQ(scoreLine(a.out), scoreLine(b.out));
    // The whole text is compared as well, so a difference anywhere in the result shows, even when
    // the scores agree.
    EXPECT_EQ(a.out, b.out);
}

TEST(PlayTest, TheLogShowsTheShiftsEventsWithTheirTimes) {
    const PlayRun r = play({"1.4", "--log", "--skip-story"});
    ASSERT_EQ(r.code, 0) << r.err;
    // These lines are looked for independently of each other, so their order in the log is not
    // checked here.
    for (const char* line : {"0 ms  shift start\n", "customer orders Group 1, Customer #1", "minigame won minigameMeasure at stationShoes1 in ",
                             "event CompleteOrder\n", "event CheckoutCustomer\n", "customer leaves Group 10, Customer #1\n", "shift over\n"}) {
        EXPECT_THAT(r.out, HasSubstr(line));
    }
}

TEST(PlayTest, TheLevelsStoryPlaysBeforeItsShiftUnlessSkipped) {
    const PlayRun told = play({"1.7", "--log"});
    ASSERT_EQ(told.code, 0) << told.err;
    // Each search starts where the last one matched, so the lines must come in the order listed. A
    // line that appears only earlier in the log counts as missing.
    std::size_t at = 0;
    for (const char* line : {"0 ms  story scene scene_01 at gameplay_chapter1_design\n", "animation started preShift\n", "task StartStoryTask -\n",
                             "story start\n", "task EndStoryTask -\n", "story end\n", "animation ended preShift\n", "shift start\n"}) {
        at = told.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    const PlayRun skipped = play({"1.7", "--log", "--skip-story"});
    ASSERT_EQ(skipped.code, 0) << skipped.err;
    // With the story skipped, both the skipped animation and the shift's start are stamped 0 ms,
    // so the story takes no time off the clock.
    EXPECT_THAT(skipped.out, HasSubstr("0 ms  animation skipped preShift\n"));
    EXPECT_THAT(skipped.out, HasSubstr("0 ms  shift start\n"));
    EXPECT_THAT(skipped.out, ::testing::Not(HasSubstr("task StartStoryTask")));
}

TEST(PlayTest, TheFirstLevelsStoryIsToldBeforeItsFirstCustomer) {
    const PlayRun r = play({"1.1", "--log"});
    ASSERT_EQ(r.code, 0) << r.err;
    // This position is the limit for the story lines below. It must be found first, since npos is
    // the largest value and every comparison against it would pass.
    const std::size_t firstCustomer = r.out.find("customer arrives");
    ASSERT_NE(firstCustomer, std::string::npos);
    std::size_t at = 0;
    for (const char* line : {"movie video/c1_v1\n", "movie subtitle EP1_DAY0_DAY_START1\n", "story caption EP1_DAY0_DAY_START11\n",
                             "speech diane: EP1_DAY1_DAY_START15\n", "speech velissa: EP1_DAY1_DAY_START16\n", "speech diane: EP1_DAY1_DAY_START17\n",
                             "speech velissa: EP1_DAY1_DAY_START18\n", "story scene scene_03 at location_hollywood_boulevard\n",
                             "story scene scene_04 at gameplay_chapter1_design\n"}) {
        at = r.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
        // The search above already fixes the order of the story lines among themselves; this adds
        // that each comes before the first customer.
        EXPECT_LT(at, firstCustomer) << line;
    }
    // The tutorial's own customer may come in before the shift starts; the shift follows the story.
    EXPECT_NE(r.out.find("shift start\n", at), std::string::npos);
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("assertions failed")));
    const PlayRun skipped = play({"1.1", "--log", "--skip-story"});
    ASSERT_EQ(skipped.code, 0) << skipped.err;
    EXPECT_THAT(skipped.out, ::testing::Not(HasSubstr("speech ")));
    EXPECT_THAT(skipped.out, ::testing::Not(HasSubstr("movie ")));
}

TEST(PlayTest, BadArgumentsAreUsageErrors) {
    // The loop keeps the temporary outer vector alive until it ends, so the references to its
    // elements stay valid. Besides malformed level numbers, the cases cover options without a
    // value, values out of range, a second level and an unknown option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"1.x"}, {"0.4"}, {"1.4c"}, {"1.4", "--seed"}, {"1.4", "--seed", "-3"}, {"1.4", "2.1"}, {"1.4", "--bogus"},
             {"1.4", "--boosters"}, {"1.4", "--boosters", "100"}, {"1.4", "--boosters", "two"},
             {"1.4", "--at", "1.2b"}, {"x.tbl", "--at"}, {"x.tbl", "--at", "1.x"}}) {
        const PlayRun r = play(args);
        // The whole list is printed because the first case is empty and has no last element to
        // name.
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_THAT(r.err, HasSubstr("atelier: play")) << ::testing::PrintToString(args);
        // A refusal must come before anything is printed as a result.
        EXPECT_EQ(r.out, "");
    }
}

// The profile holds two of each booster the level offers; the player fires them while
// customers wait, and each runs its time and cooldown through to the last.
TEST(PlayTest, BoostersGivenToTheProfileAreFiredAndRunTheirCourse) {
    const PlayRun r = play({"1.7", "--boosters", "2", "--log"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The counts follow the stock of two: the first WalkSpeedBoost leaves 1, and the second
    // FastCleanBoost leaves 0.
    for (const char* line : {"booster offered WalkSpeedBoost, ready, 2 held\n", "booster fired WalkSpeedBoost for 15 s, 1 left\n",
                             "booster cooling FastCleanBoost, ready in 10 s (shared)\n", "booster ready FastCleanBoost\n",
                             "booster fired FastCleanBoost for 15 s, 0 left\n", "booster usedUp WalkSpeedBoost\n"}) {
        EXPECT_THAT(r.out, HasSubstr(line));
    }
    // The same level without the option holds none, so the booster is still offered but starts as
    // usedUp and is never fired.
    const PlayRun none = play({"1.7", "--log"});
    ASSERT_EQ(none.code, 0) << none.err;
    EXPECT_THAT(none.out, HasSubstr("booster offered FastCleanBoost, usedUp, 0 held\n"));
    EXPECT_THAT(none.out, ::testing::Not(HasSubstr("booster fired")));
}

// A level's own triggers may apply effects; the log names each with its arguments.
TEST(PlayTest, EffectsAppliedByALevelShowInTheLog) {
    // The level is given as a file path here, where other tests give a catalogue number.
    const PlayRun r = play({std::string(ATELIER_TEST_DATA_DIR) + "/level/descriptions/effects.tbl", "--log"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("0 ms  effect ObjectValueMultiply {s1,s2,s3} workDuration 0.5\n"));
    EXPECT_THAT(r.out, HasSubstr("0 ms  effect ValueModify startMood 3\n"));
    EXPECT_THAT(r.out, HasSubstr(": won\n"));
}

// The HUD lights a star as the score passes each goal, and the player calls the next customer
// early when nobody waits.
TEST(PlayTest, TheHudsStarsAndNextCustomerButtonShowInTheLog) {
    const PlayRun r = play({"1.3", "--log"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The texts stop before the score or the rest of the line, so a change in how the shift is
    // played does not break them.
    for (const char* line : {"hud star 1 of 5 lit at score ", "hud star 5 of 5 lit at score ", "hud nextCustomer called "}) {
        EXPECT_THAT(r.out, HasSubstr(line));
    }
    const PlayRun first = play({"1.1", "--log"});  // a fresh player on level 1 has no such button yet
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_THAT(first.out, ::testing::Not(HasSubstr("hud nextCustomer")));
}

// A tutorial level shows each step as it starts and ends, before the shift it comes before; a
// replay on the same profile plays the shift alone once the tutorial was seen.
TEST(PlayTest, ATutorialShowsItsStepsAndAReplayPlaysTheShiftAlone) {
    const PlayRun r = play({"1.2", "--log", "--replay"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Both plays share one output, and this marker line divides them. It must be found before the
    // split, since substr with npos as its start would throw.
    const std::size_t replay = r.out.find("replay of level 1.2\n");
    ASSERT_NE(replay, std::string::npos);
    const std::string first = r.out.substr(0, replay);
    const std::string second = r.out.substr(replay);
    EXPECT_THAT(first, HasSubstr("0 ms  tutorial begins nextCustomerButtonTutorial: 5 steps, before the shift\n"));
    EXPECT_THAT(first, HasSubstr("  tutorial stepStarts 4: call createUIHint target=nextCustomerSprite"));
    EXPECT_THAT(first, HasSubstr("  tutorial stepEnds 5\n"));
    // If the tutorial never ended, the first find gives npos, the largest value, and the
    // comparison fails as it should.
    EXPECT_LT(first.find("tutorial ends nextCustomerButtonTutorial seen"), first.find("shift start"));
    EXPECT_THAT(first, HasSubstr("level 1.2: won\n"));
    EXPECT_THAT(second, ::testing::Not(HasSubstr("tutorial")));
    EXPECT_THAT(second, HasSubstr("level 1.2: won\n"));
}

TEST(PlayTest, ALevelThatCannotBeBuiltSaysWhy) {
    const PlayRun missing = play({"1.44"});
    // The number is well formed but names no level, so this is a failure with code 1, not a usage
    // error with code 2.
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.err, HasSubstr("no level 1.44 in the catalogue"));

    const std::string file = std::string(ATELIER_TEST_DATA_DIR) + "/level/descriptions/unknownLevelClass.tbl";
    const PlayRun bad = play({file});
    EXPECT_EQ(bad.code, 1);
    EXPECT_THAT(bad.err, HasSubstr("cannot be built"));
    // The message has to carry both the file's name and the class it asked for, so that a level's
    // author can find the cause.
    EXPECT_THAT(bad.err, HasSubstr("unknownLevelClass.tbl: the level class 'Nowhere' is not registered"));
    EXPECT_EQ(bad.out, "");
}

// Level 1.4's description with more lines at its end, as a file to play.
// A level file written for one test, removed when the test is done with it.
struct TempLevel {
    // Owns the file at this path: the destructor deletes it, so the object must outlive each run
    // that reads the file.
    std::string path;
    explicit TempLevel(std::string p) : path(std::move(p)) {}
    // A copy would delete the file when it died, while the other object still pointed at it.
    // Declaring these also leaves the type without a move, so it can be returned only when built
    // in place.
    TempLevel(const TempLevel&) = delete;
    TempLevel& operator=(const TempLevel&) = delete;
    ~TempLevel() { std::remove(path.c_str()); }
};

// Writes the description of level 1.4 with the given lines after it, so they can change what the
// level has already set up. The name tells apart files made by different tests of one process.
TempLevel levelFourWith(const std::string& name, const std::string& more) {
    std::ifstream in(std::string(ATELIER_CONTENT_DIR) + "/chapters/season02/chapter01/level04/gameplay.tbl");
    std::stringstream text;
    text << in.rdbuf() << "\n" << more;
    // The process id keeps runs of the suite side by side from sharing a file.
    const std::string path = ::testing::TempDir() + "atelier_play_" + std::to_string(::getpid()) + "_" + name + ".tbl";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a caller plays it.
    std::ofstream(path) << text.str();
    // Building the object in the return statement creates it directly in the caller, so no second
    // owner deletes the file on the way out.
    return TempLevel{path};
}

TempLevel descriptionWithFailedAssertion() { return levelFourWith("assertion", "assert(false, \"boom\")\n"); }

// The automatic player refills an empty source from the stock room that feeds it.
TEST(PlayTest, ThePlayerRestocksAnEmptySource) {
    // The added lines set three stocks to 0 after the level has set its own values. The log must
    // then show a refill of 2 for each of s1, s2 and s3, and all 10 customers must still be
    // served.
    const TempLevel file = levelFourWith("emptyShoes",
                                           "levelDesc.objects[4020117410].objects[1].stock = 0\n"
                                           "levelDesc.objects[4020117411].objects[1].stock = 0\n"
                                           "levelDesc.objects[4020117412].objects[1].stock = 0\n");
    const PlayRun r = play({file.path, "--log"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("work restocks shoe_stock: s1 +2, s2 +2, s3 +2\n"));
    EXPECT_THAT(r.out, HasSubstr("customers served 10, lost 0\n"));
}

TEST(PlayTest, FailedAssertionsAreReportedAndStrictMakesTheFirstFatal) {
    const TempLevel file = descriptionWithFailedAssertion();
    // Without --strict a failed assertion is reported and counted, but the level plays on and the
    // code stays 0.
    const PlayRun r = play({file.path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("atelier: assertion failed: boom\n"));
    EXPECT_THAT(r.out, HasSubstr("assertions failed 1\n"));

    // The same file is played again with the one option added, so the change from 0 to 1 comes
    // from --strict alone.
    const PlayRun strict = play({file.path, "--strict"});
    EXPECT_EQ(strict.code, 1);
    EXPECT_THAT(strict.err, HasSubstr("boom"));
}

TEST(PlayTest, RewardBoostersShowEachBoosterWithItsCount) {
    const PlayRun r = play({"1.15"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The line is matched to its newline, so an extra reward at the end would fail the test.
    EXPECT_THAT(r.out, HasSubstr("rewards: WalkSpeedBoost 1, FastCleanBoost 1, ScoreMultiplierBoost 1\n"));
    const PlayRun mixed = play({"1.7"});
    ASSERT_EQ(mixed.code, 0) << mixed.err;
    EXPECT_THAT(mixed.out, HasSubstr("rewards: smallPresents 1, ScoreMultiplierBoost 3\n"));
}

// Every example event of the content plays a whole shift at a challenge level's place: the
// result counts diamonds and says how the event went.
TEST(PlayTest, EachExampleEventPlaysAShiftAndShowsItsResult) {
    // Each pair holds an example's file name and a text its output must contain. Where the outcome
    // is fixed the text gives the counts, as in 3 of 3 steps; elsewhere it stops early, so either
    // outcome is accepted.
    const std::pair<const char*, const char*> examples[] = {
        {"comboEvent", "event checkoutCombos: 3 of 3 steps, passed\n"},
        {"gamePlayEvents", "event serveEight: "},
        {"dontMakeAnyCheckoutCombosEvent", "event oneAtATime: "},
        {"dontRepeatProductEvent", "event noRepeats: "},
        {"endlessLevelEvent", "event tenCustomers: 10 of 10 steps, passed\n"},
        {"firstComeFirstServeEvent", "event inTurn: "},
        {"onlyOrderedProductsEvent", "event onlyOrdered: "},
        {"actionsOvertimeEvent", "event keepBusy: "},
        {"walkingChallengeEvent", "event walkLittle: "},
        {"measureEvent", "event earnPoints: "},
        {"timerEvent", "event checkoutInTime: "},
        {"customersChangeOrderEvent", " ms  event reorder Group "},
        {"memorizeOrdersEvent", " ms  customer hidesOrder Group "},
        {"memorizeTrayEvent", " ms  event hidesProduct #"},
        {"productsFallFromTrayEvent", " ms  event productFalls #"},
        {"trayEvent", " ms  event undone the tray has 3 places again\n"},
        {"productsDecreaseEvent", " ms  event stockLost s"},
        {"requestWorkEvent", " ms  event request event"},
        {"eurekaWorkEvent", " ms  event request event2_sketchbook\n"},
        {"requestEvent", " ms  event visitorServed event7_character\n"},
    };
    for (const auto& [file, line] : examples) {
        // Adds the file's name to each failure below, since every example runs through the same
        // checks.
        SCOPED_TRACE(file);
        const PlayRun r = play({std::string(ATELIER_CONTENT_DIR) + "/examples/events/" + file + ".tbl", "--at", "1.2b", "--log"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr(line));
        // Any result line will do, such as "event checkoutCombos: 3 of 3 steps, passed". A failed
        // event is accepted too, because the test is about the shift reaching its result.
        EXPECT_THAT(r.out, ::testing::ContainsRegex("\nevent [a-zA-Z]+: [0-9]+ of [0-9]+ steps, (passed|failed)\n"));
        EXPECT_THAT(r.out, HasSubstr("\ndiamonds "));
        EXPECT_THAT(r.out, HasSubstr(" ms  event start "));
        EXPECT_THAT(r.out, HasSubstr(" ms  event bar EventBarCircle\n"));
        EXPECT_THAT(r.out, ::testing::Not(HasSubstr("assertions failed")));
    }
    // The same file at the first level's place counts stars.
    const PlayRun stars = play({std::string(ATELIER_CONTENT_DIR) + "/examples/events/comboEvent.tbl"});
    ASSERT_EQ(stars.code, 0) << stars.err;
    EXPECT_THAT(stars.out, HasSubstr("\nstars "));
}

// The events that play animations or work through level objects each play a whole shift at
// level 1.4's place, the automatic player taking their paths, and say how they went.
TEST(PlayTest, EachObjectEventExamplePlaysAShiftAtAShiftsPlace) {
    // Here the texts are mostly log lines from the middle of a shift, which show that the
    // automatic player really worked the event's objects. An event that merely ran out would still
    // print a result line.
    const std::pair<const char*, const char*> examples[] = {
        {"playAnimationEvent", " ms  task AttentionBarTask event2_sketchbook\n"},
        {"vipCustomerEvent", " ms  event vipLeaves Group "},
        {"fixEvent", " ms  event passStep mendIt 1 (3 passed, 0 failed of 3)\n"},
        {"hiddenObjectEvent", " ms  event found event_hidden_pin\n"},
        {"functionEvent", " ms  event passStep railAndShelf 1 (1 passed"},
        {"mouseEvent", " ms  event mouseCaught mouse"},
        {"timedTriggerEvent", " ms  event tableTimer station"},
        {"sabotageEvent", " ms  event shoo event_saboteur\n"},
    };
    for (const auto& [file, line] : examples) {
        SCOPED_TRACE(file);
        const PlayRun r = play({std::string(ATELIER_CONTENT_DIR) + "/examples/events/" + file + ".tbl", "--at", "1.4", "--log"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr(line));
        EXPECT_THAT(r.out, ::testing::ContainsRegex("\nevent [a-zA-Z]+: [0-9]+ of [0-9]+ steps, (passed|failed)\n"));
        // At the place of 1.4 the result counts stars, where the challenge place 1.2b counts
        // diamonds.
        EXPECT_THAT(r.out, HasSubstr("\nstars "));
        EXPECT_THAT(r.out, ::testing::Not(HasSubstr("assertions failed")));
    }
    // One example is looked at more closely: its tasks must show in the log and all 4 steps must
    // pass at the default skill.
    const PlayRun tasks = play({std::string(ATELIER_CONTENT_DIR) + "/examples/events/playAnimationEvent.tbl", "--at", "1.4", "--log"});
    for (const char* line : {" ms  task ProductTask event2_sketchbook\n", " ms  task EventPassStep -\n", " ms  task Minigame_ImmediateTask -\n",
                             " ms  event productOrderDone event2_sketchbook\n", "event favours: 4 of 4 steps, passed\n"}) {
        EXPECT_THAT(tasks.out, HasSubstr(line));
    }
    // The same file with the skill lowered to 0.1 must reach the failing branch, which the run
    // above does not check.
    const PlayRun slow = play({std::string(ATELIER_CONTENT_DIR) + "/examples/events/playAnimationEvent.tbl", "--at", "1.4", "--log", "--skill", "0.1"});
    EXPECT_THAT(slow.out, HasSubstr(" ms  task EventFailStep -\n"));
}

// The design studio's two mice come out in every chapter 1 shift; the player catches one that is
// out when the heroine is free, and misses one while she is busy.
TEST(PlayTest, EveryChapterOneShiftRunsItsMice) {
    // Counted over all the levels, because a single shift need not show both a catch and a miss.
    std::size_t caught = 0, missed = 0;
    for (const char* level : {"1.1", "1.2", "1.2b", "1.3", "1.4", "1.4b", "1.6", "1.7", "1.7b", "1.8", "1.9b", "1.10", "1.11", "1.12b", "1.13",
                              "1.14", "1.14b", "1.15"}) {
        SCOPED_TRACE(level);
        // The fixed seed makes each shift repeat exactly, so the totals at the end do not vary
        // from run to run.
        const PlayRun r = play({level, "--seed", "1", "--log"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_THAT(r.out, ::testing::ContainsRegex(" ms  mouse out mouse[12]\n"));
        if (r.out.find(" ms  mouse caught mouse") != std::string::npos) {
            ++caught;
            // Checked only after a catch: the event must accompany a caught mouse, and a shift
            // without one owes nothing.
            EXPECT_THAT(r.out, HasSubstr(" ms  event MiceFound\n"));
        }
        if (r.out.find(" ms  mouse missed mouse") != std::string::npos) ++missed;
    }
    // Over the whole list each outcome must occur at least once, or one of the two branches has
    // gone untested.
    EXPECT_GT(caught, 0u);
    EXPECT_GT(missed, 0u);
}

}  // namespace
}  // namespace atelier::app
