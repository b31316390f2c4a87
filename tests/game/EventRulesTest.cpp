/*
 * Feeds rule events with triggers through the event manager and reads back their step counters.
 * RuleLevel builds one event from a table text, has the level adopt it, initialises and starts it,
 * and then makes the customers that triggers refer to. Tests hand `send` short texts, which it
 * turns into typed values before triggering. The main table compares the counters after each
 * sequence; the remaining tests look at undecided steps, rejected keys and a level without a tray.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <sstream>

#include "core/protocol.hpp"
#include "host/events/Event.hpp"
#include "host/events/EventManager.hpp"
#include "host/products/Tray.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {
using core::Value;
using core::Values;

// A rule event on a level of the game, hearing the bus while it runs. The customers c1, c2 and
// c3 order #d1, #s1, and #d1 with #s1.
struct RuleLevel : testing::LevelGame {
    // Borrowed: the built object is moved into the level by `adoptEvent`, and this pointer only
    // gives the tests access to it.
    host::Event* event = nullptr;
    // Owned here and kept in the order c1, c2, c3, since `send` finds a customer by position.
    std::vector<std::unique_ptr<host::GameNode>> customers;

    explicit RuleLevel(const std::string& desc, bool withTray = true) {
        // The tray goes in before the event is built and started, because OnlyOrderedProductsEvent
        // reports an assertion on a level that has none.
        if (withTray) {
            host::GameNode& tray = level->guiLayer().newChild(testing::T({{"class", "Tray"}, {"name", "tray"}, {"isDefaultTray", true}}));
            level->addTray(dynamic_cast<host::Tray&>(tray));
        }
        std::unique_ptr<core::Object> built = rt.registry().build(testing::lit(desc).asTable());
        event = dynamic_cast<host::Event*>(level->adoptEvent(std::move(built)));
        // The initialise hook is called by hand and before the start, as the fixture itself puts
        // the event into the level.
        core::callIfBound(event, core::Str("onEventInitialize"));
        event->startEvent();
        const std::pair<const char*, std::vector<const char*>> orders[] = {{"c1", {"#d1"}}, {"c2", {"#s1"}}, {"c3", {"#d1", "#s1"}}};
        for (const auto& [name, products] : orders) {
            std::unique_ptr<core::Object> c = rt.registry().build(testing::T({{"class", "GameNode"}, {"name", name}}));
            // Each customer gets one order table, captured by its function, so repeated calls
            // answer from the same list of products.
            core::TablePtr order = core::Table::make();
            for (const char* p : products) order->append(p);
            c->set(core::Str("getProductsFromACustomer"), core::makeFunction("getProductsFromACustomer", [order](const Values&) -> Values {
                       return {Value(order)};
                   }));
            // Ownership passes from the generic object pointer to a GameNode one, with no moment
            // where both would delete the customer.
            customers.emplace_back(dynamic_cast<host::GameNode*>(c.release()));
        }
    }
    // "Type value": a value c1..c3 is that customer, a number is a number, anything else a text.
    void send(const std::string& trigger) {
        std::istringstream in(trigger);
        std::string type, arg;
        in >> type >> arg;
        Value value(arg);
        // "c2" gives '2' - '1' = 1, the second customer. Any two-character text starting with c is
        // taken this way, so a trigger value of that shape must be c1, c2 or c3.
        if (arg.size() == 2 && arg[0] == 'c') {
            value = Value(customers[static_cast<std::size_t>(arg[1] - '1')].get());
        } else if (!arg.empty() && (std::isdigit(static_cast<unsigned char>(arg[0])) != 0)) {
            // Only the first character decides: "3" becomes the number 3, while "dress" and "#d1"
            // stay texts.
            value = Value(std::stod(arg));
        }
        host::EventManager::of(rt).eventTrigger(core::Str(type), value);
    }
};

// Each rule's table of triggers to steps.
TEST(EventRules, EachRuleTurnsItsTriggersIntoSteps) {
    struct Case {
        const char* desc;
        std::vector<const char*> triggers;
        // The counters expected after the last trigger; `steps` is the event's total, which drops
        // only when a trigger removes a step.
        double passed, failed, steps;
    };
    // In the GamePlayEvents row with three types, checkout 2 passes, checkout 3 matches nothing,
    // the angry leave fails a step and the delivery without products takes the total from 10 to 9.
    // With `uniqueValues`, #d1 counts once and #s1 once, giving 2, although `optionalValuePass`
    // names only #s1. For DontRepeatProductEvent the second and third #d1 fail, and the #s1
    // between makes the last #d1 harmless.
    const Case cases[] = {
        // ComboEvent: a match passes; with failOnOther a mismatch fails and a match does nothing.
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 3 }", {"CheckoutCustomer 3", "CheckoutCustomer 4", "CheckoutCustomer 2"}, 1, 0, 10},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 3, acceptBigger = true }", {"CheckoutCustomer 4", "CheckoutCustomer 2"}, 1, 0, 10},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 3, acceptSmaller = true }", {"CheckoutCustomer 2", "CheckoutCustomer 4"}, 1, 0, 10},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 3, failOnOther = true }", {"CheckoutCustomer 2", "CheckoutCustomer 3"}, 0, 1, 10},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 3 }", {"AddProduct 3", "CheckoutCustomer #d1"}, 0, 0, 10},
        {"{ class = 'ComboEvent', triggerTypePass = 'Minigame' }", {"Minigame dress", "Minigame sleeve"}, 2, 0, 10},
        // GamePlayEvents: the first slot of the trigger's type takes it.
        {"{ class = 'GamePlayEvents', triggerTypePass = 'CompleteOrder', triggerTypeFail = 'CompleteOrder' }", {"CompleteOrder c1", "CompleteOrder c2"}, 2, 0, 10},
        {"{ class = 'GamePlayEvents', triggerTypePass = 'CheckoutCustomer', optionalValuePass = '2', triggerTypeFail = 'LeaveAngry', triggerTypeRemove = 'DeliveredNoProducts' }",
         {"CheckoutCustomer 2", "CheckoutCustomer 3", "LeaveAngry c1", "DeliveredNoProducts c2"}, 1, 1, 9},
        {"{ class = 'GamePlayEvents', triggerTypePass = 'AddProduct', optionalValuePass = '#s1', uniqueValues = true }", {"AddProduct #d1", "AddProduct #d1", "AddProduct #s1"}, 2, 0, 10},
        // The five fixed rules.
        {"{ class = 'DontMakeAnyCheckoutCombosEvent' }", {"CheckoutCustomer 1", "CheckoutCustomer 2", "CheckoutCustomer 1", "CheckoutCustomer 3"}, 0, 2, 10},
        {"{ class = 'DontRepeatProductEvent' }", {"AddProduct #d1", "AddProduct #d1", "AddProduct #d1", "AddProduct #s1", "AddProduct #d1"}, 0, 2, 10},
        {"{ class = 'EndlessLevelEvent' }", {"CustomerGroupLeave c1", "CustomerGroupLeave c2", "CompleteOrder c3"}, 2, 0, 10},
        // Serving the second before the first fails, and the first is then compared with the next.
        {"{ class = 'FirstComeFirstServeEvent' }", {"ProductOrdered c1", "ProductOrdered c2", "CompleteOrder c2", "CompleteOrder c1"}, 0, 2, 10},
        {"{ class = 'FirstComeFirstServeEvent' }", {"ProductOrdered c1", "ProductOrdered c2", "CompleteOrder c1", "CompleteOrder c2"}, 0, 0, 10},
        {"{ class = 'FirstComeFirstServeEvent' }", {"ProductOrdered c1", "ProductOrdered c2", "AngryLeave c1", "CompleteOrder c2"}, 0, 0, 10},
        // Nobody ordered it; one more than ordered; dropped and put on again; an angry leave.
        {"{ class = 'OnlyOrderedProductsEvent' }", {"AddProduct #d1"}, 0, 1, 10},
        {"{ class = 'OnlyOrderedProductsEvent' }", {"ProductOrdered c1", "AddProduct #d1", "AddProduct #d1"}, 0, 1, 10},
        {"{ class = 'OnlyOrderedProductsEvent' }", {"ProductOrdered c3", "AddProduct #d1", "DropProduct #d1", "AddProduct #d1", "AddProduct #s1"}, 0, 0, 10},
        {"{ class = 'OnlyOrderedProductsEvent' }", {"ProductOrdered c1", "LeaveAngry c1", "AddProduct #d1"}, 0, 1, 10},
        {"{ class = 'OnlyOrderedProductsEvent' }", {"DropProduct #s1", "AddProduct #s1", "LeaveAngry c2", "LeaveAngry c2", "ProductOrdered c2", "AddProduct #s1"}, 0, 0, 10},
    };
    for (const Case& c : cases) {
        // Inserting after the opening brace turns "{ class = ..." into "{ eventSteps = 10, class =
        // ...". Ten is more than any row uses up, so no sequence runs out of steps before its last
        // trigger.
        const std::string desc = std::string(c.desc).insert(1, " eventSteps = 10,");
        // A fresh level for each row keeps counters, orders and the last product from carrying
        // over to the next.
        RuleLevel g(desc);
        for (const char* t : c.triggers) g.send(t);
        SCOPED_TRACE(desc + " " + ::testing::PrintToString(c.triggers));
        EXPECT_EQ(g.event->eventStepsPassed, c.passed);
        EXPECT_EQ(g.event->eventStepsFailed, c.failed);
        EXPECT_EQ(g.event->eventSteps, c.steps);
        // The streamed message is evaluated only when the expectation fails, so `front()` is not
        // called on an empty list.
        EXPECT_TRUE(g.rt.assertions().empty()) << g.rt.assertions().front();
    }
}

// The rules that only ever fail steps keep, at the shift's end, the steps the player did not
// lose; a description may choose otherwise.
TEST(EventRules, TheRulesThatOnlyFailKeepTheirUndecidedSteps) {
    // ComboEvent appears twice because `failOnOther` turns it into a rule that only fails steps,
    // which changes its mode. DontRepeatProductEvent appears twice to show that the
    // `undecidedSteps` key wins over the mode the rule would otherwise have.
    const std::pair<const char*, host::UndecidedSteps> cases[] = {
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer' }", host::UndecidedSteps::Fail},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', failOnOther = true }", host::UndecidedSteps::Pass},
        {"{ class = 'GamePlayEvents' }", host::UndecidedSteps::Fail},
        {"{ class = 'EndlessLevelEvent' }", host::UndecidedSteps::Fail},
        {"{ class = 'DontMakeAnyCheckoutCombosEvent' }", host::UndecidedSteps::Pass},
        {"{ class = 'DontRepeatProductEvent' }", host::UndecidedSteps::Pass},
        {"{ class = 'FirstComeFirstServeEvent' }", host::UndecidedSteps::Pass},
        {"{ class = 'OnlyOrderedProductsEvent' }", host::UndecidedSteps::Pass},
        {"{ class = 'DontRepeatProductEvent', undecidedSteps = 'fail' }", host::UndecidedSteps::Fail},
    };
    for (const auto& [desc, mode] : cases) {
        SCOPED_TRACE(desc);
        RuleLevel g(desc);
        EXPECT_EQ(g.event->undecidedSteps(), mode);
    }
    // Of 3 steps the repeated #d1 fails one. Ending the event passes the 2 still undecided, yet
    // the event as a whole does not count as passed because of the lost step.
    RuleLevel g("{ class = 'DontRepeatProductEvent', eventSteps = 3 }");
    for (const char* t : {"AddProduct #d1", "AddProduct #d1"}) g.send(t);
    g.event->end(false);
    EXPECT_EQ(g.event->eventStepsPassed, 2);
    EXPECT_FALSE(g.event->passed()) << "one step was lost";
}

// The keys are checked while the registry builds the event, so a plain game is enough and nothing
// has to be adopted or started.
TEST(EventRules, BadRuleKeysAreErrorsNamingThem) {
    // Each text is only a part of the expected message. The bad values are a number and an empty
    // table where a trigger type belongs, and a word where ComboEvent wants a number.
    const std::pair<const char*, const char*> cases[] = {
        {"{ class = 'ComboEvent', triggerTypePass = 5 }", "ComboEvent: triggerTypePass must name a trigger type, got 5"},
        {"{ class = 'ComboEvent', triggerTypePass = 'CheckoutCustomer', optionalValuePass = 'many' }", "ComboEvent: optionalValuePass must be a number"},
        {"{ class = 'GamePlayEvents', triggerTypeRemove = {} }", "GamePlayEvents: triggerTypeRemove must name a trigger type"},
    };
    for (const auto& [desc, said] : cases) {
        testing::Game g;
        try {
            g.rt.registry().build(testing::lit(desc).asTable());
            // Reached only if the build returns normally; without it a description that is wrongly
            // accepted would go unnoticed.
            ADD_FAILURE() << desc << " built";
        } catch (const core::Error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(said));
        }
    }
}

// A level without a default tray cannot count what goes on it.
TEST(EventRules, OnlyOrderedProductsWantsTheLevelsTray) {
    // The fixture still finishes its setup: the missing tray is noted in the runtime's list of
    // assertions, exactly once, and not thrown.
    RuleLevel g("{ class = 'OnlyOrderedProductsEvent' }", false);
    EXPECT_THAT(g.rt.assertions(), ::testing::ElementsAre("level dont have tray"));
}

}  // namespace
}  // namespace atelier::game
