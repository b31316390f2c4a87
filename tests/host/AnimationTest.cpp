/*
 * Checks how node animations, chained handles and their engine behave over simulated frames. Steps
 * are queued on a node, as play does, tick moves the clock, and the checks read the node's
 * properties, the calls vector filled by recorder functions and the times in the host log. Sound
 * steps serve as time stamps: their log entry carries the moment the step was due, which can lie
 * inside a tick. Handles are chained with atEnd and grouped with add and also. Nodes and handles
 * can go during a tick, so a core::ObjectRef is held to ask whether one still lives.
 */
#include <gtest/gtest.h>

#include "hostTestSupport.hpp"
#include "host/Log.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/throwCopy.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::host {
namespace {

using core::TablePtr;
using core::Value;
using testing::T;

class AnimationTest : public ::testing::Test, public testing::World {
protected:
    // These references come from rt, which the World base has already built: bases are constructed
    // before members.
    AnimationEngine& anim = rt.service<AnimationEngine>();
    Log& log = rt.service<Log>();
    // What the recorder functions were called with, in call order; one vector serves a whole test,
    // so later checks either list the earlier calls too or look at back() alone.
    std::vector<std::string> calls;

    GameNode& node(const char* name = "n") { return add(T({{"class", "Sprite"}, {"name", name}})); }
    // The node operations behind `animate`: each step in order; a vector of steps is a group.
    ModifierRoot& play(GameNode& n, std::initializer_list<std::vector<TablePtr>> steps) {
        // The root stays open for the steps added below. The returned reference is good only while
        // the animation lives, so a test that asks about it after its end must take ref()
        // beforehand.
        ModifierRoot& root = n.beginAnimation("test");
        for (const auto& s : steps) {
            // A step alone in its vector goes straight into the sequence; two or more are wrapped
            // in a group, which must be closed again before the next step is added, or that step
            // would join the group.
            if (s.size() == 1) {
                n.addSequentialAnimation(1, s.front());
                continue;
            }
            n.beginSimultaneousAnimation();
            for (const auto& member : s) n.addSequentialAnimation(0, member);
            n.endSimultaneousAnimation();
        }
        return root;
    }
    Value call(const std::string& what) { return testing::recorder(calls, what); }
    TablePtr callTask(const std::string& what) { return T({{"class", "CallTask"}, {"func", call(what)}}); }
    // Log times in ms, oldest first; an empty result means the sound has not been played.
    std::vector<double> soundTimes(const std::string& name) {
        std::vector<double> out;
        for (const auto& e : log.ofKind("sound")) {
            if (e.name == name) out.push_back(e.time);
        }
        return out;
    }
};

TEST_F(AnimationTest, UnusedTimePassesOnWhateverTheTickLength) {
    for (double tickMs : {1.0, 3.0, 7.0, 16.0, 100.0}) {
        // A fresh World for each tick length, so that the clock and the log start from zero; the
        // fixture's own World would carry the time of the earlier rounds.
        testing::World w;
        GameNode& n = w.add(T({{"class", "Sprite"}}));
        ModifierRoot& root = n.beginAnimation("");
        // Ten steps of 1 ms end at 10 ms. With ticks of 7 the end falls inside the second tick,
        // and with a tick of 100 all ten steps and the sound must run in a single frame, each
        // taking up the time the one before left over.
        for (int i = 1; i <= 10; ++i) root.addStep(T({{"duration", 1}, {"x", i}}));
        root.addStep(T({{"sound", "done"}}));
        while (w.frame.now() < 120) w.frame.tick(tickMs);
        const auto sounds = w.rt.service<Log>().ofKind("sound");
        ASSERT_EQ(sounds.size(), 1u) << tickMs;
        EXPECT_EQ(sounds[0].time, 10) << tickMs;
        EXPECT_EQ(n.x(), 10) << tickMs;
    }
}

TEST_F(AnimationTest, PopInOvershootsAndLandsExactly) {
    GameNode& n = node();
    play(n, {{T({{"scale", 0}})}, {T({{"duration", 300}, {"scale", 1}, {"ease", "easeInOvershoot"}})}, {T({{"sound", "landed"}})}});
    double highest = 0;
    // 18 ticks of 16 ms reach 288 of the 300 ms, so the scale has been past 1 but has not landed.
    // The next tick ends at 304, yet the sound must be logged at 300, and the scale must be
    // exactly 1, with no rounding left from the easing.
    for (int i = 0; i < 18; ++i) {
        tick(16);
        highest = std::max(highest, n.scaleX());
    }
    EXPECT_GT(highest, 1.0);
    EXPECT_NE(n.scaleX(), 1.0);
    EXPECT_TRUE(soundTimes("landed").empty());
    tick(16);
    EXPECT_EQ(n.scaleX(), 1.0);
    EXPECT_EQ(n.scaleY(), 1.0);
    EXPECT_EQ(soundTimes("landed"), std::vector<double>{300});
}

TEST_F(AnimationTest, GroupMembersRunTogetherAndTheGroupEndsWithTheLongest) {
    GameNode& n = node();
    play(n, {{T({{"duration", 100}, {"x", 100}}), T({{"duration", 300}, {"alpha", 0}}), T({{"delay", 50}, {"sound", "inside"}})},
             {T({{"sound", "after"}})}});
    tick(100);
    EXPECT_EQ(n.x(), 100);
    // 100 of 300 ms have gone, so alpha has fallen by a third from 1.
    EXPECT_NEAR(n.alpha(), 2.0 / 3.0, 1e-12);
    // Two ticks of 150 bring the clock to 400. The group ends at 300 with its longest member, not
    // at 100 with the first, and the step after it is stamped with that time.
    tick(150, 2);
    EXPECT_EQ(n.alpha(), 0);
    EXPECT_EQ(soundTimes("inside"), std::vector<double>{50});
    EXPECT_EQ(soundTimes("after"), std::vector<double>{300});
}

TEST_F(AnimationTest, DelayWaitsBeforeTheChangeStarts) {
    GameNode& n = node();
    n.setX(0);
    play(n, {{T({{"delay", 100}, {"duration", 100}, {"x", 100}, {"call", call("reached")}})}});
    tick(99);
    EXPECT_EQ(n.x(), 0);
    EXPECT_TRUE(calls.empty());
    // At 150 ms the delay is over and the move is half done: x is 50. The call has already been
    // made by then, so it belongs to the start of the change and not to its end.
    tick(51);
    EXPECT_EQ(calls, std::vector<std::string>{"reached"});
    EXPECT_EQ(n.x(), 50);
}

TEST_F(AnimationTest, StepKeysActOnTheNode) {
    auto& label = dynamic_cast<Label&>(add(T({{"class", "Label"}, {"text", "old"}})));
    GameNode& other = node("other");
    play(label, {{T({{"visible", false}, {"enabled", false}, {"text", "new"}, {"rotation", 90}, {"duration", 100},
                     {"color", testing::L({0.5, 1, 0, 0})}, {"scaleX", 2}, {"scaleY", 3}})},
                 {T({{"target", &other}, {"x", 7}, {"y", 8}})},
                 {T({{"particle", "particles/effects"}, {"emitter", "sparkle"}, {"ex", 4}, {"ey", 5}, {"loop", false}})}});
    // Halfway through the step, the switches and the text already have their new values, while
    // rotation has gone from 0 to 45.
    tick(50);
    EXPECT_FALSE(label.visible());
    EXPECT_FALSE(label.enabled());
    EXPECT_EQ(label.text(), "new");
    EXPECT_EQ(label.rotation(), 45);
    // The colour list starts with alpha: 0.5 is the goal, and halfway from 1 that gives 0.75.
    EXPECT_EQ(label.color().a, 0.75);
    tick(50);
    EXPECT_EQ(label.color().r, 1);
    EXPECT_EQ(label.color().g, 0);
    EXPECT_EQ(label.scaleX(), 2);
    EXPECT_EQ(label.scaleY(), 3);
    // The two steps after the fade take no time, so both run in the tick that ends it. The target
    // key sends x and y to the other node, and the label must stay where it was.
    EXPECT_EQ(other.position(), (Point{7, 8}));
    EXPECT_EQ(label.position(), (Point{0, 0}));
    auto* effect = dynamic_cast<ParticleEffect*>(label.children().at(0).get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->position(), (Point{4, 5}));
    EXPECT_TRUE(effect->playing());
    const auto particles = log.ofKind("particle");
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].name, "sparkle");
    EXPECT_EQ(particles[0].detail, "particles/effects");
    EXPECT_EQ(particles[0].time, 100);
    // Played once, the effect goes when it has run its course.
    const core::ObjectRef effectRef = effect->ref();
    // The raw pointer must not be used from here on, as the effect may be destroyed in this tick;
    // the reference can still be asked.
    tick(1000);
    EXPECT_FALSE(effectRef);
}

TEST_F(AnimationTest, BlinkFollowUpdateAndRemoval) {
    GameNode& blinker = node("blinker");
    play(blinker, {{T({{"blink", T({{"startAlpha", 1}, {"endAlpha", 0}, {"fadeIn", 100}, {"fadeOut", 100}, {"loops", 2}})}})},
                   {T({{"sound", "blinked"}})}});
    tick(50);
    EXPECT_EQ(blinker.alpha(), 0.5);
    tick(100);
    EXPECT_EQ(blinker.alpha(), 0.5);
    // Two loops of 100 ms out and 100 ms in make 400 ms. Alpha is back at 1 and the next step
    // starts at 400.
    tick(250);
    EXPECT_EQ(blinker.alpha(), 1);
    EXPECT_EQ(soundTimes("blinked"), std::vector<double>{400});

    GameNode& flyer = node("flyer");
    play(flyer, {{T({{"duration", 100}, {"follow", T({{"target", T({{"x", 200}, {"y", 0}})}, {"offset", -200}})}})}});
    tick(50);
    EXPECT_EQ(flyer.position(), (Point{100, -100}));  // halfway along the curve, lifted by half the offset
    tick(50);
    EXPECT_EQ(flyer.position(), (Point{200, 0}));

    int frames = 0;
    double seen = 0;
    GameNode& updater = node("updater");
    const core::ObjectRef updaterRef = updater.ref();
    play(updater, {{T({{"update", core::makeFunction("u", [&](const core::Values& a) -> core::Values {
                           seen += a.at(0).asNumber();
                           // The function gets the frame's time in ms and ends its step by
                           // returning true, here on the third frame, after 10 + 10 + 10 = 30.
                           return {++frames == 3};
                       })}})},
                   {T({{"duration", 100}, {"alpha", 0}, {"obsolete", true}})}});
    tick(10, 3);
    EXPECT_EQ(seen, 30);
    // The fade began where the update step ended, so 60 of its 100 ms leave alpha at 0.4. The
    // obsolete key waits for the end of its step; applied at the start, it would take the node
    // away before it had faded.
    tick(60);
    ASSERT_TRUE(updaterRef);  // still fading
    EXPECT_NEAR(updater.alpha(), 0.4, 1e-12);
    tick(40);
    EXPECT_FALSE(updaterRef);  // removed once the fade ended
}

TEST_F(AnimationTest, AtEndChainsHandlesAndCallTasks) {
    GameNode& a = node("a");
    GameNode& b = node("b");
    ModifierRoot& first = play(a, {{T({{"duration", 100}, {"x", 10}})}});
    ModifierRoot& second = play(b, {{T({{"duration", 50}, {"x", 10}, {"call", call("b starts")}})}});
    const core::ObjectRef firstRef = first.ref();
    // atEnd returns the modifier it was given, so each further call hangs on the one before. Were
    // it to return its own handle, "chain done" would already be heard when the first animation
    // ends at 100.
    Modifier& end = first.atEnd(second).atEnd(anim.modifierFor(Value(callTask("chain done"))));
    end.atEnd(anim.modifierFor(Value(T({{"class", "CallTask"}, {"object", &a}, {"func", "onTick"}, {"params", testing::L({0})}}))));
    tick(60);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(b.x(), 0);  // waits for the first
    // The clock is at 120 and the first animation ended at 100, which gives the second one 20 ms
    // of its 50 and x = 4.
    tick(60);
    EXPECT_EQ(calls, std::vector<std::string>{"b starts"});
    EXPECT_NEAR(b.x(), 4, 1e-12);  // 20 of its 50 ms, started where the first one ended
    tick(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"b starts", "chain done"}));

    // A finished handle is gone after its frame; references to it read as nil.
    EXPECT_FALSE(firstRef);
}

TEST_F(AnimationTest, ChainedTasksRunOnTheTaskRunner) {
    GameNode& a = node();
    // A wait goes to the task runner; what follows it waits for it to end.
    ModifierRoot& root = play(a, {{T({{"duration", 10}})}});
    root.atEnd(anim.modifierFor(Value(T({{"class", "Task"}, {"duration", 50}})))).atEnd(anim.modifierFor(Value(callTask("after wait"))));
    // 50 ms have gone, while the wait can end at 60 at the earliest: 10 for the animation and 50
    // for the task.
    tick(10, 5);
    EXPECT_TRUE(calls.empty());
    tick(10, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"after wait"});

    // A call task runs the class's `start`, which the game may take over; its function must be callable.
    core::ClassInfo& callTaskClass = rt.registry().require("CallTask");
    // Kept so that the class can be put back. The replacement only records its call, so with it
    // still in place the unknown function name further down would raise no assertion.
    const Value original = callTaskClass.rawFields()->get("start");
    callTaskClass.setRaw("start", testing::recorder(calls, "game start", Value(false)));
    play(a, {{T({{"duration", 1}})}}).atEnd(anim.modifierFor(Value(callTask("plain"))));
    tick(5);
    EXPECT_EQ(calls.back(), "game start");
    callTaskClass.setRaw("start", original);
    play(a, {{T({{"duration", 1}})}}).atEnd(anim.modifierFor(Value(T({{"class", "CallTask"}, {"func", "noSuchFunction"}}))));
    tick(5);
    ASSERT_EQ(rt.assertions().size(), 1u);
    EXPECT_EQ(rt.assertions()[0], "Uncallable in CallTask: noSuchFunction");

    // A starter set on the engine takes over.
    std::vector<std::string> started;
    int pollsLeft = 2;
    anim.setTaskStarter([&](const TablePtr& desc) -> std::function<bool()> {
        started.push_back(desc->get("class").asString());
        // Answers true twice and false from then on. The count is shared by both started tasks, so
        // it does not begin again for the CallTask.
        return [&] { return pollsLeft-- > 0; };
    });
    play(a, {{T({{"duration", 10}})}}).atEnd(anim.modifierFor(Value(T({{"class", "Task"}})))).atEnd(anim.modifierFor(Value(callTask("x"))));
    tick(10, 3);
    EXPECT_EQ(started, (std::vector<std::string>{"Task", "CallTask"}));
}

TEST_F(AnimationTest, GroupsOfHandlesAddAlsoAndContents) {
    GameNode& a = node("a");
    GameNode& b = node("b");
    ModifierRoot& group = anim.newRoot(&stage, "group");
    EXPECT_FALSE(group.hasChildren());
    ModifierRoot& pa = play(a, {{T({{"duration", 100}, {"x", 1}})}});
    ModifierRoot& pb = play(b, {{T({{"duration", 200}, {"x", 1}})}});
    group.add(pa);
    // pb is never added to the group directly, yet the group now waits for it: at 150 ms pa is
    // over but "group done" must not come before pb ends at 200.
    pa.also(pb);  // beside pa: a part of the same group
    group.atEnd(anim.modifierFor(Value(callTask("group done"))));
    EXPECT_TRUE(group.hasChildren());
    EXPECT_TRUE(group.hasContents());
    tick(150);
    EXPECT_TRUE(group.hasChildren());
    EXPECT_TRUE(calls.empty());
    tick(50);
    EXPECT_EQ(calls, std::vector<std::string>{"group done"});

    // An empty handle ends at the next frame and runs what follows it.
    anim.newRoot(nullptr, "").atEnd(anim.modifierFor(Value(callTask("empty done"))));
    tick(0);
    EXPECT_EQ(calls.back(), "empty done");

    // No animation can wait for itself.
    ModifierRoot& outer = anim.newRoot(&stage, "");
    ModifierRoot& inner = play(a, {{T({{"duration", 10}})}});
    // With inner inside outer, each of the three calls below would make an animation wait for its
    // own end. They must throw when the link is made, as such a wait could never finish.
    outer.add(inner);
    EXPECT_THROW(inner.atEnd(inner), core::Error);
    EXPECT_THROW(inner.add(outer), core::Error);
    EXPECT_THROW(inner.also(outer), core::Error);
}

TEST_F(AnimationTest, RemovedAndCancelledAnimationsStopWithoutTheirFollowers) {
    GameNode& a = node();
    ModifierRoot& h = play(a, {{T({{"duration", 100}, {"x", 100}})}, {T({{"call", call("never")}})}});
    h.atEnd(anim.modifierFor(Value(callTask("never either"))));
    const core::ObjectRef ref = h.ref();
    tick(50);
    // Removing the handle drops the steps still to come and the task chained with atEnd, and x
    // stays at the 50 it had reached.
    h.call("remove");
    tick(100);
    EXPECT_EQ(a.x(), 50);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ref);

    play(a, {{T({{"duration", 100}, {"x", 0}})}}).atEnd(anim.modifierFor(Value(callTask("cancelled"))));
    play(a, {{T({{"duration", 100}, {"alpha", 0}})}});
    tick(50);
    // Stops both animations on the node at once. x was on its way from 50 to 0 and stays at 25;
    // alpha stays at 0.5.
    a.cancelAnimations();
    tick(100);
    EXPECT_EQ(a.x(), 25);
    EXPECT_EQ(a.alpha(), 0.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(anim.runningCount(), 0u);
}

TEST_F(AnimationTest, AHandleOnARemovedNodeEndsQuietly) {
    GameNode& a = node();
    ModifierRoot& h = play(a, {{T({{"duration", 100}, {"x", 100}})}, {T({{"call", call("step after")}, {"sound", "never"}})}});
    h.atEnd(anim.modifierFor(Value(callTask("chain goes on"))));
    tick(50);
    // Unlike a removed handle, one whose node has gone still runs what was chained to it; only its
    // own remaining steps are skipped, along with their calls and sounds.
    a.removeFromParent();
    tick(16);
    tick(100);
    EXPECT_EQ(calls, std::vector<std::string>{"chain goes on"});
    EXPECT_TRUE(soundTimes("never").empty());

    // A step aimed at a node that has gone does nothing to the animated node.
    GameNode& b = node("b");
    GameNode& gone = node("gone");
    // A target that has gone must not be taken for a missing target key: the step would then act
    // on b and mark it obsolete.
    const TablePtr step = T({{"target", &gone}, {"obsolete", true}});
    gone.removeFromParent();
    tick(0);
    play(b, {{step}});
    tick(16);
    EXPECT_FALSE(b.obsolete());
}

TEST_F(AnimationTest, ThrownCopyFliesForAFixedTimeAndChains) {
    world.defineImage("product", ImageInfo{40, 40, 1});
    auto& button = dynamic_cast<Sprite&>(add(T({{"class", "SpriteExt"}, {"name", "shelf"}, {"image", "product"}})));
    GameNode& top = add(T({{"class", "GameNode"}, {"name", "topLayer"}}));
    auto flight = button.call("throwCopy", {100, 100, 900, 500, &top});
    auto* handle = flight.at(0).as<Modifier>();
    ASSERT_NE(handle, nullptr);
    // The method is fetched as a plain function, so the handle has to be passed as its first
    // argument.
    rt.call(handle->get("atEnd"), {handle, callTask("landed")});
    ASSERT_EQ(top.children().size(), 1u);
    GameNode& copy = *top.children()[0];
    const core::ObjectRef copyRef = copy.ref();
    EXPECT_EQ(copy.get("image"), Value("product"));
    EXPECT_EQ(copy.position(), (Point{100, 100}));
    tick(250);
    EXPECT_TRUE(calls.empty());
    // The midpoint between (100, 100) and (900, 500). The copy moves in the layer it was given,
    // not under the button.
    EXPECT_EQ(copy.position(), (Point{500, 300}));
    tick(kThrowFlightMs - 250);
    EXPECT_EQ(calls, std::vector<std::string>{"landed"});
    EXPECT_FALSE(copyRef);
}

TEST_F(AnimationTest, PausedNodesHoldTheirAnimations) {
    GameNode& layer = add(T({{"class", "GameNode"}, {"name", "gameLayer"}}));
    GameNode& inLevel = layer.newChild(T({{"class", "Sprite"}}));
    GameNode& hud = node("hud");
    play(inLevel, {{T({{"duration", 100}, {"x", 100}})}});
    play(hud, {{T({{"duration", 100}, {"x", 100}})}});
    bool paused = true;
    // The filter reads the flag through a reference, so changing the flag is enough to resume.
    // Held time is not made up for: after the second tick the node in the level is at 50, not at
    // 100.
    anim.setPauseFilter([&](const GameNode& n) { return paused && layer.isAncestorOf(n); });
    tick(50);
    EXPECT_EQ(inLevel.x(), 0);
    EXPECT_EQ(hud.x(), 50);
    paused = false;
    tick(50);
    EXPECT_EQ(inLevel.x(), 50);
}

}  // namespace
}  // namespace atelier::host
