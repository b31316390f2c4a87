#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/events/PlayAnimationEvent.hpp"
#include "game/minigames/MiniGame.hpp"
#include "game/tasks/AttentionBarTask.hpp"
#include "game/tasks/ProductTask.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "eventShopSupport.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "miniGameSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {
using core::Str;
using core::Value;

using testing::EventShop;

// The members a task takes over on an object, as the object holds them itself.
bool ownMembersClear(const host::GameNode& object) {
    for (const char* op : {"onClick", "onWorkStart", "allowWork", "defaultOnWorkStart"}) {
        if (!object.rawget(Str(op)).isNil()) return false;
    }
    return true;
}

// An attention request in each of its modes. However it ends, the sketchbook's click, work start
// and consent are its own again and it is as clickable as before.
TEST(EventTasks, AnAttentionRequestIsAnsweredOrMissed) {
    struct Case {
        const char* name;
        const char* desc;
        bool clickIt;
        bool heroSent;  // the click sends the heroine
        double passed, failed;
    };
    const Case cases[] = {
        {"timed, clicked in time", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook', attentionBarTime = 5000, showGreenRect = true }",
         true, true, 1, 0},
        {"timed, missed", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook', attentionBarTime = 2000 }", false, false, 0, 0},
        {"timed, missed, failing", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook', attentionBarTime = 2000, failAttentionBarTimeTaskFailStep = true }",
         false, false, 0, 1},
        {"timed, missed, its failed animation fails", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook', attentionBarTime = 2000, onFailedAnimation = 't_fail_step' }",
         false, false, 0, 1},
        {"click mode", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook' }", true, true, 0, 0},
        {"click mode, the click does it", "{ class = 'AttentionBarTask', actor = 'event2_sketchbook', onClickEventWorks = true }", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventShop g("game/eventTasks.tbl");
        host::GameNode& book = g.node("event2_sketchbook");
        const bool clickableBefore = book.clickable();
        book.setClickable(false);
        auto* task = dynamic_cast<AttentionBarTask*>(g.task(c.desc));
        ASSERT_NE(task, nullptr);
        const core::ObjectRef running = task->ref();
        const bool clickMode = task->onlyFinishOnClick;
        g.tick(100);
        auto* balloon = task->orderBalloon.as<host::OrderBalloon>();
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(balloon->visible());
        EXPECT_EQ(balloon->slots().front(), Value("images/game_scene/exclamation_icon"));
        EXPECT_TRUE(book.clickable()) << "the request makes it clickable";
        if (c.clickIt) {
            g.tick(1000);
            g.click(book);
            EXPECT_EQ(g.heroFree(), !c.heroSent);
            if (!clickMode) {
                EXPECT_TRUE(task->stopCounter);
                EXPECT_FALSE(book.clickable()) << "clicked: the heroine is on her way";
                const double left = task->timeAttentioBarTask;
                g.tick(300);
                if (running) {
                    EXPECT_EQ(task->timeAttentioBarTask, left) << "the bar stands still";
                }
            }
        } else {
            g.tick(10000);
            EXPECT_EQ(running.get() != nullptr, clickMode);
        }
        ASSERT_TRUE(g.until([&] { return !running && g.heroFree(); }, 10000));
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, c.passed);
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsFailed, c.failed);
        EXPECT_FALSE(balloon->visible());
        EXPECT_TRUE(ownMembersClear(book));
        EXPECT_FALSE(book.clickable()) << "as clickable as before the request";
        book.setClickable(clickableBefore);
    }
}

// Click mode waits for ever: no bar, no time-out.
TEST(EventTasks, AnAttentionRequestWithoutATimeWaits) {
    EventShop g("game/eventTasks.tbl");
    auto* task = dynamic_cast<AttentionBarTask*>(g.task("{ class = 'AttentionBarTask', actor = 'event2_sketchbook', showGreenRect = true }"));
    const core::ObjectRef running = task->ref();
    g.tick(60000);
    ASSERT_TRUE(running);
    EXPECT_TRUE(task->onlyFinishOnClick);
    EXPECT_EQ(task->getRequestClick(), Value(&g.node("event2_sketchbook")));
}

// The timed request's work start runs the object's default work start once, though the plain
// object's own work start runs it too.
TEST(EventTasks, TheDefaultWorkStartRunsOnce) {
    EventShop g("game/eventTasks.tbl");
    host::GameNode& book = g.node("event2_sketchbook");
    int runs = 0;
    book.set(Str("defaultOnWorkStart"), core::makeFunction(Str("defaultOnWorkStart"), [&runs](const core::Values&) -> core::Values {
                 ++runs;
                 return {};
             }));
    const core::ObjectRef running = g.task("{ class = 'AttentionBarTask', actor = 'event2_sketchbook', attentionBarTime = 8000 }")->ref();
    g.tick(100);
    g.click(book);
    ASSERT_TRUE(g.until([&] { return !running; }, 10000));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, 1);
}

// A figure asked about is worked like any object: its click sends the heroine and does not
// select the figure, which would then take every work of the shift.
TEST(EventTasks, AFigureAskedAboutSendsTheHeroine) {
    EventShop g("game/eventTasks.tbl");
    host::GameNode& figure = g.node("diane");
    figure.setVisible(true);
    const core::ObjectRef running = g.task("{ class = 'AttentionBarTask', actor = 'diane', attentionBarTime = 8000 }")->ref();
    g.tick(100);
    g.click(figure);
    EXPECT_FALSE(figure.get(Str("selected")).truthy());
    EXPECT_FALSE(g.heroFree()) << "the heroine is on her way";
    ASSERT_TRUE(g.until([&] { return !running; }, 10000));
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, 1);
}

// Two products carried, one work start delivers both; the balloon empties and hides, and the
// next update passes one step and ends the order.
TEST(EventTasks, AnOrderOfTwoIsDeliveredAtOnce) {
    EventShop g("game/eventTasks.tbl");
    g.click(g.node("sunglasses_stand"));
    ASSERT_TRUE(g.until([&] { return g.onTray() == 1 && g.heroFree(); }, 10000));
    g.click(g.node("s1"));
    ASSERT_TRUE(g.until([&] { return g.onTray() == 2 && g.heroFree(); }, 10000));
    auto* task = dynamic_cast<ProductTask*>(g.task("{ class = 'ProductTask', actor = 'event2_sketchbook', productNames = { '#a1', '#s1' }, timeOrder = 20000 }"));
    const core::ObjectRef running = task->ref();
    g.tick(200);
    auto* balloon = task->orderBalloon.as<host::OrderBalloon>();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->slotCount(), 2);
    EXPECT_TRUE(balloon->timeBarShown());
    EXPECT_EQ(task->getRequestProduct(), Value()) << "both are carried";
    g.click(g.node("event2_sketchbook"));
    ASSERT_TRUE(g.until([&] { return !running; }, 10000));
    EXPECT_EQ(g.onTray(), 0u);
    EXPECT_EQ(balloon->slotCount(), 0);
    EXPECT_FALSE(balloon->visible());
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, 1);
    EXPECT_TRUE(ownMembersClear(g.node("event2_sketchbook")));
}

// A click pauses the order's clock, and a work start that brings nothing asked for delivers
// nothing: the clock stays paused until a delivery. Running out of time fails a step only with
// failProductTaskFailStep; the end of the shift ends the order without a report.
TEST(EventTasks, AnOrderWaitsOnAClickAndEndsWithItsTimeOrTheShift) {
    EventShop g("game/eventTasks.tbl");
    auto* task = dynamic_cast<ProductTask*>(
        g.task("{ class = 'ProductTask', actor = 'event2_sketchbook', productNames = { '#a1' }, timeOrder = 4000, failProductTaskFailStep = true }"));
    core::ObjectRef running = task->ref();
    g.tick(1000);
    EXPECT_LT(task->productTimeOrder, 4000);
    EXPECT_EQ(task->getRequestProduct(), Value("#a1"));
    g.click(g.node("event2_sketchbook"));
    const double paused = task->productTimeOrder;
    ASSERT_TRUE(g.until([&] { return g.heroFree(); }, 10000));
    g.tick(2000);
    EXPECT_EQ(task->productTimeOrder, paused) << "paused since the click";
    EXPECT_EQ(task->numDeliveredProducts, 0);

    task->canStartTimer = true;  // as a delivery would
    ASSERT_TRUE(g.until([&] { return !running; }, 6000));
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsFailed, 1);

    running = g.task("{ class = 'ProductTask', actor = 'event2_sketchbook', productNames = { '#a1' }, failProductTaskFailStep = true }")->ref();
    g.tick(200);
    g.level->call(Str("finishShift"));
    ASSERT_TRUE(g.until([&] { return !running; }, 1000));
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsFailed, 1);
    EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, 0);
}

// An additive order shows its products one by one, 2000 ms apart; its clock runs once all are
// shown, and a click then pauses it for good until a delivery.
TEST(EventTasks, AnAdditiveOrderShowsItsProductsOneByOne) {
    EventShop g("game/eventTasks.tbl");
    auto* task = dynamic_cast<ProductTask*>(g.task(
        "{ class = 'ProductTask', actor = 'event2_sketchbook', productNames = { '#a1', '#s1', '#d1' }, timeOrder = 30000, additiveProduct = true, timeOrderAdditiveProduct = 2000 }"));
    g.tick(200);  // started, then its first update shows the first product
    auto* balloon = task->orderBalloon.as<host::OrderBalloon>();
    ASSERT_NE(balloon, nullptr);
    const int counts[] = {1, 1, 2, 2, 3};
    const double waits[] = {0, 1800, 400, 1600, 500};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        g.tick(waits[i]);
        EXPECT_EQ(balloon->slotCount(), counts[i]);
        EXPECT_EQ(task->canStartTimer, counts[i] == 3);
        if (counts[i] < 3) {
            EXPECT_EQ(task->productTimeOrder, 30000);
        }
    }
    g.click(g.node("event2_sketchbook"));
    g.tick(1000);
    EXPECT_FALSE(task->canStartTimer) << "the click's pause is not undone by the next update";
}

// The pass and fail steps report to the running animation-playing event, and to nothing
// without one.
TEST(EventTasks, PassAndFailStepsReportToTheActiveEvent) {
    struct Case {
        const char* cls;
        bool active;
        double passed, failed;
    };
    for (const Case& c : {Case{"EventPassStep", true, 1, 0}, Case{"EventFailStep", true, 0, 1}, Case{"EventPassStep", false, 0, 0}}) {
        SCOPED_TRACE(std::string(c.cls) + (c.active ? "" : " without an event"));
        EventShop g("game/eventTasks.tbl");
        ASSERT_EQ(g.rt.global(Str("ActiveEvent")), Value(&g.event<PlayAnimationEvent>()));
        if (!c.active) g.rt.setGlobal(Str("ActiveEvent"), Value());
        g.task(("{ class = '" + std::string(c.cls) + "' }").c_str());
        g.tick(200);
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, c.passed);
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsFailed, c.failed);
    }
}

// A minigame won lets its sequence go on (to the pass step); one lost by its time-out fails a
// step and ends the rest of the sequence, so the pass step meant for a win never runs.
TEST(EventTasks, TheMinigameTaskWaitsForItsMinigame) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "timed out");
        EventShop g("game/eventTasks.tbl");
        testing::setMiniGames(g.rt, {{"mgTest", testing::oneButtonMiniGame()}});
        auto* system = dynamic_cast<TaskSystem*>(host::TaskSystem::of(g.rt));
        const core::ObjectRef sequence = system->createAnimation(Value("t_minigame"), {}, {}).asObjectRef();
        g.tick(200);
        auto* minigame = dynamic_cast<MiniGame*>(g.rt.global(Str("CallBackActive")).asObject());
        ASSERT_NE(minigame, nullptr);
        g.tick(5000);
        EXPECT_TRUE(sequence) << "the sequence waits for the minigame";
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, 0);
        if (win) {
            testing::finishAllSteps(*minigame);
        } else {
            testing::runOutOfTime(*minigame);
        }
        ASSERT_TRUE(g.until([&] { return !sequence; }, 3000));
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsPassed, win ? 1 : 0);
        EXPECT_EQ(g.event<PlayAnimationEvent>().eventStepsFailed, win ? 0 : 1);
    }
}

// The favours in turn: the first is missed (its failed animation fails the step) and asked
// again after the interval; answered, it passes and the next follows; a passed last one ends
// the list. The interval counts only while none plays. At the end the running one is skipped,
// the fail animation plays and the event is no longer active.
TEST(EventTasks, AnAnimationPlayingEventsTasksPassAndFailItsSteps) {
    EventShop g("game/playAnimation.tbl");
    PlayAnimationEvent& ev = g.event<PlayAnimationEvent>();
    EXPECT_EQ(g.rt.global(Str("ActiveEvent")), Value(&ev));
    auto started = [&](const char* id) { return host::testing::loggedWith(g.rt, "animation", "started", id); };
    ASSERT_TRUE(g.until([&] { return started("p_first") == 1; }, 1500));
    ASSERT_TRUE(g.until([&] { return ev.eventStepsFailed == 1; }, 3000));
    EXPECT_EQ(ev.idx, 1) << "a failed step plays the same again";
    ASSERT_TRUE(g.until([&] { return started("p_first") == 2; }, 1500));
    g.click(g.node("event2_sketchbook"));
    ASSERT_TRUE(g.until([&] { return ev.eventStepsPassed == 1; }, 5000));
    EXPECT_EQ(ev.idx, 2);
    ASSERT_TRUE(g.until([&] { return started("p_second") == 1; }, 2000));
    const double timer = ev.eventTimer;
    g.tick(2500);
    EXPECT_TRUE(ev.animationPlaying());
    EXPECT_EQ(ev.eventTimer, timer) << "the interval waits while an animation plays";
    ASSERT_TRUE(g.until([&] { return ev.eventStepsPassed == 2; }, 1000));
    g.tick(5000);
    EXPECT_EQ(started("p_first") + started("p_second"), 3u) << "past the end of the list nothing more plays";

    ev.idx = 2;  // the second once more, cut short by the shift's end
    ASSERT_TRUE(g.until([&] { return started("p_second") == 2; }, 2000));
    g.level->call(Str("finishShift"));
    EXPECT_TRUE(ev.ended());
    EXPECT_EQ(host::testing::loggedWith(g.rt, "animation", "skipped", "p_second"), 1u);
    g.tick(200);
    EXPECT_EQ(started("p_lose"), 1u);
    EXPECT_EQ(started("p_win"), 0u);
    EXPECT_TRUE(g.rt.global(Str("ActiveEvent")).isNil());
}

// Without success and fail animations nothing plays at the end; a random pick from an empty
// list plays nothing instead of drawing from nothing.
TEST(EventTasks, AnAnimationPlayingEventWithoutAnimations) {
    EventShop g("game/eventTasks.tbl");
    PlayAnimationEvent& ev = g.event<PlayAnimationEvent>();
    ev.pickupRandom = true;
    EXPECT_EQ(ev.giveMeRandom(), 0);
    g.tick(12000);
    EXPECT_EQ(host::testing::logged(g.rt, "animation", "started"), 0u);
    g.level->call(Str("finishShift"));
    EXPECT_EQ(host::testing::logged(g.rt, "animation", "started"), 0u);
}

}  // namespace
}  // namespace atelier::game
