#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/events/RequestEvent.hpp"
#include "game/events/RequestWorkEvent.hpp"
#include "game/events/TimedOrderBalloon.hpp"
#include "gameTestSupport.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelObject.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {
using core::Str;
using core::Value;

// Chapter 1's location played by hand from a description of one request event.
struct RequestShop {
    testing::Game game;
    core::Runtime& rt = game.rt;
    host::Level* level = nullptr;

    explicit RequestShop(const char* description) {
        level = &host::testing::loadContentLevel(game.engine, host::LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
                                                 std::filesystem::path(ATELIER_TEST_DATA_DIR) / description);
    }
    template <class E>
    E& event() const {
        auto* e = level->event().as<E>();
        if (!e) throw core::Error("no event of that class");
        return *e;
    }
    bool until(const std::function<bool()>& done, double ms = 30000) { return host::testing::tickUntil(rt, done, ms); }
    void tick(double ms) { host::testing::tickUntil(rt, [] { return false; }, ms); }
    host::GameNode& node(const char* name) const { return *level->getObject(Str(name)); }
    // A click, taken up by the next frame.
    void click(host::GameNode& n) {
        rt.service<host::Input>().click(n);
        tick(100);
    }
    bool heroFree() const { return !host::TaskSystem::of(rt)->hasTaskFor(level->heroValue()); }
    std::size_t onTray() const { return level->getDefaultTray()->products().size(); }
};

Value state(const host::GameNode& object) { return dynamic_cast<const host::LevelObject&>(object).appearances()->get(Str("state")); }

// A request over time: asked after the interval, then satisfied by the work, or withdrawn when
// its time runs out (a step failed only with failWhenMiss). Either way the object is its own
// again afterwards: no click, work or consent of the event's is left on it.
TEST(RequestEvents, ARequestIsAskedThenSatisfiedOrWithdrawn) {
    struct Case {
        const char* name;
        bool clickIt;
        bool failWhenMiss;
        double passed, failed, made;
    };
    const Case cases[] = {
        {"satisfied", true, true, 1, 0, 1},
        {"timed out", false, false, 0, 0, 0},
        {"failed", false, true, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestShop g("game/requestWork.tbl");
        auto& ev = g.event<RequestWorkEvent>();
        ev.failWhenMiss = c.failWhenMiss;
        host::GameNode& book = g.node("event2_sketchbook");
        auto* balloon = ev.orderBalloon.as<TimedOrderBalloon>();
        ASSERT_NE(balloon, nullptr);
        ASSERT_TRUE(g.until([&] { return ev.eventState == Str("requesting"); }, 3000));
        EXPECT_TRUE(balloon->visible());
        EXPECT_TRUE(book.clickable());
        EXPECT_EQ(state(book), Value("active"));
        EXPECT_EQ(ev.getRequestClick(), Value(&book));
        if (c.clickIt) {
            g.click(book);
            EXPECT_EQ(ev.eventState.str(), "pending");
            EXPECT_TRUE(balloon->visible()) << "the balloon goes when the work starts, not at the click";
            ASSERT_TRUE(g.until([&] { return state(book) == Value("use"); }, 5000));
            g.tick(300);
            EXPECT_FALSE(balloon->visible());
            ASSERT_TRUE(g.until([&] { return ev.eventStepsPassed > 0; }, 6000)) << "time stood still while she worked";
        } else {
            ASSERT_TRUE(g.until([&] { return ev.eventState == Str("waiting"); }, 4000));
        }
        EXPECT_EQ(ev.eventStepsPassed, c.passed);
        EXPECT_EQ(ev.eventStepsFailed, c.failed);
        EXPECT_EQ(ev.requestsMade, c.made);
        EXPECT_EQ(ev.requestObjectsPool()->length(), c.clickIt ? 1 : 2) << "only a satisfied request leaves the pool";
        EXPECT_FALSE(book.clickable());
        EXPECT_TRUE(state(book).isNil());
        for (const char* op : {"onClick", "onWorkStart", "onWorkFinish", "allowWork"}) EXPECT_TRUE(book.rawget(Str(op)).isNil()) << op;
    }
}

// A pool of one is never shuffled; when it is used up while steps remain it fills again, so
// every request has its object. The event's end gives the object back.
TEST(RequestEvents, APoolOfOneAsksForItsObjectEachTime) {
    RequestShop g("game/requestWork.tbl");
    auto& ev = g.event<RequestWorkEvent>();
    ev.eventSteps = 3;  // more than the pool holds
    host::GameNode& book = g.node("event2_sketchbook");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(g.until([&] { return ev.eventState == Str("requesting"); }, 3000));
        ASSERT_EQ(ev.getRequestObjects()->length(), 1);
        EXPECT_EQ(ev.getRequestObjects()->get(1), Value(&book));
        g.click(book);
        ASSERT_TRUE(g.until([&] { return ev.eventStepsPassed == i + 1 && g.heroFree(); }, 8000));
    }
    EXPECT_TRUE(ev.ended() || g.until([&] { return ev.ended(); }, 500));
    EXPECT_TRUE(ev.passed());
    for (const char* op : {"onClick", "onWorkStart", "onWorkFinish", "allowWork"}) EXPECT_TRUE(book.rawget(Str(op)).isNil()) << op;
}

// Steps and repetitions from the description.
TEST(RequestEvents, StepsComeFromTheRepetitionsAndTheObjects) {
    struct Case {
        const char* desc;
        double steps, times;
    };
    const Case cases[] = {
        {"{ class = 'RequestBaseEvent', requestObjectIDs = { 'a', 'b' }, timesToRequest = 3 }", 6, 3},
        {"{ class = 'RequestBaseEvent', requestObjectIDs = { 'a', 'b' }, eventSteps = 5 }", 5, 3},
        {"{ class = 'RequestBaseEvent', eventSteps = 4 }", 4, 4},
        {"{ class = 'RequestBaseEvent', requestObjectIDs = { 'a' }, eventSteps = 2, timesToRequest = 0.2 }", 2, 1},
        {"{ class = 'RequestBaseEvent' }", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        testing::Game game;
        std::unique_ptr<core::Object> built = game.rt.registry().build(testing::lit(c.desc).asTable());
        auto* ev = dynamic_cast<RequestBaseEvent*>(built.get());
        ASSERT_NE(ev, nullptr);
        EXPECT_EQ(ev->eventSteps, c.steps);
        EXPECT_EQ(ev->timesToRequest, Value(c.times));
        EXPECT_EQ(ev->eventState, Str("waiting"));
    }
    testing::Game game;
    EXPECT_THROW(game.rt.registry().build(testing::lit("{ class = 'RequestBaseEvent', timesToRequest = 'x' }").asTable()), core::Error);
}

// A visitor's round: she rests, walks up and asks for the sunglasses under her balloon; a click
// without them on the tray gets a shake of the head and the request goes on; with them the
// heroine hands them over, the visitor thanks her and walks back to rest.
TEST(RequestEvents, AVisitorAsksIsServedAndWalksBack) {
    RequestShop g("game/visitor.tbl");
    auto& ev = g.event<RequestEvent>();
    host::GameNode& visitor = g.node("event7_character");
    auto* balloon = ev.orderBalloon.as<TimedOrderBalloon>();
    ASSERT_NE(balloon, nullptr);
    g.click(visitor);
    EXPECT_NE(ev.eventState.str(), "delivering") << "a click while she is not asking does nothing";
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("requesting"); }, 20000));
    EXPECT_EQ(visitor.position().x, 864);
    EXPECT_TRUE(balloon->visible());
    EXPECT_FALSE(balloon->fill.as<host::GameNode>()->visible()) << "no time limit, no fill";
    EXPECT_EQ(balloon->icon.as<host::GameNode>()->get(Str("image")), Value("locations/gameplay_chapter1_design/images/icons/product#a1"));
    EXPECT_EQ(ev.getRequestProduct(), Value("#a1"));

    g.click(visitor);
    EXPECT_EQ(ev.eventState.str(), "delivering");
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("requesting") && g.heroFree(); }, 10000)) << "no sunglasses: she asks on";
    EXPECT_EQ(ev.eventStepsPassed, 0);

    g.click(g.node("sunglasses_stand"));
    ASSERT_TRUE(g.until([&] { return g.onTray() == 1 && g.heroFree(); }, 10000));
    g.click(visitor);
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("message"); }, 10000));
    EXPECT_EQ(ev.eventStepsPassed, 1);
    EXPECT_EQ(ev.requestsMade, 2);
    EXPECT_EQ(g.onTray(), 0u);
    EXPECT_FALSE(visitor.clickable());
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("waiting"); }, 20000)) << "back to rest after her thanks";
    EXPECT_EQ(visitor.position().x, 2246);
}

}  // namespace
}  // namespace atelier::game
