#include <gtest/gtest.h>

#include <memory>

#include "game/objects/ProgressBar.hpp"
#include "game/props/FixableObjectAnimated.hpp"
#include "host/events/Event.hpp"
#include "host/tasks/WorkTask.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::T;

// A level with a heroine, breakable objects and a plain engine event standing in for the fix
// event: the test hands the event's callbacks on as the fix event does.
struct FixLevel : testing::WorkLevel {
    std::unique_ptr<core::Object> owned = rt.registry().build(Str("Event"), T({{"eventSteps", 10}}));
    host::Event& event = dynamic_cast<host::Event&>(*owned);
    std::vector<FixableObject*> objects;
    double clock = 0;

    FixableObject& fixable(TablePtr setup) {
        if (setup->get(Str("class")).isNil()) setup->set("class", "FixableObject");
        if (setup->get(Str("name")).isNil()) setup->set("name", "machine" + std::to_string(objects.size() + 1));
        auto& o = dynamic_cast<FixableObject&>(object(setup));
        objects.push_back(&o);
        return o;
    }
    void initialize() {
        for (FixableObject* o : objects) o->onEventInitialize(Value(&event));
    }
    // 20 ms event ticks and frames, as the level runs them while the shift runs.
    void run(double ms) {
        for (double t = 0; t < ms; t += 20) {
            for (FixableObject* o : objects) o->onEventTick(20);
            tick(20);
            clock += 20;
        }
    }
    // Runs until the condition holds; the time it took, or -1.
    double runUntil(const std::function<bool()>& done, double limit = 20000) {
        const double from = clock;
        while (!done()) {
            if (clock - from >= limit) return -1;
            run(20);
        }
        return clock - from;
    }
    void click(FixableObject& o) { o.call(Str("onClick")); }
    // Another job for the heroine, waiting behind the repair.
    void sendHeroElsewhere() { hero->call(Str("addTask"), {Value(T({{"class", "Task"}, {"duration", 5000}}))}); }
};

// A repair interrupted by the player: it goes on unless `allowCancel`; an allowed interruption
// waits for `minimalWorkTime`, passes no step and keeps the work done unless it is reset.
TEST(FixableObject, AnInterruptedRepair) {
    struct Case {
        const char* what;
        bool allowCancel, resetProgressOnCancel;
        double endsAt;  // ms into the repair
        double steps, progressAfter;
    };
    const Case cases[] = {
        {"no cancel: the repair goes on", false, false, 3000, 1, 0},
        {"cancel after the minimal work time", true, false, 1000, 0, 1000},
        {"cancel and start again from nothing", true, true, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        FixLevel g;
        FixableObject& m = g.fixable(T({{"fixDuration", 3000}, {"allowCancel", c.allowCancel}, {"resetProgressOnCancel", c.resetProgressOnCancel}}));
        g.initialize();
        g.run(20);
        ASSERT_TRUE(m.isBroken) << c.what;
        ASSERT_TRUE(m.clickable()) << c.what;
        g.click(m);
        EXPECT_FALSE(m.clickable()) << c.what;
        g.run(20);
        host::Task* work = g.firstTaskOf(g.hero);
        ASSERT_TRUE(work && dynamic_cast<host::WorkTask*>(work)) << c.what;
        EXPECT_EQ(work->duration(), 3000) << c.what;
        g.run(480);
        g.sendHeroElsewhere();
        const double ended = 500 + g.runUntil([&] { return dynamic_cast<host::WorkTask*>(g.firstTaskOf(g.hero)) == nullptr; });
        EXPECT_NEAR(ended, c.endsAt, 40) << c.what;
        EXPECT_EQ(g.event.eventStepsPassed, c.steps) << c.what;
        EXPECT_EQ(m.isBroken, c.steps == 0) << c.what;
        EXPECT_EQ(m.clickable(), c.steps == 0) << c.what;
        EXPECT_NEAR(m.progress, c.progressAfter, 40) << c.what;
        EXPECT_EQ(m.fixedAmount, c.steps) << c.what;
        if (c.steps > 0) continue;
        // The next repair does what is left.
        g.run(5000);
        g.click(m);
        g.run(20);
        EXPECT_NEAR(g.firstTaskOf(g.hero)->duration(), 3000 - c.progressAfter, 40) << c.what;
    }
}

// A repair resumed after an interruption lasts the work still to do; at 60 frames a second the
// summed frames can fall a hair short of the whole while the work's time has run out. The
// repair that ran its time is whole.
TEST(FixableObject, ARepairThatRanItsTimeIsWhole) {
    FixLevel g;
    FixableObject& m = g.fixable(T({{"fixDuration", 3000}}));
    g.initialize();
    g.run(20);
    const double frameMs = 1000.0 / 60;
    for (int i = 0; i < 31; ++i) m.progress += frameMs;  // an earlier repair, cut short
    g.click(m);
    for (int i = 0; i < 400 && m.isBroken; ++i) {
        m.onEventTick(frameMs);
        g.tick(frameMs);
    }
    EXPECT_FALSE(m.isBroken);
    EXPECT_EQ(g.event.eventStepsPassed, 1);
    EXPECT_EQ(m.progress, 0);
}

// `breakDelay` counts from the event's first tick; `oneShot` breaks once in the object's life.
TEST(FixableObject, BreaksAfterItsDelayAndAgainUnlessOneShot) {
    for (bool oneShot : {true, false}) {
        FixLevel g;
        FixableObject& m = g.fixable(T({{"fixDuration", 100}, {"breakDelay", 5000}, {"oneShot", oneShot}}));
        g.initialize();
        const double broke = g.runUntil([&] { return m.isBroken; });
        EXPECT_EQ(broke, 5020) << "the tick after its time is full";
        g.click(m);
        g.runUntil([&] { return !m.isBroken; });
        EXPECT_EQ(m.permanentlyFixed, oneShot);
        const double again = g.runUntil([&] { return m.isBroken; }, 8000);
        if (oneShot) {
            EXPECT_EQ(again, -1) << "fixed for good";
        } else {
            EXPECT_EQ(again, 5020);
        }
    }
}

// A swap pair A -> B: B's break timer stands still until A is fixed; then A hides and B comes
// into view (unless B says not to), and B breaks its `breakDelay` later. With `breakDelay` 0 B
// breaks on the first tick, waiting or not.
TEST(FixableObject, ASwapPair) {
    struct Case {
        double breakDelay;
        bool showOnSwap;
    };
    for (const Case& c : {Case{4000, true}, Case{4000, false}, Case{0, true}}) {
        FixLevel g;
        FixableObject& a = g.fixable(T({{"name", "a"}, {"fixDuration", 100}, {"swapObj", "b"}, {"visible", false}}));
        FixableObject& b = g.fixable(T({{"name", "b"}, {"fixDuration", 100}, {"breakDelay", c.breakDelay}, {"showOnLevelStart", false},
                                        {"showOnSwap", c.showOnSwap}, {"visible", false}}));
        g.initialize();
        EXPECT_TRUE(b.waitOnSwap);
        EXPECT_TRUE(a.visible());
        EXPECT_FALSE(b.visible());
        g.run(20);
        EXPECT_EQ(b.isBroken, c.breakDelay == 0) << "the test comes before the count";
        g.run(6000);
        EXPECT_EQ(b.breakTime, 0) << "it stands still while it waits";
        g.click(a);
        g.runUntil([&] { return !a.isBroken; });
        EXPECT_FALSE(a.visible());
        EXPECT_FALSE(b.waitOnSwap);
        EXPECT_EQ(b.visible(), c.showOnSwap);
        if (c.breakDelay == 0) continue;
        EXPECT_NEAR(g.runUntil([&] { return b.isBroken; }), 4000, 40);
    }
}

// Three fraction animations start as the repair share reaches a third, two thirds and the whole,
// each once; the event's progress follows the share.
TEST(FixableObject, FractionAnimationsPlayAsTheRepairGoesOn) {
    FixLevel g;
    std::vector<std::pair<double, std::string>> started;
    core::Object* tasks = g.rt.global(Str("taskSystem")).asObject();
    tasks->set(Str("createAnimation"), core::makeFunction(Str("createAnimation"), [&](const Values& a) -> Values {
                   started.emplace_back(g.clock, core::arg(a, 1).asString());
                   return {};
               }));
    auto& m = dynamic_cast<FixableObjectAnimated&>(g.fixable(T({{"class", "FixableObjectAnimated"},
                                                                  {"fixDuration", 3000},
                                                                  {"breakAnimation", "crack"},
                                                                  {"fixedAnimation", "shine"},
                                                                  {"fractionAnimations", testing::L({"one", "two", "three"})}})));
    g.initialize();
    g.run(20);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].second, "crack");
    g.click(m);
    const double repairFrom = g.clock;
    g.runUntil([&] { return !m.isBroken; });
    ASSERT_EQ(started.size(), 5u);
    const char* expected[] = {"one", "two", "three", "shine"};
    const double at[] = {1000, 2000, 3000, 3000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(started[i + 1].second, expected[i]);
        EXPECT_NEAR(started[i + 1].first - repairFrom, at[i], 60) << expected[i];
    }
    EXPECT_EQ(g.event.progress, 1);
    EXPECT_EQ(m.fractionCount, 4);

    // Broken again, the counters do not go back: no fraction animation plays a second time.
    m.breakDelay = 0;
    g.run(40);
    g.click(m);
    g.runUntil([&] { return !m.isBroken; });
    EXPECT_EQ(started.size(), 7u) << "only the break and fix animations";
}

// The frame follows the repair share over the sprite's frames; with a swap object the share is
// spread over one frame more, and the last frame is the most it shows.
TEST(FixableObject, TheFrameFollowsTheRepair) {
    struct Case {
        int frames;
        bool swap;
        double fraction;
        int frame;
    };
    const Case cases[] = {
        {5, false, 0, 0}, {5, false, 0.5, 2}, {5, false, 1, 4}, {5, true, 0.5, 2}, {5, true, 0.9, 4},
        {5, true, 1, 4},  {1, false, 1, 0},   {1, true, 1, 0},  {0, false, 1, 0},  {0, true, 1, 0},
    };
    for (const Case& c : cases) {
        FixLevel g;
        TablePtr setup = T({{"fixDuration", 1000}});
        if (c.swap) setup->set("swapObj", "other");
        FixableObject& m = g.fixable(setup);
        m.setFrameCount(c.frames);
        m.fraction = c.fraction;
        m.updateAppearance();
        EXPECT_EQ(m.frame(), c.frame) << c.frames << " frames, swap " << c.swap << ", share " << c.fraction;
    }
}

// While broken the object shows its bar and sign; a repair shows the bar, a fix hides it, the
// end of the event takes both away. A repair that the event's end stops passes nothing.
TEST(FixableObject, BarSignAndTheEventsEnd) {
    FixLevel g;
    FixableObject& m = g.fixable(T({{"fixDuration", 2000},
                                    {"showProgressBar", true},
                                    {"progressBarPosition", testing::point(200, 300)},
                                    {"addExclamationMarks", true},
                                    {"particleEffect", "sparkle"}}));
    std::vector<Values> overheads;
    g.record(m, "createOverhead", overheads);
    g.initialize();
    g.run(20);
    ASSERT_TRUE(m.bar());
    EXPECT_EQ(m.bar()->parent(), &g.level->gameLayer());
    EXPECT_EQ(m.bar()->position(), (host::Point{200, 300}));
    EXPECT_EQ(m.bar()->get(Str("floor")).asNumber(), 999);
    EXPECT_FALSE(m.bar()->visible());
    EXPECT_EQ(overheads.size(), 1u);
    g.click(m);
    g.run(1020);
    EXPECT_TRUE(m.bar()->visible());
    EXPECT_NEAR(m.bar()->progress(), 0.5, 0.02);
    g.runUntil([&] { return !m.isBroken; });
    EXPECT_FALSE(m.bar()->visible());
    EXPECT_EQ(g.logged("particle", "sparkle"), 1u);

    // Broken again, then the event ends mid-repair: the work stops without a step.
    g.run(40);
    g.click(m);
    g.run(500);
    g.event.end(false);
    g.run(40);
    EXPECT_EQ(g.event.eventStepsPassed, 1);
    EXPECT_TRUE(m.isBroken);
    m.onEventEnded();
    EXPECT_FALSE(m.bar()->visible());
}

}  // namespace
}  // namespace atelier::game
