/*
 * Drives the animation calls that scripts use on nodes and under Brim, and checks their effect by
 * moving the clock with tick. The first tests cover animate and how its arguments become steps,
 * the next ones the repeating doEvery and the tree walk traverse. The last one builds animations
 * and modifier setups through the Brim functions and joins a setup to a running animation.
 * Functions handed in record their calls in locals of the test, so those must live as long as the
 * ticks go on.
 */
#include <gtest/gtest.h>

#include "gameTestSupport.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/anim/ModifierRoot.hpp"

namespace atelier::game {
namespace {

using core::Value;
using core::Values;
using testing::L;
using testing::raisedBy;
using testing::T;

class AnimationProtocolTest : public ::testing::Test, public testing::Game {
protected:
    // Base classes are constructed before members, so the game is ready when this node is added.
    // Each test gets a new fixture and with it an unmoved node.
    host::GameNode& node = add(T({{"class", "Sprite"}, {"name", "n"}}));
    Values animate(const Values& args) { return node.call("animate", args); }
};

TEST_F(AnimationProtocolTest, StepsRunInSequenceAndListsSideBySide) {
    const auto moveX = T({{"duration", 100}, {"x", 100}});
    const auto moveY = T({{"duration", 100}, {"y", 100}});
    // One table holding the two steps is the same as passing them separately.
    animate({L({moveX, moveY})});
    tick(100);
    // After the first 100 ms x has arrived and y has not begun, which shows a sequence and not an
    // overlap.
    EXPECT_EQ(node.position(), (host::Point{100, 0}));
    tick(100);
    EXPECT_EQ(node.position(), (host::Point{100, 100}));

    // A step given as a list of two tables runs both at once; a name may come first.
    const Value handle = animate({"both", L({T({{"duration", 100}, {"x", 0}}), T({{"duration", 100}, {"y", 0}})})}).at(0);
    // The first result of animate is a handle to the animation, and the leading text became its
    // name.
    EXPECT_EQ(handle.asObject()->get("name"), Value("both"));
    tick(100);
    EXPECT_EQ(node.position(), (host::Point{0, 0}));
}

TEST_F(AnimationProtocolTest, EveryStepMustBeATable) {
    // The bad entries are a number after a good step, a second text after the name, and a 7 inside
    // a list. One of them refuses the whole call, even when the first step is good.
    for (const Values& args : {Values{T({{"x", 1}}), 5}, Values{"name", "second text"},
                               Values{L({T({}), 7})}}) {
        EXPECT_EQ(raisedBy([&] { animate(args); }), "Must specify each animation as a table");
    }
    // Nothing is queued by a refused call.
    EXPECT_EQ(rt.service<host::AnimationEngine>().runningCount(), 0u);
}

TEST_F(AnimationProtocolTest, DoEveryFollowsTheAnswers) {
    std::vector<double> at;
    std::vector<Value> answers = {500, Value(), false};
    auto fn = Value(core::makeFunction("tick", [&](const Values&) -> Values {
        at.push_back(frame.now());
        Value a = answers.at(at.size() - 1);
        // A nil answer is returned as no value at all, which leaves the interval as it was.
        return a.isNil() ? Values{} : Values{a};
    }));
    node.call("doEvery", {1000, fn});
    // The ticks reach 4000 ms, well past the last expected call at 2000. A fourth call would have
    // no entry in answers, and at would throw.
    tick(100, 40);
    // 1000, then 500 as answered, then the same 500 again; false ends it.
    EXPECT_EQ(at, (std::vector<double>{1000, 1500, 2000}));

    EXPECT_EQ(raisedBy([&] { node.call("doEvery", {-5, fn}); }), "doEvery time can't be negative (-5)");
    auto failing = Value(core::makeFunction("bad", [](const Values&) -> Values { throw core::Error("inner trouble"); }));
    node.call("doEvery", {10, failing});
    // An error thrown by the function comes out of the tick that ran it.
    EXPECT_EQ(raisedBy([&] { tick(16); }), "inner trouble");
    tick(100);  // the failed repetition does not come back
}

TEST_F(AnimationProtocolTest, DoEveryWithoutPauseRunsOnceAFrame) {
    int calls = 0;
    auto fn = Value(core::makeFunction("often", [&](const Values&) -> Values {
        ++calls;
        return calls == 5 ? Values{false} : Values{};
    }));
    node.call("doEvery", {0, fn});
    tick(16, 3);
    EXPECT_EQ(calls, 3);
    // Five more frames bring only two more calls, because the fifth call answers false and ends
    // the repetition.
    tick(16, 5);
    EXPECT_EQ(calls, 5);
}

TEST_F(AnimationProtocolTest, TraverseWalksDepthFirstAndStopsAtTheFirstAnswer) {
    host::GameNode& root = add(T({{"class", "GameNode"},
                                  {"name", "root"},
                                  {"children", L({T({{"class", "GameNode"},
                                                     {"name", "a"},
                                                     {"children", L({T({{"class", "GameNode"}, {"name", "a1"}})})}}),
                                                  T({{"class", "GameNode"}, {"name", "b"}})})}}));
    std::vector<std::string> seen;
    auto visit = [&](Value answerAt) {
        seen.clear();
        // answerAt is copied because the function runs after visit has returned; seen and root
        // outlive it and can be held by reference.
        return Value(core::makeFunction("visit", [&seen, answerAt, &root](const Values& a) -> Values {
            EXPECT_EQ(a.at(0).asObject(), &root);
            const std::string name = a.at(1).as<host::GameNode>()->name().str();
            seen.push_back(name);
            // false does not count as an answer and the walk goes on; a text stops it and becomes
            // the result of traverse.
            return name == answerAt.asString() ? Values{"found " + name} : Values{false};
        }));
    };
    EXPECT_EQ(root.call("traverse", {visit(Value("a1"))}).at(0), Value("found a1"));
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1"}));
    EXPECT_TRUE(root.call("traverse", {visit(Value("none"))}).at(0).isNil());
    // No node is called "none", so the walk visits all four and ends with nil.
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "b"}));
}

TEST_F(AnimationProtocolTest, BrimAnimCalls) {
    host::GameNode& scene = add(T({{"class", "GameNode"}, {"name", "scene"}}));
    // The Brim calls below fall back on this global when they are given no node.
    rt.setGlobal("scene", Value(&scene));
    // A text alone names the animation, on the current scene, without a client.
    auto* named = call("Brim.anim.run", {"intro"}).at(0).as<host::Modifier>();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->name().str(), "intro");
    EXPECT_EQ(named->node(), &scene);
    EXPECT_TRUE(named->client().isNil());
    const auto client = T({{"id", 1}});
    auto* full = call("Brim.anim.run", {client, "x", &node}).at(0).as<host::Modifier>();
    EXPECT_EQ(full->client(), Value(client));
    EXPECT_EQ(full->node(), &node);
    EXPECT_EQ(call("Brim.anim.animation", {}).at(0).as<host::Modifier>()->node(), &scene);

    // A fade built from a setup joins a node's animation and acts on its node.
    const auto fadeDesc = T({{"alpha", 0}, {"duration", 100}});
    const Value fade = call("Brim.anim.alpha", {fadeDesc}).at(0);
    EXPECT_EQ(fade.asTable()->get("class"), Value("ModifierAlpha"));
    EXPECT_TRUE(fadeDesc->get("class").isNil());  // the copy, not the original
    Value handle = animate({T({{"duration", 200}, {"x", 50}})}).at(0);
    // add is read from the handle as a plain function, so the handle has to be passed to it as the
    // first argument.
    rt.call(handle.asObject()->get("add"), {handle, fade});
    tick(50);
    // 50 ms are half of the 100 ms fade from 1 to 0.
    EXPECT_EQ(node.alpha(), 0.5);
    EXPECT_EQ(call("Brim.anim.setup", {T({{"duration", 5}}), "ModifierDelay"}).at(0).asTable()->get("class"), Value("ModifierDelay"));

    // The path must lead to the very class object the registry holds, not to a copy.
    EXPECT_EQ(rt.path("Brim.ModifierRoot").asObject(), rt.registry().getClass("ModifierRoot"));
    EXPECT_EQ(rt.path("Brim.Modifier.kInitialized"), Value(1));
    EXPECT_EQ(rt.path("Brim.Modifier.kIsDone"), Value(2));
}

}  // namespace
}  // namespace atelier::game
