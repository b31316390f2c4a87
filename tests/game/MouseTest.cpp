#include <gtest/gtest.h>

#include <set>

#include "catalogueTestSupport.hpp"
#include "core/valueHelpers.hpp"
#include "game/props/Mouse.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/LevelHints.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::CatalogueGame;
using testing::T;

// A chapter 1 shift, whose location holds two mice.
struct MouseLevel : CatalogueGame {
    host::Level& level = load({2, 1, 8, 0});
    Mouse& first = mouse("mouse1");
    Mouse& second = mouse("mouse2");

    Mouse& mouse(const char* name) { return dynamic_cast<Mouse&>(*level.getObject(Str(name))); }
    void spawnMouse() { level.call(Str("fireTrigger"), {Value("spawnMouse"), T({})}); }
    // A click as the player makes it, taken at once.
    void click(Mouse& m) {
        rt.service<host::Input>().click(m);
        frame.tick(0);
    }
    std::size_t logged(const char* kind, const char* name) { return host::testing::logged(rt, kind, name); }
    // Frames of 20 ms: a task started in one frame runs from the next.
    void run(double ms) {
        for (double t = 0; t < ms; t += 20) frame.tick(20);
    }
    // The ms of frames until the mouse is out of its hole, or -1 within the limit.
    double untilOut(Mouse& m, double limit) {
        const double from = frame.now();
        while (!m.showing) {
            if (frame.now() - from >= limit) return -1;
            frame.tick(20);
        }
        return frame.now() - from;
    }
};

// A waiting mouse comes out by itself only while the shift clock runs on a level that is not
// endless; the "spawnMouse" trigger shows one whatever the clock.
TEST(Mouse, ComesOutWhileTheShiftClockRuns) {
    struct Case {
        const char* what;
        bool over, paused, endless, comesOut;
    };
    const Case cases[] = {
        {"the shift clock runs", false, false, false, true},
        {"the shift is over", true, false, false, false},
        {"the level is paused", false, true, false, false},
        {"an endless level", false, false, true, false},
    };
    for (const Case& c : cases) {
        MouseLevel g;
        if (c.endless) g.level.levelSpec()->set("endless", true);
        if (c.over) g.level.call(Str("finishShift"));
        if (c.paused) g.level.incPaused();
        const double delay = g.first.showDelay;
        EXPECT_GE(delay, 25000) << c.what;
        EXPECT_LE(delay, 60000) << c.what;
        EXPECT_EQ(delay, std::floor(delay)) << c.what;
        const double out = g.untilOut(g.first, 61000);
        if (c.comesOut) {
            EXPECT_NEAR(out, delay, 200) << c.what;
            EXPECT_EQ(g.first.showTimes, 1) << c.what;
            EXPECT_EQ(g.logged("mouse", "out"), g.first.showTimes + g.second.showTimes) << c.what;
            continue;
        }
        EXPECT_EQ(out, -1) << c.what;
        if (c.paused) g.level.decPaused();
        g.spawnMouse();
        g.run(100);
        EXPECT_TRUE(g.first.showing || g.second.showing) << "the trigger shows one: " << c.what;
    }
}

// Out, a mouse stays the level value "mouseShowTime", else its own 5000 ms, then goes in
// uncaught; the next delay is drawn as it comes out.
TEST(Mouse, StaysOutItsShowTime) {
    for (double levelValue : {0.0, 2000.0}) {
        MouseLevel g;
        if (levelValue > 0) g.level.get(Str("values")).asTable()->set("mouseShowTime", levelValue);
        const double delayBefore = g.first.showDelay;
        g.first.doShow();
        EXPECT_NE(g.first.showDelay, delayBefore);
        g.run(100);
        ASSERT_TRUE(g.first.showing);
        ASSERT_TRUE(g.first.visible());
        const double from = g.frame.now();
        while (g.first.showing && g.frame.now() - from < 10000) g.run(20);
        EXPECT_NEAR(g.frame.now() - from, levelValue > 0 ? levelValue : 5000, 100);
        EXPECT_TRUE(g.first.visible()) << "it goes back in first";
        EXPECT_EQ(g.logged("mouse", "missed"), 1u);
        g.run(400);
        EXPECT_FALSE(g.first.visible());
        EXPECT_TRUE(g.first.clickable()) << "waiting again";
        EXPECT_EQ(g.level.get(Str("miceFound")).asNumber(), 0);
    }
}

// A click while the mouse comes out catches it: the bonus with its floater, the HUD's picture,
// the level's count and the event trigger. Caught, it stays in its hole until shown again.
TEST(Mouse, AClickDuringItsComingOutCatchesIt) {
    MouseLevel g;
    EXPECT_TRUE(core::first(g.first.call(Str("onClick"))).truthy());
    EXPECT_EQ(g.level.get(Str("miceFound")).asNumber(), 0) << "a hidden mouse is not caught";
    g.first.doShow();
    g.run(20);  // in view; its "_pop" runs 300 ms
    ASSERT_TRUE(g.first.visible());
    const double scoreBefore = g.level.score();
    g.click(g.first);
    EXPECT_EQ(g.level.get(Str("miceFound")).asNumber(), 1);
    EXPECT_EQ(g.level.score() - scoreBefore, 50);
    EXPECT_EQ(g.logged("eventTrigger", "MiceFound"), 1u);
    EXPECT_EQ(g.logged("mouse", "caught"), 1u);
    EXPECT_EQ(g.logged("particle", "shop_bought"), 2u) << "where it was caught, and the HUD's picture";
    const core::TablePtr floater = host::FloaterManager::of(g.rt).floaters().back();
    EXPECT_EQ(floater->get(Str("textId")), Value("MOUSE_BONUS"));
    EXPECT_EQ(floater->get(Str("points")).asNumber(), 50);
    EXPECT_TRUE(core::fieldOf(g.hud()->mouseFound, Str("visible")).truthy());
    EXPECT_FALSE(g.first.showing);
    EXPECT_TRUE(g.first.visible()) << "its caught animation plays";
    EXPECT_TRUE(core::first(g.first.call(Str("onClick"))).truthy()) << "handled, though it does nothing";
    EXPECT_EQ(g.level.get(Str("miceFound")).asNumber(), 1) << "caught once";
    g.run(1000);
    EXPECT_FALSE(g.first.visible());
    EXPECT_EQ(g.untilOut(g.first, 70000), -1) << "a caught mouse keeps to its hole";
    g.first.doShow();
    g.run(100);
    EXPECT_TRUE(g.first.showing && g.first.clickable()) << "shown again, it can be caught again";

    // A won shift keeps the count in the level's statistics.
    g.level.set(Str("score"), 5000);
    g.level.call(Str("finishShift"));
    g.run(10000);
    ASSERT_TRUE(g.level.result());
    const host::LevelStats* stats = g.player().findLevelStats({2, 1, 8, 0});
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->miceFound, 1);
}

// The hint the mouse asks for as it comes out catches it when acted on; the hint goes when the
// mouse is back in its hole.
TEST(Mouse, ItsHintCatchesIt) {
    MouseLevel g;
    host::LevelHints& hints = host::LevelHints::of(g.rt);
    g.first.doShow();
    g.run(400);
    std::size_t hint = hints.hints().size();
    for (std::size_t i = 0; i < hints.hints().size(); ++i) {
        if (hints.hints()[i].active && hints.hints()[i].kind == Value("Mouse") && hints.hints()[i].object == Value(&g.first)) hint = i;
    }
    ASSERT_LT(hint, hints.hints().size());
    EXPECT_TRUE(hints.actOn(hint));
    EXPECT_EQ(g.level.get(Str("miceFound")).asNumber(), 1);

    g.second.doShow();
    g.run(400);
    g.second.doHide(Value());
    g.run(400);
    for (const host::LevelHints::Hint* h : hints.active()) EXPECT_NE(h->object, Value(&g.second)) << "revoked once it is in";
}

// Two mice: `level.mouse` is the one made last, and "spawnMouse" draws one of `level.mice`.
TEST(Mouse, TwoMiceInOneLayout) {
    MouseLevel g;
    EXPECT_EQ(g.level.get(Str("mouse")), Value(&g.second));
    const core::TablePtr mice = g.level.get(Str("mice")).asTable();
    ASSERT_TRUE(mice);
    EXPECT_EQ(mice->length(), 2u);
    EXPECT_EQ(mice->get(1), Value(&g.first));
    std::set<Mouse*> shown;
    for (int i = 0; i < 20; ++i) {
        g.spawnMouse();
        g.run(100);
        for (Mouse* m : {&g.first, &g.second}) {
            if (m->showing) shown.insert(m);
            m->doHide(Value());
        }
        g.run(500);
    }
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace atelier::game
