#include <gmock/gmock.h>

#include "core/protocol.hpp"
#include "host/customers/Customer.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventManager.hpp"
#include "host/products/IngredientButton.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {
using core::Str;
using core::Value;
using core::Values;
using ::testing::ElementsAre;

// A handicap event on a level of the game with the heroine's tray, started and ticked.
struct HandicapLevel : testing::LevelGame {
    host::Event* event = nullptr;
    host::Tray* tray = nullptr;

    explicit HandicapLevel(const std::function<void(HandicapLevel&)>& before = {}) {
        tray = dynamic_cast<host::Tray*>(&level->guiLayer().newChild(testing::T({{"class", "Tray"}, {"name", "tray"}, {"isDefaultTray", true}})));
        level->addTray(*tray);
        if (before) before(*this);
    }
    void begin(const std::string& desc) {
        event = dynamic_cast<host::Event*>(level->adoptEvent(rt.registry().build(testing::lit(desc).asTable())));
        core::callIfBound(event, Str("onEventInitialize"));
        event->startEvent();
    }
    void run(double ms) {
        for (double t = 0; t < ms; t += 100) {
            event->call(Str("onTick"), {100});
            if (!event->ended()) core::callIfBound(event, Str("onEventTick"), {100});
            frame.tick(0);  // the animations and removals of the frame, without time for the rest
            tick(100);
        }
    }
    void send(const char* type, const Value& value) { host::EventManager::of(rt).eventTrigger(Str(type), value); }
    // A customer stand-in: its calls are noted by name.
    host::GameNode& customer(const char* name, std::vector<std::string>& calls, const Value& group = {}) {
        host::GameNode& c = level->gameLayer().newChild(testing::T({{"class", "GameNode"}, {"name", name}, {"group", group}}));
        for (const char* op : {"reorder", "hideAndShowQuestionMark", "repositionQuestionMark", "onClick"}) {
            c.set(Str(op), core::makeFunction(op, [&calls, op](const Values& a) -> Values {
                      calls.push_back(std::string(op) + (a.size() > 1 ? " " + core::arg(a, 1).describe() : ""));
                      return {};
                  }));
        }
        return c;
    }
    void put(const char* product) { tray->commitProduct(Value(), Str(product), Value(), Value()); }
    std::vector<std::string> onTray() const {
        std::vector<std::string> out;
        for (const host::Product* p : tray->products()) out.push_back(p->name().str());
        return out;
    }
};

// Customers change their orders after waiting; an incomplete delivery starts the wait anew, a
// click stops it, an exempt group never changes; at the end the clicks are the customers' own.
TEST(HandicapEvents, CustomersChangeTheirOrdersUntilTheEventEnds) {
    HandicapLevel g;
    std::vector<std::string> calls, exemptCalls;
    host::GameNode& c1 = g.customer("c1", calls);
    const Value ownClick = c1.rawget(Str("onClick"));
    host::GameNode& group = g.level->gameLayer().newChild(testing::T({{"class", "GameNode"}, {"reorder", false}}));
    host::GameNode& c2 = g.customer("c2", exemptCalls, Value(&group));
    const Value exemptClick = c2.rawget(Str("onClick"));
    g.begin("{ class = 'CustomersChangeOrderEvent' }");
    g.send("ProductOrdered", Value(&c1));
    g.send("ProductOrdered", Value(&c2));
    EXPECT_NE(c1.rawget(Str("onClick")), ownClick) << "taken over while the event runs";
    g.run(9900);
    EXPECT_TRUE(calls.empty());
    g.run(200);
    EXPECT_THAT(calls, ElementsAre("reorder"));
    g.run(5000);
    g.send("IncompleteOrder", Value(&c1));
    g.run(9900);
    EXPECT_THAT(calls, ElementsAre("reorder")) << "the wait started anew";
    g.run(200);
    EXPECT_THAT(calls, ElementsAre("reorder", "reorder"));
    c1.call(Str("onClick"));
    g.run(20000);
    EXPECT_THAT(calls, ElementsAre("reorder", "reorder", "onClick")) << "its own click ran, and the wait stopped";
    EXPECT_TRUE(exemptCalls.empty());
    EXPECT_EQ(c2.rawget(Str("onClick")), exemptClick) << "an exempt customer is left alone";
    g.send("ProductOrdered", Value(&c1));
    g.event->end(true);
    EXPECT_EQ(c1.rawget(Str("onClick")), ownClick);
    g.run(20000);
    EXPECT_EQ(calls.size(), 3u) << "no change once the event has ended";
}

// New orders hide after their first showing; a delivery of nothing shows them again, an
// incomplete one moves the question mark; at the end they all show and the level's hook goes.
TEST(HandicapEvents, OrdersHideUntilTheEventEnds) {
    for (const double reshow : {2000.0, 0.0}) {
        SCOPED_TRACE(reshow);
        HandicapLevel g;
        std::vector<std::string> calls;
        host::GameNode& c1 = g.customer("c1", calls);
        EXPECT_TRUE(g.level->rawget(Str("onOrderPlaced")).isNil());
        g.begin("{ class = 'MemorizeOrdersEvent', firstShowingTime = 1500, reshowingTime = " + core::numberToString(reshow) + " }");
        g.level->call(Str("onOrderPlaced"), {Value(&c1)});
        g.send("DeliveredNoProducts", Value(&c1));
        g.send("IncompleteOrder", Value(&c1));
        g.event->end(true);
        std::vector<std::string> want = {"hideAndShowQuestionMark 1500"};
        if (reshow > 0) want.push_back("hideAndShowQuestionMark 2000");
        want.push_back("repositionQuestionMark");
        want.push_back("hideAndShowQuestionMark -1");
        EXPECT_EQ(calls, want);
        EXPECT_TRUE(g.level->rawget(Str("onOrderPlaced")).isNil());
    }
}

// The engine's customer shows an order, hides it behind a question mark and shows it again.
TEST(HandicapEvents, ACustomersOrderHidesAndShows) {
    HandicapLevel g;
    auto& c = dynamic_cast<host::Customer&>(g.level->systemLayer().newChild(testing::T({{"class", "Customer"}, {"name", "c"}, {"orderProducts", testing::L({"#d1"})}})));
    c.onOrderTaskStart(Value());
    ASSERT_TRUE(c.isOrdering());
    c.hideAndShowQuestionMark(1000);
    g.tick(500);
    EXPECT_FALSE(c.orderHidden());
    g.tick(600);
    EXPECT_TRUE(c.orderHidden());
    c.hideAndShowQuestionMark(-1);
    g.tick(5000);
    EXPECT_FALSE(c.orderHidden());
}

// What goes on the tray turns into a question mark; at the end it shows itself again.
TEST(HandicapEvents, TheTrayHidesItsProductsUntilTheEventEnds) {
    HandicapLevel g;
    g.begin("{ class = 'MemorizeTrayEvent' }");
    g.put("#d1");
    auto* product = g.tray->products().front();
    const Str own = product->image();
    g.run(500);
    EXPECT_EQ(product->image().str(), "images/balloon/questionmark");
    EXPECT_EQ(product->alpha(), 1);
    g.event->end(true);
    EXPECT_EQ(product->image(), own);
    EXPECT_TRUE(g.tray->rawget(Str("onProductAdded")).isNil());
    g.put("#s1");
    g.run(500);
    EXPECT_NE(g.tray->products().back()->image().str(), "images/balloon/questionmark");
}

// One product falls per fall, the last one; an empty tray loses nothing; nothing falls after the end.
TEST(HandicapEvents, ProductsFallOneByOneFromTheEnd) {
    HandicapLevel g;
    g.put("#d1");
    g.put("#s1");
    g.begin("{ class = 'ProductsFallFromTrayEvent', fallTime = 1000 }");
    g.run(900);
    EXPECT_THAT(g.onTray(), ElementsAre("#d1", "#s1"));
    g.run(200);
    EXPECT_THAT(g.onTray(), ElementsAre("#d1"));
    g.run(2000);
    EXPECT_TRUE(g.onTray().empty());
    g.event->end(true);
    g.put("#a1");
    g.run(3000);
    EXPECT_THAT(g.onTray(), ElementsAre("#a1"));
}

// The tray shrinks a slot a time down to its floor, one more with the booster's slot, dropping a
// product beyond the new size; the slots come back at the end.
TEST(HandicapEvents, TheTrayLosesSlotsUntilTheEventEnds) {
    struct Case {
        bool boosterSlot;
        std::vector<int> sizes;  // after 10, 20 and 30 s
    };
    for (const Case& c : {Case{false, {2, 1, 1}}, Case{true, {2, 2, 2}}}) {
        SCOPED_TRACE(c.boosterSlot);
        HandicapLevel g;
        g.tray->maxSize = 3;
        g.tray->hasExtraBoosterPlace = c.boosterSlot;
        for (const char* p : {"#d1", "#s1", "#a1"}) g.put(p);
        g.begin("{ class = 'TrayEvent' }");
        std::vector<int> sizes;
        for (int i = 0; i < 3; ++i) {
            g.run(10000);
            sizes.push_back(g.tray->maxSize);
        }
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(static_cast<int>(g.onTray().size()), c.sizes.back());
        EXPECT_EQ(g.onTray().front(), "#d1") << "the last ones went";
        g.event->end(true);
        EXPECT_EQ(g.tray->maxSize, 3);
    }
    HandicapLevel none([](HandicapLevel& l) { l.level->guiLayer().getChild(Str("tray"))->removeFromParent(); });
    none.tick(0);
    none.begin("{ class = 'TrayEvent' }");
    none.run(30000);
    EXPECT_TRUE(none.rt.assertions().empty());
}

// The sources shake and lose stock, one with stock each time; none with stock, none shakes; a
// source emptied during its shake loses nothing; a shake cut short by the end leaves the source
// where it stood.
TEST(HandicapEvents, SourcesShakeAndLoseStock) {
    HandicapLevel g([](HandicapLevel& l) {
        for (const auto& [name, stock] : {std::pair{"s1", 2}, std::pair{"s2", 0}}) {
            l.level->gameLayer().newChild(testing::T({{"class", "IngredientButton"}, {"name", name}, {"ingredientName", "#s1"}, {"usesStock", true},
                                                      {"stock", stock}, {"maxStock", 4}, {"x", 100}, {"y", 200}}));
        }
    });
    auto& s1 = dynamic_cast<host::IngredientButton&>(*g.level->getObject(Str("s1")));
    auto& s2 = dynamic_cast<host::IngredientButton&>(*g.level->getObject(Str("s2")));
    g.begin("{ class = 'ProductsDecreaseEvent', products = { 's1', 's2' }, waitingTime = 1000, dropTime = 2000 }");
    EXPECT_EQ(s2.get(Str("eventId")), Value(2));
    g.run(2000);
    EXPECT_EQ(g.event->get(Str("state")), Value(1));
    EXPECT_EQ(s1.stock, 2);
    g.run(1200);
    EXPECT_EQ(s1.stock, 1);
    EXPECT_EQ(s1.position(), (host::Point{100, 200}));
    g.run(2000);
    EXPECT_EQ(g.event->get(Str("state")), Value(1)) << "the one source with stock, again";
    s1.stock = 0;  // the player took the last one
    g.run(2000);
    EXPECT_EQ(s1.stock, 0);
    EXPECT_EQ(s2.stock, 0);
    g.run(3000);
    EXPECT_EQ(g.event->get(Str("state")), Value(0)) << "nothing to shake";

    s2.stock = 3;
    g.run(1500);
    ASSERT_EQ(g.event->get(Str("state")), Value(1));
    g.event->end(true);
    EXPECT_EQ(s2.position(), (host::Point{100, 200}));
    EXPECT_EQ(s2.stock, 3);
    EXPECT_THAT(g.rt.assertions(), ElementsAre());
}

TEST(HandicapEvents, ProductsDecreaseWantsItsSources) {
    HandicapLevel g;
    g.begin("{ class = 'ProductsDecreaseEvent' }");
    HandicapLevel h;
    h.begin("{ class = 'ProductsDecreaseEvent', products = { 'nowhere' } }");
    EXPECT_THAT(g.rt.assertions(), ElementsAre("ProductsDecreaseEvent need at least 1 products"));
    EXPECT_THAT(h.rt.assertions(), ElementsAre("one of products dont exist on level"));
}

}  // namespace
}  // namespace atelier::game
