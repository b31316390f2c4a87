/*
 * Runs engine tasks (walks, animations, slides, calls, per-frame functions and orders) and checks
 * when they end and what they leave behind. Tests describe a task as a table, add it, and step
 * time with tick or runUntil. A task added at time 0 starts on the first 10 ms frame, so a timed
 * one ends at 10 plus its length. Results are read from the fixture's log of starts and finishes
 * and from the actors.
 */
#include <algorithm>

#include "host/nodes/GameNode.hpp"
#include "host/tasks/ActorView.hpp"
#include "taskFixture.hpp"

namespace atelier::host::testing {
namespace {

using ::testing::ElementsAre;

class EngineTaskClassesTest : public TaskFixture {
protected:
    // The time the labelled task finished, from the log; -1 when it did not.
    double finishedAt(const std::string& label) const {
        // The closing @ makes the whole label match, so "walk" does not find "finish walker@".
        // What follows it is the time: "finish s@10" gives 10.
        const std::string prefix = "finish " + label + "@";
        for (const auto& e : log) {
            if (e.rfind(prefix, 0) == 0) return std::stod(e.substr(prefix.size()));
        }
        return -1;
    }
};

TEST_F(EngineTaskClassesTest, WalkSpeedsAndArrival) {
    struct Case {
        std::vector<std::pair<core::Value, core::Value>> extra;
        double overridden;
        double arrival;  // started at 10, 100 units to go
    };
    // Each walk takes 100 units over its speed: at 200 a second that is 500 ms, so 510. The task's
    // own speed goes before the override, and the override before walkSpeed.
    const std::vector<Case> cases = {
        {{}, 0, 510},                                // the actor's walkSpeed, 200 a second
        {{}, 500, 210},                              // the actor's override
        {{{"newAnimationWalkSpeed", 1000}}, 500, 110},  // this walk's own speed
    };
    for (const auto& c : cases) {
        // Label and actor name are reused, and finishedAt takes the first match, so without this
        // the second case would read the first one's 510 again.
        log.clear();
        now = 0;
        TestActor& ann = makeActor("ann");
        ann.walkSpeed = 200;
        if (c.overridden > 0) ann.overriddenWalkSpeed = core::Value(c.overridden);
        core::TablePtr d = T({{"class", "WalkToTask"}, {"actor", "ann"}, {"label", "walk"}, {"target", T({{"x", 100}, {"y", 0}})}});
        for (const auto& [k, v] : c.extra) d->set(k, v);
        ts.addTask(d);
        runUntil(600);
        EXPECT_DOUBLE_EQ(finishedAt("walk"), c.arrival);
        EXPECT_DOUBLE_EQ(ann.x, 100);
        destroyActor(ann);
    }
}

TEST_F(EngineTaskClassesTest, WalkAnimationFacingAndTheEnd) {
    TestActor& ann = makeActor("ann", 100, 100);
    // The target is given by position here, x then y. Going from y 100 to 0 is walking up.
    ts.addTask(T({{"class", "WalkToTask"}, {"actor", "ann"}, {"target", core::Table::list({100, 0})},
                  {"animation", "walk_box"}, {"playDefaultOnFinish", true}, {"directionOnFinish", "right"}}));
    tick(10);
    EXPECT_EQ(ann.direction, core::Value("up"));
    runUntil(1000);
    EXPECT_THAT(ann.calls, ElementsAre("play walk_box x-1 @0", "default"));
    EXPECT_EQ(ann.direction, core::Value("right"));
    EXPECT_DOUBLE_EQ(ann.y, 0);
}

TEST_F(EngineTaskClassesTest, ASkippedWalkLandsOnItsTarget) {
    TestActor& ann = makeActor("ann");
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    a->add(T({{"class", "WalkToTask"}, {"actor", "ann"}, {"target", T({{"x", 900}, {"y", 0}})}, {"playDefaultOnFinish", true}}));
    tick(10, 3);
    // Nothing ticks between the skip and the checks, so skipAnimation itself has to place the
    // actor and run the walk's ending.
    ts.skipAnimation(a);
    EXPECT_DOUBLE_EQ(ann.x, 900);
    EXPECT_EQ(ann.calls.back(), "default");
}

// A walk begun for an actor already walking takes it over: the earlier walk ends where the
// actor stands, without its arrival, and the later one gets there.
TEST_F(EngineTaskClassesTest, ALaterWalkTakesTheActorOver) {
    TestActor& ann = makeActor("ann");
    TasksAnimation* first = ts.newAnimation(T({{"id", "away"}}), nullptr);
    first->add(T({{"class", "WalkToTask"}, {"actor", "ann"}, {"label", "away"}, {"target", T({{"x", 1000}, {"y", 0}})}, {"playDefaultOnFinish", true}}));
    tick(10, 20);
    TasksAnimation* second = ts.newAnimation(T({{"id", "back"}}), nullptr);
    second->add(T({{"class", "WalkToTask"}, {"actor", "ann"}, {"label", "back"}, {"target", T({{"x", -100}, {"y", 0}})}, {"playDefaultOnFinish", true}}));
    tick(10, 2);
    // A -1 here would mean the first walk is still running; it is logged as finished although ann
    // is short of 1000.
    EXPECT_GT(finishedAt("away"), 0) << "the first walk has let go";
    EXPECT_LT(ann.x, 1000);
    runUntil(5000);
    EXPECT_GT(finishedAt("back"), finishedAt("away"));
    EXPECT_DOUBLE_EQ(ann.x, -100);
    EXPECT_EQ(std::count(ann.calls.begin(), ann.calls.end(), "default"), 1) << "only the walk that got there ends on the default";

    // Walks of one sequence side by side walk on together.
    log.clear();
    makeActor("bob");
    TasksAnimation* both = ts.newAnimation(T({{"id", "both"}}), nullptr);
    both->add(T({{"class", "WalkToTask"}, {"actor", "bob"}, {"label", "near"}, {"target", T({{"x", 100}, {"y", 0}})}}));
    both->also(T({{"class", "WalkToTask"}, {"actor", "bob"}, {"label", "far"}, {"target", T({{"x", 100}, {"y", 300}})}}));
    // The two walks pull bob to different points; had the second taken him over as above, "near"
    // would have a finish in the log by now.
    tick(10, 2);
    EXPECT_LT(finishedAt("near"), 0);
    EXPECT_LT(finishedAt("far"), 0);
}

// A node's x and y are read and written as by name: an own field in front of them, come and
// gone during the walk, and a setter the class is given during the walk each take their turn.
TEST_F(EngineTaskClassesTest, AWalkingNodeIsPlacedAsByName) {
    std::unique_ptr<core::Object> built = rt.registry().build("Sprite", T({}));
    auto& node = dynamic_cast<GameNode&>(*built);
    ts.registerActor(core::Value("node"), core::Value(&node));
    ts.addTask(T({{"class", "WalkToTask"}, {"actor", "node"}, {"target", T({{"x", 1000}, {"y", 0}})}}));
    const double step = ActorView::kDefaultWalkSpeed * 10 / 1000;  // a 10 ms frame
    tick(10, 6);  // the first frame starts the walk
    EXPECT_DOUBLE_EQ(node.x(), 5 * step);

    // The own field hides the node's x: the walk reads 500 and writes 500 + step there, while x()
    // stays at five steps. Setting the field to nil uncovers it, and the walk goes on to six.
    node.rawset("x", 500.0);
    tick(10);
    EXPECT_DOUBLE_EQ(node.rawget("x").asNumber(), 500 + step);
    EXPECT_DOUBLE_EQ(node.x(), 5 * step);
    node.rawset("x", core::Value());
    tick(10);
    EXPECT_DOUBLE_EQ(node.x(), 6 * step);

    std::vector<double> set;
    // The setter takes the place of the plain write, so it has to pass the value on to setX or the
    // node would stay at six steps.
    node.classInfo()->setSetter("x", [&set](core::Object& o, const core::Value& v) {
        set.push_back(v.asNumber());
        static_cast<GameNode&>(o).setX(v.asNumber());
    });
    tick(10);
    EXPECT_THAT(set, ElementsAre(7 * step));
    EXPECT_DOUBLE_EQ(node.x(), 7 * step);
}

TEST_F(EngineTaskClassesTest, PlayAnimationLengths) {
    struct Case {
        std::vector<std::pair<core::Value, core::Value>> settings;
        std::string played;
        double end;  // started at 10
    };
    // One run of idle takes 400 ms, so three end at 1210. With a frameTime the length is frames
    // times frameTime times cycles: 4 * 50 * 2 = 400, ending at 410. An endless loop holds the
    // task only for a given duration: 10 + 750 = 760.
    const std::vector<Case> cases = {
        {{}, "play idle x1 @0", 410},                                         // one run at the animation's own rate
        {{{"cycles", 3}}, "play idle x3 @0", 1210},                           // three runs
        {{{"cycles", 2}, {"frameTime", 50}}, "play idle x2 @50", 410},       // four frames of 50 ms, twice
        {{{"cycles", -1}}, "play idle x-1 @0", 10},                          // loops; the task ends at once
        {{{"cycles", -1}, {"duration", 750}}, "play idle x-1 @0", 760},      // a duration rules
    };
    for (const auto& c : cases) {
        log.clear();
        now = 0;
        TestActor& ann = makeActor("ann");
        core::TablePtr d = T({{"class", "PlayAnimationTask"}, {"actor", "ann"}, {"label", "anim"}, {"animation", "idle"}});
        for (const auto& [k, v] : c.settings) d->set(k, v);
        ts.addTask(d);
        runUntil(1500);
        EXPECT_THAT(ann.calls, ElementsAre(c.played));
        EXPECT_DOUBLE_EQ(finishedAt("anim"), c.end) << c.played;
        destroyActor(ann);
    }
}

TEST_F(EngineTaskClassesTest, PlayAnimationMirrorsOnlyWhenAsked) {
    TestActor& ann = makeActor("ann");
    // Set beforehand to show that the task clears the flag when its setup does not ask for it,
    // rather than leaving it alone.
    ann.flipHorizontal = true;
    ts.addTask(T({{"class", "PlayAnimationTask"}, {"actor", "ann"}, {"animation", "wave"}}));
    tick(10);
    EXPECT_FALSE(ann.flipHorizontal);
    ts.addTask(T({{"class", "PlayAnimationTask"}, {"actor", "ann"}, {"animation", "wave"}, {"flipHorizontal", true}}));
    runUntil(500);
    EXPECT_TRUE(ann.flipHorizontal);
}

TEST_F(EngineTaskClassesTest, SlideToAStorySlot) {
    TestActor& ann = makeActor("ann");
    ts.storySlots()->set("2", T({{"x", 500}, {"y", 300}}));
    // startOffset is counted from the slot, so x runs from 500 - 100 = 400 to 500. One tick starts
    // the slide and five move it, 50 of 100 ms, which gives x 450 and alpha 0.5.
    ts.addTask(T({{"class", "SlideTask"}, {"actor", "ann"}, {"label", "slide"}, {"slotId", "2"}, {"slideDurationMs", 100},
                  {"startOffset", T({{"x", -100}, {"y", 0}})}, {"alphaFade", "fadeOut"}}));
    tick(10, 6);
    EXPECT_DOUBLE_EQ(ann.x, 450);
    EXPECT_DOUBLE_EQ(ann.alpha, 0.5);
    runUntil(200);
    EXPECT_DOUBLE_EQ(finishedAt("slide"), 110);
    EXPECT_DOUBLE_EQ(ann.x, 500);
    EXPECT_DOUBLE_EQ(ann.y, 300);
    EXPECT_DOUBLE_EQ(ann.alpha, 0);
    // no time: there at once
    ts.storySlots()->set(1, T({{"x", 10}, {"y", 20}}));
    // The slot was stored under the number 1 and is asked for as the text "1"; both reach the same
    // slot.
    ts.addTask(T({{"class", "SlideTask"}, {"actor", "ann"}, {"slotId", "1"}}));
    tick(10);
    EXPECT_DOUBLE_EQ(ann.x, 10);
}

TEST_F(EngineTaskClassesTest, TasksThatNeedWhatIsMissingEndWithAnAssertion) {
    // With strict assertions off, a failed one is kept in rt.assertions() and the tick goes on to
    // the next task.
    rt.setStrictAssertions(false);
    makeActor("ann");
    ts.addTask(T({{"class", "SlideTask"}, {"actor", "ann"}, {"slotId", "9"}, {"label", "s"}}));
    ts.addTask(T({{"class", "WalkToTask"}, {"actor", "nobody"}, {"target", T({{"x", 1}, {"y", 1}})}, {"label", "w"}}));
    ts.addTask(T({{"class", "CallTask"}, {"func", 42}, {"label", "c"}}));
    tick(10);
    EXPECT_THAT(rt.assertions(), ElementsAre("unknown story slot: 9", "WalkToTask without an actor: nobody", "Uncallable in CallTask: 42"));
    EXPECT_THAT(log, ElementsAre("start s@10", "finish s@10", "start w@10", "finish w@10", "start c@10", "finish c@10"));
}

TEST_F(EngineTaskClassesTest, CallTaskCallsItsFunction) {
    TestActor& ann = makeActor("ann");
    std::vector<std::string> calls;
    auto recorder = [&](const char* tag) {
        return fn([&calls, tag](const core::Values& a) -> core::Values {
            std::string line = tag;
            for (const auto& v : a) line += " " + (v.asObject() ? v.asObject()->className().str() : v.describe());
            calls.push_back(line);
            return {};
        });
    };
    // A plain func is given the task. With object and call, the function gets the object and then
    // the params. A func that is a text names a method of the actor, which gets the actor and then
    // the task.
    ts.addTask(T({{"class", "CallTask"}, {"func", recorder("alone")}}));
    ts.addTask(T({{"class", "CallTask"}, {"object", &ann}, {"call", recorder("object")}, {"params", core::Table::list({1, "two"})}}));
    ann.rawset("wave", recorder("method"));
    ts.addTask(T({{"class", "CallTask"}, {"actor", "ann"}, {"func", "wave"}}));
    tick(10);
    EXPECT_THAT(calls, ElementsAre("alone CallTask", "object TestActor 1 two", "method TestActor CallTask"));
}

TEST_F(EngineTaskClassesTest, UpdateFuncAndOrderTasksRunUntilTold) {
    int updates = 0;
    // The first frame starts the task and the calls come at 20, 30, 40 and 50; the fourth returns
    // true, which ends it. Argument 1 is the frame's length in ms.
    ts.addTask(T({{"class", "UpdateFuncTask"}, {"label", "u"}, {"func", fn([&](const core::Values& a) -> core::Values {
                      EXPECT_EQ(core::arg(a, 1), core::Value(10));
                      return {++updates == 4};
                  })}}));
    TestActor& guest = makeActor("guest");
    Task* order = ts.addTask(T({{"class", "OrderTask"}, {"actor", &guest}, {"label", "order"}}));
    runUntil(100);
    EXPECT_DOUBLE_EQ(finishedAt("u"), 50);
    EXPECT_DOUBLE_EQ(finishedAt("order"), -1);
    // The order has no end of its own; after deliver it finishes on the next frame, at 110.
    order->call("deliver");
    tick(10);
    EXPECT_DOUBLE_EQ(finishedAt("order"), 110);
}

}  // namespace
}  // namespace atelier::host::testing
