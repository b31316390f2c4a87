/*
 * Plays short shifts to their end and checks what the result does to the player's coins, stars and
 * statistics, then how events and score multipliers add points. The player profile outlives a
 * single shift, so two plays within one test build on each other. The event tests load a
 * description with two steps and either tick through them or finish the shift early.
 */
#include <gmock/gmock.h>

#include "host/events/Event.hpp"
#include "host/events/EventBar.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/profile/Profiles.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using core::Values;
using ::testing::ElementsAre;

class LevelScoreTest : public testing::LevelFixture {
protected:
    // A reference to the active profile, so changes made by a finished shift show without fetching
    // it again.
    Player& player = rt.service<Profiles>().active();

    // The shift of one entry scoring 50, against these goals, with a reward of coins and a booster.
    const LevelResult& play(std::initializer_list<Value> goals) {
        LevelRequest r = request("oneCall.tbl");
        r.spec = specWithGoals(goals);
        // Must follow the assignment above, which replaces the whole spec and would drop the
        // rewards.
        r.spec->set("rewards", core::Table::list({core::Table::of(
                               {{"coins", 250}, {"boosters", core::Table::of({{"WalkSpeedBoost", 2}})}})}));
        Level& level = load(r);
        // Throws because gtest's fatal assertions work only in functions that return void.
        if (!tickUntil([&] { return level.result().has_value(); }, 20000)) throw core::Error("the level did not end");
        return *level.result();
    }
};

TEST_F(LevelScoreTest, AWonShiftCountsTowardTheGoalsAndTheFirstWinGrantsTheReward) {
    const std::int64_t coins = player.coins;
    const std::int64_t stars = player.stars;
    // Copied, because `play` returns a reference into its level and the second call loads another
    // one.
    const LevelResult first = play({40, 60, 100, 150, 200});
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.score, 50);
    // A score of 50 passes the goal of 40 but not 60, so one goal is reached and one star is
    // added.
    EXPECT_EQ(first.completionState, 1);
    EXPECT_EQ(first.newlyReached, 1);
    EXPECT_TRUE(first.firstFinish);
    EXPECT_EQ(player.coins, coins + 250);
    EXPECT_EQ(player.getBoostAmount(Value("WalkSpeedBoost")), 2);
    EXPECT_EQ(player.stars, stars + 1);

    // A second win: the cumulative score reaches the third goal; no reward a second time.
    const LevelResult second = play({40, 60, 100, 150, 200});
    // Two shifts of 50 add up to 100, which meets 40, 60 and, exactly, 100. That is state 3, with
    // 3 - 1 = 2 goals new, and the stars rise from one to three.
    EXPECT_EQ(second.cumulativeScore, 100);
    EXPECT_EQ(second.completionState, 3);
    EXPECT_EQ(second.newlyReached, 2);
    EXPECT_FALSE(second.firstFinish);
    EXPECT_EQ(player.coins, coins + 250);
    EXPECT_EQ(player.stars, stars + 3);
    const LevelStats* stats = player.findLevelStats(LevelInfo{2, 1, 1, 0});
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->numbersOfTimesFinished, 2);
    // The best single shift, not the sum of 100.
    EXPECT_EQ(stats->highestScore, 50);
}

TEST_F(LevelScoreTest, ALostShiftLeavesTheStatisticsAsTheyWere) {
    const LevelResult r = play({100, 200, 300, 400, 500});
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.completionState, 0);
    EXPECT_EQ(r.rewards, nullptr);
    // Relies on the profile starting without coins.
    EXPECT_EQ(player.coins, 0);
    // A loss does not even create an entry for the level.
    EXPECT_EQ(player.findLevelStats(LevelInfo{2, 1, 1, 0}), nullptr);
}

TEST_F(LevelScoreTest, ChallengeLevelsCountDiamondsAndGiveNoStars) {
    LevelRequest r = request("oneCall.tbl");
    r.spec = specWithGoals({10, 20, 30, 40, 50});
    r.spec->set("challenge", true);
    Level& level = load(r);
    ASSERT_TRUE(tickUntil([&] { return level.result().has_value(); }, 20000));
    EXPECT_TRUE(level.result()->diamonds);
    // All five goals count, the last because 50 meets 50 exactly.
    EXPECT_EQ(level.result()->completionState, 5);
    EXPECT_EQ(player.stars, 0);
    EXPECT_EQ(level.get(core::Str("result")).asTable()->get("diamonds").asNumber(), 5);
}

TEST_F(LevelScoreTest, TheEventCountsStepsScoresThemAndEndsPassed) {
    Level& level = load("twoSteps.tbl");
    auto* event = level.event().as<Event>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(rt.global(core::Str("event")).asObject(), event);
    EXPECT_EQ(event->get(core::Str("name")).asString(), "serveTwo");  // the description's keys are on it
    EXPECT_FALSE(event->get(core::Str("ended")).truthy());
    // A nil would also pass the check above, so the kind is checked too.
    EXPECT_TRUE(event->get(core::Str("ended")).isBool());

    std::vector<std::string> heard;
    event->set(core::Str("onEventTrigger"), core::makeFunction("onEventTrigger", [&](const Values& a) -> Values {
        heard.push_back(core::arg(a, 1).asString() + " " + core::arg(a, 2).asString());
        return {};
    }));
    EventManager::of(rt).eventTrigger(core::Str("AddProduct"), Value("#d1"));
    EXPECT_THAT(heard, ElementsAre("AddProduct #d1"));

    tick(100, 12);
    EXPECT_TRUE(event->ended());
    EXPECT_TRUE(event->passed());
    EXPECT_EQ(event->eventStepsPassed, 2);
    EXPECT_EQ(level.score(), 10 + 10 + 30);
    auto* bar = event->bar.as<EventBar>();  // the bar of the description, told of each step
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->event.asObject(), event);
    EXPECT_EQ(bar->shownPassed, 2);
}

TEST_F(LevelScoreTest, AnEventStillOpenAtTheEndOfTheShiftEndsFailed) {
    Level& level = load("twoSteps.tbl");
    auto* event = level.event().as<Event>();
    // No tick runs before this, so the event has had no time to pass its steps.
    level.call(core::Str("finishShift"));
    EXPECT_TRUE(event->ended());
    EXPECT_FALSE(event->passed());
}

TEST_F(LevelScoreTest, ScoreWithAPlaceShowsAFloaterAndFollowsTheMultiplier) {
    Level& level = load("shift.tbl");
    level.set(core::Str("scoreMultiplier"), 2);
    // The return value is the multiplied score: 15 * 2 = 30.
    EXPECT_EQ(level.addScore(15, Value(100), Value(200)), 30);
    level.addScore(5, {}, {});
    // The second call adds 5 * 2 = 10 to the 30. It has no place, so it scores without a floater
    // and the list below holds one.
    EXPECT_EQ(level.score(), 40);
    const auto& floaters = FloaterManager::of(rt).floaters();
    ASSERT_EQ(floaters.size(), 1u);
    EXPECT_EQ(floaters[0]->get("points").asNumber(), 30);
    EXPECT_EQ(logged("floater", "score"), 1u);
}

}  // namespace
}  // namespace atelier::host
