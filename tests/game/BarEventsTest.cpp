#include <gmock/gmock.h>

#include <cmath>

#include "core/protocol.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventManager.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {
using core::Value;
using core::Values;

// A bar event on a level of the game, started, ticked with the level at a fixed frame length.
struct BarEventLevel : testing::LevelGame {
    host::Event* event = nullptr;
    double now = 0;

    explicit BarEventLevel(const std::string& desc, const std::function<void(BarEventLevel&)>& before = {}) {
        if (before) before(*this);
        event = dynamic_cast<host::Event*>(level->adoptEvent(rt.registry().build(testing::lit(desc).asTable())));
        core::callIfBound(event, core::Str("onEventInitialize"));
        event->startEvent();
    }
    // Ticks the event frame by frame up to the time `until` (ms since the start).
    void runTo(double until, double ms, const std::function<void(double dt)>& eachFrame = {}) {
        while (now + ms <= until + 1e-9) {
            if (eachFrame) eachFrame(ms);
            event->call(core::Str("onTick"), {ms});
            if (!event->ended()) core::callIfBound(event, core::Str("onEventTick"), {ms});
            now += ms;
        }
    }
    host::GameNode& object(const char* name) {
        return level->gameLayer().newChild(testing::T({{"class", "GameNode"}, {"name", name}, {"value", 0}}));
    }
};

// A checkpoint that does not look at the bar: a timer fails a frame after it has run out, so its
// bar at a given time differs by a frame between frame lengths, its steps do not.
const double kAny = std::nan("");

struct Checkpoint {
    double at;
    double progress;
    double failed;
};

// The same course at 16 ms and at 50 ms frames gives the same bar and the same steps.
void expectSameAtBothFrameLengths(const std::string& desc, const std::vector<Checkpoint>& checkpoints,
                                  const std::function<void(BarEventLevel&, double dt)>& eachFrame = {},
                                  const std::function<void(BarEventLevel&)>& before = {}) {
    for (const double ms : {16.0, 50.0}) {
        SCOPED_TRACE(desc + " at " + core::numberToString(ms) + " ms frames");
        BarEventLevel g(desc, before);
        for (const Checkpoint& c : checkpoints) {
            g.runTo(c.at, ms, [&](double dt) {
                if (eachFrame) eachFrame(g, dt);
            });
            if (!std::isnan(c.progress)) {
                EXPECT_NEAR(g.event->progress, c.progress, 1e-9) << "at " << c.at;
            }
            EXPECT_EQ(g.event->eventStepsFailed, c.failed) << "at " << c.at;
        }
    }
}

// With no actions the bar of 20 s is empty after 20 s and then fails steps as long as it stays
// empty, at a rate of its own, whatever the frames.
TEST(BarEvents, ActionsOvertimeDrainsByTimeAlone) {
    expectSameAtBothFrameLengths("{ class = 'ActionsOvertimeEvent', eventSteps = 1000 }",
                                 {{10000, 0.5, 0}, {19600, 0.02, 0}, {20400, 0, 25}, {21200, 0, 73}});
}

// Each product on the tray adds a quarter of the bar (5 of 20 s), up to full; other triggers
// add their own seconds, and a refilled bar stops failing.
TEST(BarEvents, ActionsOvertimeRefillsOnActions) {
    BarEventLevel g("{ class = 'ActionsOvertimeEvent', eventSteps = 1000, secondsGainedPerLeaveAngry = -2 }");
    host::EventManager& bus = host::EventManager::of(g.rt);
    EXPECT_EQ(g.event->progress, 1) << "full from the start";
    g.runTo(10000, 50);
    bus.eventTrigger(core::Str("AddProduct"), Value("#d1"));
    EXPECT_NEAR(g.event->progress, 0.75, 1e-9);
    bus.eventTrigger(core::Str("AddProduct"), Value("#d1"));
    bus.eventTrigger(core::Str("AddProduct"), Value("#d1"));
    EXPECT_EQ(g.event->progress, 1);
    bus.eventTrigger(core::Str("LeaveAngry"), Value());
    bus.eventTrigger(core::Str("QuickBonus"), Value());  // worth nothing by default
    EXPECT_NEAR(g.event->progress, 0.9, 1e-9);
    g.runTo(28000 + 10000, 50);
    const double failed = g.event->eventStepsFailed;
    EXPECT_GT(failed, 0);
    bus.eventTrigger(core::Str("CheckoutCustomer"), Value(1));
    g.runTo(39000, 50);
    EXPECT_EQ(g.event->eventStepsFailed, failed) << "refilled, it fails no more";
}

// Walking 500 pixels a second costs 1.5 s of the bar a second; standing gives a second a second back.
TEST(BarEvents, WalkingDrainsAndStandingRefills) {
    const auto walkFirst = [](BarEventLevel& g, double dt) {
        if (g.now < 4000) {
            auto* hero = g.rt.global(core::Str("hero")).as<host::GameNode>();
            hero->setX(hero->x() + 500 * dt / 1000);
        }
    };
    const auto withHero = [](BarEventLevel& g) { g.rt.setGlobal(core::Str("hero"), Value(&g.object("velissa"))); };
    expectSameAtBothFrameLengths("{ class = 'WalkingChallengeEvent', eventSteps = 1000 }", {{4000, 1 - 6.0 / 20, 0}, {4800, 1 - 5.2 / 20, 0}},
                                 walkFirst, withHero);
    expectSameAtBothFrameLengths("{ class = 'WalkingChallengeEvent', eventSteps = 1000, secondsToLose = 3 }", {{2400, 0, 25}, {2800, 0, 49}},
                                 walkFirst, withHero);
}

// Every 30000 points of change pass a step and the bar starts again from 0; an overshoot is
// lost. Two targets keep their own snapshots. A reversed bar fails when it runs out and fills again.
TEST(BarEvents, MeasureCountsChangesOfWatchedFields) {
    BarEventLevel g("{ class = 'MeasureEvent', eventSteps = 10, targetObjects = { 'level' }, targetValuesNames = { 'score' } }");
    const auto score = [&](double v) {
        g.level->set(core::Str("score"), v);
        g.runTo(g.now + 16, 16);
    };
    score(10000);
    EXPECT_NEAR(g.event->progress, 1.0 / 3, 1e-9);
    score(45000);
    EXPECT_EQ(g.event->eventStepsPassed, 1);
    EXPECT_EQ(g.event->get(core::Str("counter")).asNumber(), 0) << "the excess is lost";
    score(40000);  // a change either way counts
    EXPECT_NEAR(g.event->progress, 5000.0 / 30000, 1e-9);

    BarEventLevel two("{ class = 'MeasureEvent', eventSteps = 10, targetObjects = { 'a', 'b' }, targetValuesNames = { 'value' }, maxLimitParam = 100 }",
                      [](BarEventLevel& l) {
                          l.object("a");
                          l.object("b").set(core::Str("value"), 50);
                      });
    two.level->getObject(core::Str("a"))->set(core::Str("value"), 5);
    two.runTo(16, 16);
    EXPECT_NEAR(two.event->progress, 0.05, 1e-9) << "b's other value is no change";

    BarEventLevel reversed("{ class = 'MeasureEvent', eventSteps = 10, targetObjects = { 'a' }, targetValuesNames = { 'value' }, maxLimitParam = 100, reverseBar = true }",
                           [](BarEventLevel& l) { l.object("a"); });
    reversed.level->getObject(core::Str("a"))->set(core::Str("value"), 60);
    reversed.runTo(16, 16);
    EXPECT_NEAR(reversed.event->progress, 0.4, 1e-9);
    reversed.level->getObject(core::Str("a"))->set(core::Str("value"), 0);
    reversed.runTo(32, 16);
    EXPECT_EQ(reversed.event->eventStepsFailed, 1);
    EXPECT_EQ(reversed.event->get(core::Str("counter")).asNumber(), 100);
}

// A reversed timer fails on the first frame after it has run out and starts again at once; a
// call of the watched method or a change of a watched field resets it. The method is the
// target's own again after the end.
TEST(BarEvents, TimerCountsDownAndIsResetByTheTargets) {
    expectSameAtBothFrameLengths("{ class = 'TimerEvent', eventSteps = 10, reverseTimer = true, eventTimeLimit = 1000 }",
                                 {{800, kAny, 0}, {1200, kAny, 1}, {2400, kAny, 2}});
}

TEST(BarEvents, TimerIsResetByItsTargetsMethodAndFields) {
    int pokes = 0;
    const Value poke(core::makeFunction("poke", [&pokes](const Values&) -> Values {
        ++pokes;
        return {Value(7)};
    }));
    BarEventLevel g("{ class = 'TimerEvent', eventSteps = 10, reverseTimer = true, eventTimeLimit = 1000, targetObjects = { 'a' }, targetFunction = 'poke', targetValuesNames = { 'value' } }",
                    [&](BarEventLevel& l) { l.object("a").set(core::Str("poke"), poke); });
    host::GameNode& a = *g.level->getObject(core::Str("a"));
    g.runTo(800, 50);
    EXPECT_EQ(core::first(a.call(core::Str("poke"))), Value(7)) << "the target's own method still runs";
    EXPECT_EQ(pokes, 1);
    EXPECT_EQ(g.event->get(core::Str("eventTimer")).asNumber(), 1000);
    g.runTo(1600, 50);
    a.set(core::Str("value"), 3);
    g.runTo(1650, 50);
    EXPECT_EQ(g.event->get(core::Str("eventTimer")).asNumber(), 1000);
    EXPECT_EQ(g.event->eventStepsFailed, 0);
    g.event->end(true);
    EXPECT_EQ(a.rawget(core::Str("poke")), poke);

    BarEventLevel up("{ class = 'TimerEvent', eventSteps = 10, eventTimeLimit = 1000 }");
    up.runTo(2500, 50);
    EXPECT_NEAR(up.event->progress, 2.5, 1e-9) << "counting up, the bar grows past full";
    EXPECT_EQ(up.event->eventStepsFailed, 0);
}

}  // namespace
}  // namespace atelier::game
