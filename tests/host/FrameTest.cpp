#include <gtest/gtest.h>

#include "hostTestSupport.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/Input.hpp"

namespace atelier::host {
namespace {

using core::Value;
using testing::T;

class FrameTest : public ::testing::Test, public testing::World {};

TEST_F(FrameTest, PhasesRunInOrder) {
    std::vector<std::string> seen;
    GameNode& button = add(T({{"class", "Button"}, {"name", "b"}, {"width", 10}, {"height", 10}}));
    button.rawset("onClick", testing::recorder(seen, "input"));
    frame.setHook(Frame::Phase::Triggers, [&](double) { seen.push_back("triggers"); });
    frame.setHook(Frame::Phase::Tasks, [&](double) { seen.push_back("tasks"); });
    GameNode& animated = add(T({{"class", "Sprite"}}));
    animated.beginAnimation("").addStep(T({{"call", testing::recorder(seen, "animations")}}));
    GameNode& ticker = add(T({{"class", "GameNode"}}));
    ticker.rawset("onTick", testing::recorder(seen, "ticks"));
    rt.service<Input>().click("b");
    tick(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "triggers", "tasks", "animations", "ticks"}));
    EXPECT_THROW(frame.setHook(Frame::Phase::Ticks, [](double) {}), core::Error);
}

TEST_F(FrameTest, ObsoleteNodesStayUntilTheEndOfTheTick) {
    GameNode& doomed = add(T({{"class", "GameNode"}, {"name", "doomed"}}));
    GameNode& later = add(T({{"class", "GameNode"}, {"name", "later"}}));
    const core::ObjectRef doomedRef = doomed.ref();
    int doomedTicks = 0;
    bool seenByLater = false;
    doomed.rawset("onTick", core::makeFunction("t", [&](const core::Values&) -> core::Values {
        ++doomedTicks;
        doomedRef->set("obsolete", true);
        return {};
    }));
    later.rawset("onTick", core::makeFunction("t", [&](const core::Values&) -> core::Values {
        seenByLater = stage.getChild("doomed") != nullptr;
        return {};
    }));
    tick(16);
    EXPECT_EQ(doomedTicks, 1);
    EXPECT_TRUE(seenByLater);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(stage.getChild("doomed"), nullptr);

    // Marked and unmarked within the tick, a node stays; an obsolete node is no longer ticked.
    GameNode& kept = add(T({{"class", "GameNode"}}));
    kept.setObsolete(true);
    kept.setObsolete(false);
    GameNode& quiet = add(T({{"class", "GameNode"}, {"obsolete", true}}));
    int quietTicks = 0;
    quiet.rawset("onTick", core::makeFunction("t", [&](const core::Values&) -> core::Values {
        ++quietTicks;
        return {};
    }));
    const core::ObjectRef keptRef = kept.ref();
    tick(16);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(quietTicks, 0);
}

// A frame ticks the nodes it gathered for the last one while the tree stays as it was; any
// change to the tree (a node added, moved or taken out, an obsolete mark) or an error in the
// last frame makes it gather them anew.
TEST_F(FrameTest, EachFrameTicksTheNodesTheTreeHoldsThen) {
    std::vector<std::string> seen;
    GameNode& a = add(T({{"class", "GameNode"}, {"name", "a"}}));
    GameNode& b = add(T({{"class", "GameNode"}, {"name", "b"}}));
    a.rawset("onTick", testing::recorder(seen, "a"));
    b.rawset("onTick", testing::recorder(seen, "b"));
    tick(16, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a", "b"}));

    seen.clear();
    b.sendToBack();
    GameNode& c = b.newChild(T({{"class", "GameNode"}}));
    c.rawset("onTick", testing::recorder(seen, "c"));
    tick(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "a"}));

    seen.clear();
    c.becomeChildOf(a);
    a.setObsolete(true);
    a.setObsolete(false);
    tick(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "a", "c"}));

    seen.clear();
    b.removeFromParent();
    tick(16, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "a", "c"}));

    seen.clear();
    int raised = 0;
    a.rawset("onTick", core::makeFunction("t", [&](const core::Values&) -> core::Values {
        if (raised++ == 0) throw core::Error("once");
        seen.push_back("a");
        return {};
    }));
    EXPECT_THROW(tick(16), core::Error);
    tick(16);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

// A frame passes by the nodes whose class keeps the base's empty tick; an own tick or onTick,
// anywhere down the class chain, makes the class tick.
TEST_F(FrameTest, OnlyClassesWithATickOfTheirOwnTick) {
    EXPECT_FALSE(add(T({{"class", "GameNode"}})).classTicks());
    EXPECT_FALSE(add(T({{"class", "Sprite"}})).classTicks());
    EXPECT_TRUE(add(T({{"class", "TypeLabel"}})).classTicks());  // its own tick, below Label
    EXPECT_TRUE(add(T({{"class", "Clock"}})).classTicks());      // its own tick, below Sprite
    struct OnTickOnly : GameNode {
        using GameNode::GameNode;
        void onTick(double) override { ++ticks; }
        int ticks = 0;
    };
    OnTickOnly own(rt, rt.registry().getClass(core::Str("GameNode")));
    EXPECT_TRUE(own.classTicks());
}

// The frame reaches what a node's onTick would: a class's own onTick (which may leave tick out),
// else its tick under the base's onTick; a function stored under onTick runs in place of either.
TEST_F(FrameTest, EachNodeTicksAsItsOnTickWould) {
    struct Ticks : GameNode {
        using GameNode::GameNode;
        void tick(double dt) override { seen.push_back("tick " + std::to_string(static_cast<int>(dt))); }
        std::vector<std::string> seen;
    };
    struct OwnOnTick : Ticks {
        using Ticks::Ticks;
        void onTick(double) override { seen.emplace_back("onTick"); }
    };
    core::ClassInfo* cls = rt.registry().getClass(core::Str("GameNode"));
    auto& plain = static_cast<Ticks&>(stage.addChild(std::make_unique<Ticks>(rt, cls)));
    auto& own = static_cast<OwnOnTick&>(stage.addChild(std::make_unique<OwnOnTick>(rt, cls)));
    auto& replaced = static_cast<Ticks&>(stage.addChild(std::make_unique<Ticks>(rt, cls)));
    std::vector<std::string> data;
    tick(5);
    replaced.rawset("onTick", testing::recorder(data, "data"));
    tick(7);
    EXPECT_EQ(plain.seen, (std::vector<std::string>{"tick 5", "tick 7"}));
    EXPECT_EQ(own.seen, (std::vector<std::string>{"onTick", "onTick"}));
    EXPECT_EQ(replaced.seen, (std::vector<std::string>{"tick 5"}));
    EXPECT_EQ(data, (std::vector<std::string>{"data"}));
}

TEST_F(FrameTest, TimeMovesOnlyThroughTicks) {
    EXPECT_EQ(frame.now(), 0);
    tick(16, 3);
    EXPECT_EQ(frame.now(), 48);
    EXPECT_THROW(frame.tick(-1), core::Error);
    GameNode& nested = add(T({{"class", "GameNode"}}));
    nested.rawset("onTick", core::makeFunction("t", [&](const core::Values&) -> core::Values {
        frame.tick(1);
        return {};
    }));
    EXPECT_THROW(tick(16), core::Error);
    nested.rawset("onTick", Value());
    tick(16);  // the frame recovers after an error
    EXPECT_EQ(frame.now(), 80);
}

}  // namespace
}  // namespace atelier::host
