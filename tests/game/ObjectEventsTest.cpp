#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/events/FixEvent.hpp"
#include "game/events/FunctionEvent.hpp"
#include "game/events/HiddenObjectEvent.hpp"
#include "game/events/MouseEvent.hpp"
#include "game/events/SabotageEvent.hpp"
#include "game/events/TimedTriggerEvent.hpp"
#include "game/events/VipCustomerEvent.hpp"
#include "game/props/HiddenObject.hpp"
#include "eventShopSupport.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Input.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {
using core::Str;
using core::Value;

using ObjectShop = testing::EventShop;

// What an event may take over on a level object, as each object holds it itself.
std::map<std::string, std::string> ownOperations(core::Runtime& rt, const host::Level& level) {
    std::map<std::string, std::string> out;
    const core::TablePtr objects = level.getObjects();
    for (const Value& v : objects->array()) {
        const auto* object = v.as<host::GameNode>();
        if (!object) continue;
        for (const char* op : {"onClick", "onWorkStart", "onWorkFinish", "allowWork", "addWorkTaskFor", "onTick", "defaultOnWorkStart", "passIt"}) {
            out[object->name().str() + "." + op] = rt.toText(object->rawget(Str(op)));
        }
    }
    return out;
}

// Every example event plays its shift with the automatic player; once it has ended, every
// object of the level holds the operations it holds in a level without the event (none of its
// own: the event took over and gave back).
TEST(ObjectEvents, EveryObjectHasItsOwnOperationsBackWhenTheEventEnds) {
    // Before any event: the location's objects as a level without one builds them.
    const std::map<std::string, std::string> before = [] {
        ObjectShop plain(std::filesystem::path(ATELIER_TEST_DATA_DIR) / "game" / "quietShift.tbl", false);
        return ownOperations(plain.rt, *plain.level);
    }();
    for (const char* example : {"playAnimationEvent", "vipCustomerEvent", "fixEvent", "hiddenObjectEvent", "functionEvent", "mouseEvent",
                                "timedTriggerEvent", "sabotageEvent"}) {
        SCOPED_TRACE(example);
        ObjectShop g(std::filesystem::path(ATELIER_CONTENT_DIR) / "examples" / "events" / (std::string(example) + ".tbl"), false);
        host::AutoPlayer player(g.rt, host::AutoPlayer::kDefaultSkill, 1);
        const core::ObjectRef ev = g.level->event().asObjectRef();
        ASSERT_NE(ev.as<host::Event>(), nullptr);
        g.level->call(Str("shiftStart"));
        for (double t = 0; t < 200000 && !ev.as<host::Event>()->ended(); t += 100) {
            player.step();
            g.tick(100);
        }
        ASSERT_TRUE(ev.as<host::Event>()->ended());
        std::string changed;
        for (const auto& [key, now] : ownOperations(g.rt, *g.level)) {
            const auto was = before.find(key);
            const std::string then = was == before.end() ? std::string("nil") : was->second;
            if (then != now) changed += key + " (" + then + " -> " + now + ") ";
        }
        EXPECT_EQ(changed, "");
        EXPECT_TRUE(g.rt.assertions().empty()) << g.rt.assertions().front();
    }
}

// The automatic player goes to repair whatever reads as broken, even an object it saw a moment
// ago as one that cannot break.
TEST(ObjectEvents, ThePlayerRepairsAnObjectThatComesToReadBroken) {
    ObjectShop g(std::filesystem::path(ATELIER_TEST_DATA_DIR) / "game" / "quietShift.tbl", false);
    host::GameNode* plain = nullptr;
    const core::TablePtr objects = g.level->getObjects();
    for (const Value& v : objects->array()) {
        auto* node = v.as<host::GameNode>();
        if (node && !plain && node->clickable() && node->isShown() && !node->derivesFrom(Str("Station")) && !node->derivesFrom(Str("IngredientButton")) &&
            node->get(Str("isBroken")).isNil()) {
            plain = node;
        }
    }
    ASSERT_NE(plain, nullptr);
    host::AutoPlayer player(g.rt, 1.0, 1);
    g.level->call(Str("shiftStart"));
    const auto clickedIt = [&] { return std::count(player.clicks().begin(), player.clicks().end(), plain->name().str()); };
    for (int frame = 0; frame < 20; ++frame) {
        player.step();
        g.tick(100);
    }
    ASSERT_EQ(clickedIt(), 0);
    plain->set(Str("isBroken"), true);
    for (int frame = 0; frame < 100 && clickedIt() == 0; ++frame) {
        player.step();
        g.tick(100);
    }
    EXPECT_GT(clickedIt(), 0) << plain->name().str();
}

// A name that matches no object is passed over: the others are still initialized, started,
// ticked and ended, and only they count steps.
TEST(ObjectEvents, AFixEventSkipsAMissingObject) {
    ObjectShop g("fix", R"(
levelDesc.objects[7400000005].objects[1].fixAmount = 2
levelDesc.objects[7400000005].objects[1].breakDelay = 1000
levelDesc.eventDesc = { class = "FixEvent", fixObjectNames = { "nowhere", "sewingmachine_broken" } }
)");
    auto& ev = g.event<FixEvent>();
    host::GameNode& machine = g.node("sewingmachine_broken");
    EXPECT_EQ(ev.eventSteps, 2);
    EXPECT_EQ(ev.fixObjects()->length(), 1u);
    EXPECT_EQ(machine.get(Str("event")), Value(&ev));
    EXPECT_TRUE(machine.visible());
    ASSERT_TRUE(g.until([&] { return machine.get(Str("isBroken")).truthy(); }, 3000)) << "ticked through the event";
    g.click(machine);
    ASSERT_TRUE(g.until([&] { return ev.eventStepsPassed == 1; }, 10000));
    g.level->call(Str("finishShift"));
    EXPECT_TRUE(ev.ended());
}

// A hidden object is visible from the event's initialization but clickable only from its start;
// one with startHidden fades in at the start. A click passes a step and pops the object away. A
// name that matches no object is asserted and counts no step.
TEST(ObjectEvents, HiddenObjectsAreFoundByClicks) {
    ObjectShop g("hidden", R"(
levelDesc.objects[7600000001] = { objects = { { class = "HiddenObject", name = "thimble", x = 640, y = 520 } } }
levelDesc.objects[7600000002] = { objects = { { class = "HiddenObject", name = "pin", x = 980, y = 1180, startHidden = true } } }
levelDesc.eventDesc = { class = "HiddenObjectEvent", name = "lost", hiddenObjectNames = { "thimble", "pin", "nowhere" } }
)");
    auto& ev = g.event<HiddenObjectEvent>();
    EXPECT_EQ(ev.eventSteps, 2);
    EXPECT_TRUE(g.asserted("hidden object nowhere could not be found"));
    auto& pin = dynamic_cast<HiddenObject&>(g.node("pin"));
    auto& thimble = dynamic_cast<HiddenObject&>(g.node("thimble"));
    EXPECT_TRUE(thimble.visible());
    EXPECT_TRUE(thimble.clickable());
    EXPECT_TRUE(pin.visible());
    g.click(thimble);
    EXPECT_EQ(ev.eventStepsPassed, 1);
    EXPECT_FALSE(thimble.clickable());
    g.tick(600);
    EXPECT_FALSE(thimble.visible()) << "popped away";
    g.click(pin);
    EXPECT_TRUE(ev.passed() || g.until([&] { return ev.passed(); }, 500));
}

TEST(ObjectEvents, AHiddenObjectWaitsForTheEventsStart) {
    ObjectShop g(testing::EventShop::write("hiddenStart", R"(
levelDesc.autoStartShift = false
levelDesc.objects[7600000001] = { objects = { { class = "HiddenObject", name = "thimble", x = 640, y = 520 } } }
levelDesc.objects[7600000002] = { objects = { { class = "HiddenObject", name = "pin", x = 980, y = 1180, startHidden = true } } }
levelDesc.eventDesc = { class = "HiddenObjectEvent", name = "lost", hiddenObjectNames = { "thimble", "pin" } }
)"),
                 false);
    host::GameNode& thimble = g.node("thimble");
    host::GameNode& pin = g.node("pin");
    EXPECT_TRUE(thimble.visible());
    EXPECT_FALSE(thimble.clickable());
    EXPECT_FALSE(pin.visible());
    g.level->call(Str("shiftStart"));
    EXPECT_TRUE(pin.visible());
    EXPECT_EQ(pin.alpha(), 0);
    EXPECT_TRUE(pin.clickable());
    g.tick(600);
    EXPECT_EQ(pin.alpha(), 1);
}

// The named methods of a target run as before, then pass, fail or remove a step; the
// exclamation sign goes with a pass and comes back while the event runs. A missing target is
// asserted. The methods are the targets' own again at the end.
TEST(ObjectEvents, AFunctionEventsMethodsDecideItsSteps) {
    ObjectShop g("function", R"(
levelDesc.eventDesc = { class = "FunctionEvent", name = "calls", eventSteps = 5, targetObjects = { "d1", "nowhere" },
	targetPassFunction = "passIt", targetFailFunction = "playSample", targetRemoveFunction = "removeIt",
	addExclamationMark = true, keepExclamationBetweenSteps = true }
)");
    auto& ev = g.event<FunctionEvent>();
    host::GameNode& d1 = g.node("d1");
    EXPECT_TRUE(g.asserted("target object nowhere could not be found in the level for function event 'calls'."));
    EXPECT_EQ(d1.get(Str("overheadSign")), Value("exclamation"));
    d1.call(Str("passIt"));
    EXPECT_EQ(ev.eventStepsPassed, 1);
    EXPECT_EQ(d1.get(Str("overheadSign")), Value("exclamation")) << "taken down and put up again";
    const std::size_t sounds = host::testing::logged(g.rt, "sound", "sound/test");
    d1.call(Str("playSample"), {Value("sound/test")});
    EXPECT_EQ(host::testing::logged(g.rt, "sound", "sound/test"), sounds + 1) << "the object's own method ran with its argument";
    EXPECT_EQ(ev.eventStepsFailed, 1);
    d1.call(Str("removeIt"));
    EXPECT_EQ(ev.eventSteps, 4);
    g.level->call(Str("finishShift"));
    EXPECT_TRUE(d1.rawget(Str("passIt")).isNil());
    EXPECT_TRUE(d1.rawget(Str("playSample")).isNil());
    EXPECT_TRUE(d1.get(Str("overheadSign")).isNil());
}

// With failWhenMiss every mouse that goes in uncaught fails a step, and may come out again; a
// caught mouse passes one and is done. The mice's own timers stay still meanwhile.
TEST(ObjectEvents, AMouseEventShowsItsMiceOneAtATime) {
    ObjectShop g("mice", R"(
levelDesc.eventDesc = { class = "MouseEvent", name = "mice", spawnDelay = 1000, showTime = 1000, failWhenMiss = true }
)");
    auto& ev = g.event<MouseEvent>();
    EXPECT_EQ(ev.eventSteps, 2);
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("showing"); }, 1500));
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("spawn"); }, 1500));
    EXPECT_EQ(ev.eventStepsFailed, 1);
    EXPECT_EQ(ev.MouseObjects.asTable()->length(), 2u) << "a missed mouse may come out again";
    ASSERT_TRUE(g.until([&] { return ev.eventState == Str("showing"); }, 1500));
    auto* shown = ev.currentMouse.as<host::GameNode>();
    ASSERT_NE(shown, nullptr);
    g.tick(300);
    EXPECT_EQ(g.level->get(Str("miceFound")).asNumber(0), 0);
    g.click(*shown);
    EXPECT_EQ(ev.eventStepsPassed, 1);
    EXPECT_EQ(ev.MouseObjects.asTable()->length(), 1u);
    EXPECT_EQ(g.level->get(Str("miceFound")).asNumber(0), 1);
    EXPECT_FALSE(shown->clickable());
    EXPECT_EQ(host::testing::logged(g.rt, "mouse", "out"), 2u) << "only the event shows them";
    EXPECT_TRUE(ev.ended() || g.until([&] { return ev.ended(); }, 500));
}

// A target table dirtied twice gets two timers; a character on the way freezes its bar; a
// table cleaned in time passes a step, one cleaned too late passes nothing.
TEST(ObjectEvents, ATimedTriggerEventTimesDirtyTables) {
    ObjectShop g("tables", R"(
levelDesc.eventDesc = { class = "TimedTriggerEvent", name = "tables", eventSteps = 3, eventTimer = 2000, targetObjects = { "stationFitting1" } }
)");
    auto& ev = g.event<TimedTriggerEvent>();
    host::GameNode& fitting = g.node("stationFitting1");
    host::GameNode& other = g.node("stationShoes1");
    other.call(Str("setDirty"), {true});
    EXPECT_TRUE(ev.entries().empty()) << "not a target";
    fitting.call(Str("setDirty"), {true});
    fitting.call(Str("setDirty"), {true});
    ASSERT_EQ(ev.entries().size(), 2u);
    auto* sign = fitting.get(Str("orderBalloon")).as<host::OrderBalloon>();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->timeBarShown());
    g.tick(500);
    host::EventManager::of(g.rt).eventTrigger(Str("onCharacterWorkAssigned"), &fitting);
    const double frozen = sign->fraction();
    g.tick(3000);
    EXPECT_EQ(sign->fraction(), frozen);
    EXPECT_GT(ev.entries().front().timeLeft, 0);
    fitting.call(Str("setDirty"), {false});
    EXPECT_EQ(ev.eventStepsPassed, 2);
    EXPECT_TRUE(ev.entries().empty());
    fitting.call(Str("setDirty"), {true});
    g.tick(2500);
    fitting.call(Str("setDirty"), {false});
    EXPECT_EQ(ev.eventStepsPassed, 2) << "cleaned after its time ran out";
}

// Each sneak run to its end is a sabotage that fails a step and blocks the shoe shelf a while;
// after sabotageAmount of them the saboteur stays and sneaks no more, and the steps left pass at
// the end. A click while it sneaks sends the heroine to shoo it, and it sneaks again.
TEST(ObjectEvents, ASaboteurSneaksSabotagesAndIsShooed) {
    ObjectShop g("sabotage", R"(
levelDesc.objects[7600000011] = { objects = { { class = "MirtCharacter", name = "saboteur", x = 1900, y = 760, clickable = false,
	baseAnimation = "images/characters/kitty/", defaultAnimation = "idle" } } }
levelDesc.eventDesc = { class = "SabotageEvent", name = "sabotage", eventSteps = 3,
	sabotagingObjectID = "saboteur", sneakAnimation = "sneak", sabotageAnimation = "sabotage",
	sabotagedProductID = "s1", sabotageDuration = 1000, sabotageAmount = 2 }
animationsDesc = animationsDesc or {}
animationsDesc[1] = { id = "sneak", list = { [1] = { class = "Task", duration = 1500 } }, tree = { 1 } }
animationsDesc[2] = { id = "sabotage", list = { [1] = { class = "Task", duration = 500 } }, tree = { 1 } }
)");
    auto& ev = g.event<SabotageEvent>();
    host::GameNode& saboteur = g.node("saboteur");
    host::GameNode& shelf = g.node("s1");
    EXPECT_TRUE(saboteur.clickable()) << "sneaking";
    g.click(saboteur);
    ASSERT_TRUE(g.until([&] { return host::testing::logged(g.rt, "event", "shoo") == 1; }, 3000));
    EXPECT_EQ(ev.eventStepsFailed, 0) << "shooed before the sneak's end";
    ASSERT_TRUE(g.until([&] { return ev.eventStepsFailed == 1; }, 8000));
    EXPECT_FALSE(shelf.clickable()) << "blocked";
    ASSERT_TRUE(g.until([&] { return shelf.clickable(); }, 1500)) << "for sabotageDuration";
    ASSERT_TRUE(g.until([&] { return ev.eventStepsFailed == 2; }, 8000));
    const std::size_t sneaks = host::testing::logged(g.rt, "event", "sneak");
    g.tick(8000);
    EXPECT_EQ(host::testing::logged(g.rt, "event", "sneak"), sneaks) << "no more sneaks after the last sabotage";
    EXPECT_EQ(ev.eventStepsFailed, 2);
    g.level->call(Str("finishShift"));
    EXPECT_EQ(ev.eventStepsPassed, 1);
    EXPECT_FALSE(ev.passed());
    EXPECT_TRUE(saboteur.rawget(Str("onClick")).isNil());
    EXPECT_TRUE(saboteur.rawget(Str("addWorkTaskFor")).isNil());
}

// The VIP behaviour's steps carry the event's onStart in the level's description, so every
// customer of it takes part; the last customer with nobody scheduled heads for the exit. Each
// LeaveAngry of the VIP fails exactly one step, another customer's none.
TEST(ObjectEvents, AVipFailsAStepEachTimeSheLeavesAngry) {
    ObjectShop g("vip", R"(
levelDesc.customerBehaviours.vipCustomer = { { station = "entrance" }, { station = "counter", mandatory = true, revisit = true } }
levelDesc.eventDesc = { class = "VipCustomerEvent", name = "vip", eventSteps = 3, behaviourId = "vipCustomer", trait = "c1senior" }
)");
    auto& ev = g.event<VipCustomerEvent>();
    const core::TablePtr steps = g.level->get(Str("customerBehaviours")).asTable()->get(Str("vipCustomer")).asTable();
    for (const Value& step : steps->array()) EXPECT_TRUE(step.asTable()->get(Str("onStart")).isFunction());
    auto* vip = ev.vipCustomer.as<host::Customer>();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->group()->get(Str("vipExit")).truthy()) << "nobody else is scheduled: she is the last, and leaves next";
    EXPECT_EQ(vip->behaviourList->get(static_cast<std::int64_t>(vip->behaviourList->length())).asTable()->get(Str("station")), Value("exit"));
    host::EventManager& bus = host::EventManager::of(g.rt);
    bus.eventTrigger(Str("LeaveAngry"), vip);
    bus.eventTrigger(Str("LeaveAngry"), vip);
    bus.eventTrigger(Str("LeaveAngry"), g.level->heroValue());
    EXPECT_EQ(ev.eventStepsFailed, 2);
}

}  // namespace
}  // namespace atelier::game
