/*
 * Plays one customer's visit from start to finish in the real chapter 1 location, with a
 * description that sends a single customer. The fixture loads the level and records event types in
 * triggers; the tests then advance time until a condition holds, click nodes as a player would,
 * and check the customer, the score and the level's counters. One test serves the customer through
 * to payment, the other leaves the customer alone until it goes away angry. The steps build on one
 * another, so a missed condition ends the test.
 */
#include <gmock/gmock.h>

#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Station.hpp"
#include "host/nodes/Input.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "levelFixture.hpp"

namespace atelier::host {
namespace {
using core::Value;
using ::testing::Contains;
using testing::inOrder;

// Chapter 1's location from the real content, with a description that sends one customer.
class CustomerTest : public ::testing::Test {
protected:
    Engine engine;
    core::Runtime& rt = engine.runtime();
    Level* level = nullptr;
    std::vector<std::string> triggers;

    void SetUp() override {
        // The listener is added before the level is loaded, so events sent while loading are
        // recorded too.
        EventManager::of(rt).addListener([this](const core::Str& type, const Value&) { triggers.push_back(type.str()); });
        level = &testing::loadContentLevel(engine, LevelInfo{2, 1, 4, 0}, "chapters/season02/chapter01/level04/level",
                                           testing::levelData() / "descriptions" / "oneCustomer.tbl");
    }
    void tick(double ms) { rt.service<Frame>().tick(ms); }
    bool tickUntil(const std::function<bool()>& done, double limitMs) { return testing::tickUntil(rt, done, limitMs); }
    // Walks the nodes of the system layer and returns the first customer not marked obsolete, or
    // null when there is none. The description sends one customer, so the first is the one meant.
    Customer* customer() const {
        for (GameNode* node = &level->systemLayer(); node; node = node->getNext(&level->systemLayer())) {
            if (auto* c = dynamic_cast<Customer*>(node); c && !c->obsolete()) return c;
        }
        return nullptr;
    }
    void click(GameNode& node) { rt.service<Input>().click(node); }
    std::size_t onTray() const { return level->getDefaultTray()->products().size(); }
};

TEST_F(CustomerTest, OneCustomerWalksInOrdersIsServedPaysAndLeaves) {
    ASSERT_TRUE(tickUntil([&] { return customer() != nullptr; }, 1000));
    Customer& c = *customer();
    // The node is removed at the end of the visit and c must not be used after that; the reference
    // can still be asked, and gives null once the object is gone.
    const core::ObjectRef ref = c.ref();
    EXPECT_EQ(c.group()->main(), &c);
    EXPECT_EQ(c.getMood(), 3);  // the level value "startMood"

    ASSERT_TRUE(tickUntil([&] { return c.isOrdering(); }, 20000));
    EXPECT_EQ(c.station()->name().str(), "counter");
    EXPECT_EQ(c.currentBehaviourIndex, 2);
    ASSERT_NE(c.balloon(), nullptr);
    EXPECT_EQ(c.balloon()->slotCount(), 1);
    EXPECT_EQ(level->countNonLeavingCustomers(), 1);

    // Serving takes two clicks: the stand brings the product to the tray, then the customer takes
    // it. The second click waits until the product has arrived.
    click(*level->getObject(core::Str("sunglasses_stand")));
    ASSERT_TRUE(tickUntil([&] { return onTray() == 1; }, 5000));
    click(c);
    ASSERT_TRUE(tickUntil([&] { return !c.isOrdering(); }, 5000));
    EXPECT_EQ(onTray(), 0u);
    // Kept so that the check after the checkout proves that paying adds points of its own.
    const double served = level->score();
    EXPECT_GE(served, 25);  // the product's points, and the quick bonus

    ASSERT_TRUE(tickUntil([&] { return c.isWaitingForCheckout(); }, 20000));
    EXPECT_EQ(c.station()->name().str(), "register");
    click(*level->getObject(core::Str("register")));
    ASSERT_TRUE(tickUntil([&] { return c.hasPaid; }, 5000));
    EXPECT_GT(level->score(), served);

    ASSERT_TRUE(tickUntil([&] { return !ref.get(); }, 20000));  // out of the door and removed
    EXPECT_EQ(level->countNonLeavingCustomers(), 0);
    EXPECT_EQ(level->get(core::Str("customersServed")).asNumber(), 1);
    EXPECT_TRUE(inOrder(triggers, {"ProductOrdered", "onCharacterWorkAssigned", "AddProduct", "CompleteOrder", "QuickBonus",
                                   "CheckoutCustomer", "CustomerGroupLeave"}))
        << ::testing::PrintToString(triggers);
}

TEST_F(CustomerTest, ACustomerLeftAloneLeavesAngryByTheExitsAngryWay) {
    ASSERT_TRUE(tickUntil([&] { return customer() && customer()->isOrdering(); }, 20000));
    Customer& c = *customer();
    const core::ObjectRef ref = c.ref();
    // Nobody serves the customer, so the mood falls from its start value to 0. From then on the
    // customer is leaving and is no longer counted, though the node still has to walk out.
    ASSERT_TRUE(tickUntil([&] { return c.isAngry; }, 60000));
    EXPECT_EQ(c.getMood(), 0);
    EXPECT_TRUE(c.isLeaving);
    EXPECT_EQ(level->countNonLeavingCustomers(), 0);
    // Both coordinates are compared exactly, so the customer has to stop on the point itself;
    // passing near it is not enough.
    ASSERT_TRUE(tickUntil([&] { return c.x() == 2246 && c.y() == 369; }, 20000));  // the exit's way out for the angry
    EXPECT_EQ(c.station()->name().str(), "exit");
    ASSERT_TRUE(tickUntil([&] { return !ref.get(); }, 20000));
    EXPECT_THAT(triggers, Contains("LeaveAngry"));
    EXPECT_THAT(triggers, Contains("AngryLeave"));
    EXPECT_EQ(level->get(core::Str("customersLost")).asNumber(), 1);
    EXPECT_EQ(level->score(), 0);
}

}  // namespace
}  // namespace atelier::host
