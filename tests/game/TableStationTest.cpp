/*
 * Drives a TableStation through a customer visit: seating, thinking, ordering, eating, leaving and
 * cleaning. Many of the tests build a TableLevel, which places chairs, table, register and door
 * and starts the level, then add a customer group and step the clock until a condition on the
 * table holds. No worker serves in those tests: the test itself calls deliver() on the main
 * customer's order, and checkout() on the register where payment matters. Other tests set the
 * table's fields and call its methods by hand, so that one rule can be checked without playing a
 * visit. The last test lets an AutoPlayer play a catalogue level and samples one table's state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level/placeholderClasses.hpp"
#include "game/stations/TableStation.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/customers/Customer.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/customers/OrderBalloon.hpp"
#include "host/customers/customerSim.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Chair.hpp"
#include "host/level/LevelHints.hpp"
#include "host/tasks/OrderTask.hpp"
#include "objectWorkSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::inOrder;
using testing::L;
using testing::point;
using testing::T;
using testing::WorkLevel;

// A level with one table, its chairs and a register; customers come as real groups.
struct TableLevel : WorkLevel {
    TableStation* table = nullptr;
    host::LevelObject* register_ = nullptr;
    // Event type names in the order they were sent. The listener that fills this captures `this`,
    // so a TableLevel must stay where it was built and not be copied or moved.
    std::vector<std::string> triggers;

    // Changes `tableSetup` in place: class, name, x and y are overwritten, while the chair list is
    // filled in only when the test brought none.
    explicit TableLevel(TablePtr tableSetup = T({}), int chairCount = 3) {
        // Registered before any object is made and before the level starts, so that events sent
        // during setup are recorded too.
        host::EventManager::of(rt).addListener([this](const Str& type, const Value&) { triggers.push_back(type.str()); });
        TablePtr ids = Table::make();
        // With three chairs, x runs 100, 110, 120 and worldFloor 10, 9, 8. The floor falls as the
        // number rises, so an order by floor is the reverse of the order by name.
        for (int i = 0; i < chairCount; ++i) {
            const std::string name = "chair" + std::to_string(i + 1);
            object(T({{"class", "Chair"}, {"name", name}, {"x", 100.0 + 10 * i},
                      {"y", 100}, {"workPos", point(100.0 + 10 * i, 110)}, {"worldFloor", 10.0 - i}}));
            ids->append(name);
        }
        tableSetup->set("class", "TableStation");
        tableSetup->set("name", "table");
        if (tableSetup->get(Str("chairsIds")).isNil()) tableSetup->set("chairsIds", ids);
        tableSetup->set("x", 100);
        tableSetup->set("y", 100);
        table = dynamic_cast<TableStation*>(&object(tableSetup));
        register_ = &object(T({{"class", "Station"}, {"name", "register"}, {"checkout", true}, {"x", 120}, {"y", 100}}));
        object(T({{"class", "Station"}, {"name", "door"}, {"x", 130}, {"y", 100}}));
        // The route a group follows under the name "dine", which `group` passes as behaviourID:
        // table first, then register, then door, with only the door left optional.
        level->set(Str("customerBehaviours"),
                   T({{"dine", L({T({{"station", "table"}, {"mandatory", true}}),
                                  T({{"station", "register"}, {"mandatory", true}}),
                                  T({{"station", "door"}})})}}));
        level->start();
    }
    // A group of `size` that thinks 1 s and eats 2 s; its order is given by hand (`deliver`).
    // The members start 600 apart, so they reach the table one after another.
    host::CustomerGroup* group(int size) {
        // guest1 starts at x 100, guest2 at 700 and guest3 at 1300. Numbering restarts with each
        // group, so two groups in one level have members of the same names.
        TablePtr members = Table::make();
        for (int i = 0; i < size; ++i) {
            members->append(T({{"class", "Customer"}, {"name", "guest" + std::to_string(i + 1)},
                               {"x", 100.0 + 600 * i}, {"y", 100}, {"thinkTime", 1000},
                               {"eatingTime", 2000}, {"orderProducts", L({"#a1"})}}));
        }
        auto* g = dynamic_cast<host::CustomerGroup*>(&level->systemLayer().newChild(
            T({{"class", "CustomerGroup"}, {"customers", members}, {"size", size}, {"behaviourID", "dine"}})));
        // The group joins a level that has already been started, so its initialization is called
        // by hand before a test gets hold of it.
        g->onInitialized();
        return g;
    }
    bool tickUntil(const std::function<bool()>& done, double limitMs) { return host::testing::tickUntil(rt, done, limitMs); }
    // Null while the customer's first task is not an OrderTask, which lets tests use the result as
    // the sign that the order has been placed.
    host::OrderTask* orderOf(host::Customer* c) const { return dynamic_cast<host::OrderTask*>(firstTaskOf(c)); }
    std::string state() const { return table->state.str(); }
};

TEST(TableStation, ChairsNamedByTheMisspeltKeyAreFoundSortedByFloorAndGetPlates) {
    // Four names but only three chairs: "missing" names no object and must be skipped without
    // leaving a gap in the chairs or counting towards maxOccupants.
    const TablePtr ids = L({"chair1", "missing", "chair2", "chair3"});
    TableLevel g(T({{"chairsIds", ids}, {"plateImage", "images/plate"}}));
    TableStation& t = *g.table;
    EXPECT_EQ(t.chairIds, Value(ids));
    ASSERT_EQ(t.chairs->length(), 3u);
    EXPECT_EQ(t.maxOccupants, 3);
    // worldFloor 10, 9, 8: the last chair comes first.
    EXPECT_EQ(t.chairs->get(Value(1)).as<host::Chair>()->name().str(), "chair3");
    EXPECT_EQ(t.chairs->get(Value(3)).as<host::Chair>()->name().str(), "chair1");
    // The link goes both ways: the table lists its chairs, and each chair found is given its
    // table.
    EXPECT_EQ(t.chairs->get(Value(1)).as<host::Chair>()->table, Value(&t));
    // One plate is made for each chair, hidden until someone is served.
    ASSERT_EQ(t.plates->length(), 3u);
    for (const Value& p : t.plates->array()) EXPECT_FALSE(p.as<host::GameNode>()->visible());
    EXPECT_EQ(t.get(Str("isDirty")), Value(false));
    EXPECT_EQ(t.state.str(), "available");
    EXPECT_TRUE(t.clickable());
}

TEST(TableStation, MayOccupyOnlyForOneGroupThatFitsAtACleanVisibleTable) {
    // With two chairs the pair just fits and the trio is one too many. The clock never runs in
    // this test, so currentGroup holds only what a case puts there.
    TableLevel g(T({}), 2);
    host::CustomerGroup* pair = g.group(2);
    host::CustomerGroup* trio = g.group(3);
    host::Customer* guest = pair->main();
    host::Customer* stranger = trio->main();
    struct Case {
        const char* what;
        std::function<void(TableStation&)> arrange;
        host::Customer* who;
        bool expected;
    };
    const Case cases[] = {
        {"a free table", [](TableStation&) {}, guest, true},
        {"a group larger than the chairs", [](TableStation&) {}, stranger, false},
        {"its own group's table", [&](TableStation& t) { t.currentGroup = Value(pair); }, guest, true},
        {"another group's table", [&](TableStation& t) { t.currentGroup = Value(trio); }, guest, false},
        {"a dirty table", [](TableStation& t) { t.isDirty = true; }, guest, false},
        {"a hidden table", [](TableStation& t) { t.setVisible(false); }, guest, false},
    };
    // The cases share one table, so the three fields that they change are put back first;
    // otherwise the dirt or the group of one case would decide the next.
    for (const Case& c : cases) {
        TableStation& t = *g.table;
        t.currentGroup = Value();
        t.isDirty = false;
        t.setVisible(true);
        c.arrange(t);
        EXPECT_EQ(t.mayOccupy(Value(c.who)), c.expected) << c.what;
    }
}

TEST(TableStation, AGroupSitsThinksOrdersEatsLeavesAndTheTableIsCleaned) {
    TableLevel g;
    TableStation& t = *g.table;
    host::CustomerGroup* grp = g.group(3);
    host::Customer* main = grp->main();
    std::vector<std::string> states;
    // Called inside the tick conditions, it samples the state as time passes and keeps only
    // changes, so a state lasting many ticks appears once.
    auto note = [&] {
        if (states.empty() || states.back() != g.state()) states.push_back(g.state());
    };

    // The first two wait at their chairs, unseated and with their mood drop as it was.
    ASSERT_TRUE(g.tickUntil([&] { note(); return t.occupantsAtTable == 2; }, 10000));
    // The table belongs to the group as soon as members arrive, but chairs are not taken until the
    // whole group is there: with two of three present the state is only "occupied".
    EXPECT_EQ(t.currentGroup, Value(grp));
    EXPECT_EQ(g.state(), "occupied");
    for (const Value& c : t.chairs->array()) EXPECT_FALSE(c.as<host::Chair>()->occupied);

    ASSERT_TRUE(g.tickUntil([&] { note(); return g.state() == "thinking"; }, 5000));
    EXPECT_EQ(main->currentAnimation(), Value("think"));  // the main customer thinks of the order
    for (host::Customer* c : grp->members()) {
        if (c != main) {
            EXPECT_EQ(c->currentAnimation(), Value("read"));
        }
        // The mood drop is off while the group thinks and must be on again once the order stands,
        // as checked below.
        EXPECT_FALSE(c->moodDropEnabled);
        EXPECT_TRUE(c->get(Str("chair")).as<host::Chair>()->occupied);
    }
    // One sound for the whole group, not one for each of its three members.
    EXPECT_EQ(g.logged("sound", "sound/gameplay/customer/balloon_think"), 1u);

    ASSERT_TRUE(g.tickUntil([&] { note(); return g.orderOf(main) != nullptr; }, 3000));
    EXPECT_EQ(g.state(), "ordered");
    EXPECT_TRUE(main->isOrdering());
    for (host::Customer* c : grp->members()) EXPECT_TRUE(c->moodDropEnabled);
    // Takes the place of a worker bringing the order; the group would not start eating without it.
    g.orderOf(main)->deliver();

    ASSERT_TRUE(g.tickUntil([&] { note(); return g.state() == "eating"; }, 1000));
    for (host::Customer* c : grp->members()) EXPECT_EQ(c->currentAnimation(), Value("eat"));
    ASSERT_TRUE(g.tickUntil([&] { note(); return t.isDirty; }, 3000));
    // A dirty table reuses its order balloon as a one-slot sign asking for cleaning, and a level
    // hint goes with it.
    auto* sign = t.orderBalloon.as<host::OrderBalloon>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->slotCount(), 1);
    EXPECT_EQ(host::LevelHints::of(g.rt).active().size(), 1u);

    // The others wait at the table until the main customer has paid at the register.
    ASSERT_TRUE(g.tickUntil([&] { return host::customerSim::hasCustomersToCheckOut(*dynamic_cast<host::Station*>(g.register_)); }, 5000));
    // Eating is over and the main customer stands at the register, yet the group still holds the
    // table, so no other group can take it.
    EXPECT_NE(t.currentGroup, Value());
    host::customerSim::checkout(*dynamic_cast<host::Station*>(g.register_));
    ASSERT_TRUE(g.tickUntil([&] { note(); return t.currentGroup.isNil(); }, 5000));
    EXPECT_TRUE(t.isDirty);  // a reset leaves the dirt
    // No group holds the table any more, so it is the dirt alone that turns this newcomer away.
    EXPECT_FALSE(t.mayOccupy(Value(g.group(1)->main())));
    for (const Value& c : t.chairs->array()) EXPECT_FALSE(c.as<host::Chair>()->reserved);

    // The heroine cleans: the cleaning takes `cleanDuration`, the sign and hint go.
    EXPECT_EQ(t.getWorkCharacter(), Value(g.hero));
    // The click sends the heroine to work. The condition below does not call `note`, so the
    // recorded states end with the group's departure.
    t.onClick();
    ASSERT_TRUE(g.tickUntil([&] { return !t.isDirty; }, 5000));
    EXPECT_EQ(t.orderBalloon, Value());
    EXPECT_TRUE(host::LevelHints::of(g.rt).active().empty());
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/clean_sparkle"), 1u);
    // The last "available" was noted before the cleaning: state and isDirty are separate, and a
    // table can be available and dirty at once.
    EXPECT_TRUE(inOrder(states, {"available", "occupied", "thinking", "ordered", "eating", "eaten", "available"}));
    EXPECT_TRUE(inOrder(g.triggers, {"DirtyStation", "CleanStation"}));
}

TEST(TableStation, TheWorkerServesAtACleanTableAndCleansADirtyOne) {
    TableLevel g;
    TableStation& t = *g.table;
    host::CustomerGroup* grp = g.group(1);
    // The group is assigned by hand and the clock stands still, so the work methods are checked on
    // their own. At a clean table the worker's target is the main customer; at a dirty one it is
    // the table itself.
    t.currentGroup = Value(grp);
    EXPECT_EQ(t.getWorkTarget(Value(g.hero)), Value(grp->main()));
    EXPECT_EQ(t.getWorkCharacter(), Value(g.hero));

    t.isDirty = true;
    EXPECT_EQ(t.getWorkTarget(Value(g.hero)), Value(&t));
    const Value task = g.task(g.hero);
    EXPECT_EQ(t.onWorkStart(task), Value(true));
    // onWorkStart writes the cleaning time, in milliseconds, into the task it is given.
    EXPECT_EQ(task.asTable()->get(Str("duration")), Value(2000));
    EXPECT_EQ(g.hero->currentAnimation(), Value("clean"));
    EXPECT_EQ(t.loopingSample().str(), "sound/gameplay/hero/clean_fittingroom");
    // A second cleaner is refused while the first one works.
    host::Character* other = g.character("other");
    const Value refused = g.task(other);
    EXPECT_EQ(t.onWorkStart(refused), Value(false));
    // Cancelling the refused task must not silence the cleaning sound, which belongs to the first
    // worker, who is still busy.
    t.onWorkCancel(refused);
    EXPECT_EQ(t.loopingSample().str(), "sound/gameplay/hero/clean_fittingroom");
    t.onWorkFinish(task);
    EXPECT_FALSE(t.isDirty);
    EXPECT_EQ(t.loopingSample().str(), "");
    EXPECT_EQ(t.onWorkStart(g.task(other)), Value(false));  // nothing left to clean
}

// Dirty shows the last frame, so 1, 2, 3 and 4 frames give 0, 1, 2 and 3, and a count of 0 gives
// 0. Only objects with two or three frames have a clean picture; with one or four the object is
// hidden when clean. Only three frames leave room for an eating picture, frame 1.
TEST(TableStation, StateObjectsShowTheTableStateByTheirFrameCount) {
    struct Case {
        int frames;
        bool cleanVisible;
        int cleanFrame;
        int eatingFrame;
        int dirtyFrame;
    };
    // Each state starts from frame 5 on a visible object; 5 afterwards means left as it was.
    const Case cases[] = {
        {1, false, 5, 5, 0}, {2, true, 0, 5, 1}, {3, true, 0, 1, 2}, {4, false, 5, 5, 3}, {0, true, 5, 5, 0},
    };
    for (const Case& c : cases) {
        WorkLevel g;
        auto& sprite = dynamic_cast<host::Sprite&>(g.level->gameLayer().newChild(
            T({{"class", "SpriteExt"}, {"name", "curtain"}, {"frameCount", c.frames}})));
        auto& t = dynamic_cast<TableStation&>(g.object(T({{"class", "TableStation"}, {"stateObjectIds", L({"curtain"})}})));
        // The test does not start this level, so the table's level initialization is called by
        // hand; it comes after the sprite named in stateObjectIds has been made.
        t.onLevelInitialized();
        sprite.setFrame(5);
        t.changeObjectStates(Str("clean"));
        EXPECT_EQ(sprite.visible(), c.cleanVisible) << c.frames;
        EXPECT_EQ(sprite.frame(), c.cleanFrame) << c.frames;
        // Back to 5, so that an eating state that changes nothing can be told from one that sets a
        // frame.
        sprite.setFrame(5);
        t.changeObjectStates(Str("eating"));
        EXPECT_EQ(sprite.frame(), c.eatingFrame) << c.frames;
        t.changeObjectStates(Str("dirty"));
        // For one and four frames the clean state hid the object, so the dirty state has to show
        // it again as well as set its frame.
        EXPECT_TRUE(sprite.visible()) << c.frames;
        EXPECT_EQ(sprite.frame(), c.dirtyFrame) << c.frames;
    }
}

TEST(TableStation, PlatesShowForOccupiedChairsInTheirCleanOrDirtyFrame) {
    TableLevel g(T({{"plateImage", "images/plate"}}), 2);
    TableStation& t = *g.table;
    // Plates and chairs are paired by index: only chair 1 is occupied, so only plate 1 may show.
    t.chairs->get(Value(1)).as<host::Chair>()->occupied = true;
    for (const Value& p : t.plates->array()) p.as<host::Sprite>()->set(Str("frameCount"), 2);
    t.showPlates(true);
    EXPECT_TRUE(t.plates->get(Value(1)).as<host::Sprite>()->visible());
    EXPECT_FALSE(t.plates->get(Value(2)).as<host::Sprite>()->visible());
    t.setPlateState(true);
    EXPECT_EQ(t.plates->get(Value(1)).as<host::Sprite>()->frame(), 1);
    // A plate with a single frame has no dirty picture; asking for one must give frame 0, not a
    // frame 1 that it lacks.
    t.plates->get(Value(2)).as<host::Sprite>()->set(Str("frameCount"), 1);
    t.setPlateState(true);
    EXPECT_EQ(t.plates->get(Value(2)).as<host::Sprite>()->frame(), 0);
    t.showPlates(false);
    EXPECT_FALSE(t.plates->get(Value(1)).as<host::Sprite>()->visible());
}

TEST(TableStation, ASeatedCustomerStartsItsAnimationOnAFrameItHas) {
    for (int frames : {0, 1, 4}) {
        TableLevel g(T({}), 1);
        host::Customer* main = g.group(1)->main();
        // Set before the customer is seated, since that is when the starting frame is chosen.
        main->set(Str("frameCount"), frames);
        ASSERT_TRUE(g.tickUntil([&] { return g.state() == "thinking"; }, 5000)) << frames;
        EXPECT_GE(main->frame(), 0) << frames;
        // Four frames allow 0 to 3 and one frame allows only 0. The max keeps the bound at 0, not
        // -1, for a customer without frames.
        EXPECT_LE(main->frame(), std::max(0, frames - 1)) << frames;
    }
}

TEST(TableStation, EatingLastsTheCustomersTimeTimesTheMultiplierAndCleanTableNeverDirtiesWhenSaid) {
    TableLevel g(T({{"eatingMultiplier", 2}, {"becomesDirty", false}}), 1);
    TableStation& t = *g.table;
    host::CustomerGroup* grp = g.group(1);
    host::Customer* main = grp->main();
    ASSERT_TRUE(g.tickUntil([&] { return g.orderOf(main) != nullptr; }, 10000));
    g.orderOf(main)->deliver();
    ASSERT_TRUE(g.tickUntil([&] { return g.state() == "eating"; }, 1000));
    double ate = 0;
    // The second condition ends the loop should the table never stop eating, so a failure shows as
    // a wrong time and not as a hang.
    while (g.state() == "eating" && ate < 10000) {
        g.tick(100);
        ate += 100;
    }
    // 2000 ms of eating time multiplied by 2 gives 4000; the tolerance is two of the 100 ms steps.
    EXPECT_NEAR(ate, 4000, 200);
    EXPECT_FALSE(t.isDirty);
    // No checkout is needed here: with a group of one, nobody stays behind at the table waiting
    // for the payer.
    ASSERT_TRUE(g.tickUntil([&] { return t.currentGroup.isNil(); }, 3000));
    EXPECT_TRUE(t.mayOccupy(Value(g.group(1)->main())));
}

TEST(TableStation, TheInstantCleanSeatsAGroupWaitingAtTheDirtyTable) {
    TableLevel g(T({}), 1);
    TableStation& t = *g.table;
    host::CustomerGroup* grp = g.group(1);
    // The group must have claimed the table before it is made dirty, because mayOccupy refuses a
    // dirty one.
    ASSERT_TRUE(g.tickUntil([&] { return t.currentGroup == Value(grp); }, 5000));
    t.isDirty = true;  // as a table left dirty under a group coming back to it
    ASSERT_TRUE(g.tickUntil([&] { return t.occupantsAtTable == 1; }, 5000));
    // The whole group of one is present, so only the dirt keeps it from being seated, and its mood
    // goes on dropping meanwhile.
    EXPECT_EQ(g.state(), "occupied");
    EXPECT_TRUE(grp->main()->moodDropEnabled);
    // No tick follows before the checks, so the seating has to happen within this call.
    t.clean(false);
    EXPECT_EQ(g.state(), "thinking");
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/clean_sparkle"), 1u);
}

TEST(TableStation, TheTableBlinksWhileASelectedEntertainerCouldEntertainItsGroup) {
    TableLevel g(T({}), 1);
    TableStation& t = *g.table;
    host::Character* entertainer = g.character("entertainer");
    // The table blinks only when both a group and a selected entertainer are there; the steps
    // below add one at a time. Each check follows a tick, because the blinking is updated as time
    // passes.
    g.level->set(Str("entertainer"), entertainer);
    g.tick(100);
    EXPECT_FALSE(t.isBlinking());
    t.currentGroup = Value(g.group(1));
    g.tick(100);
    EXPECT_FALSE(t.isBlinking());
    entertainer->selected = true;
    g.tick(100);
    EXPECT_TRUE(t.isBlinking());
    EXPECT_EQ(t.getWorkCharacter(), Value(entertainer));
    // The entertainer works at the table itself, whereas the heroine's target at a clean table is
    // the main customer.
    EXPECT_EQ(t.getWorkTarget(Value(entertainer)), Value(&t));
    entertainer->selected = false;
    g.tick(100);
    EXPECT_FALSE(t.isBlinking());
}

// The chapter 1 location's four tables, played through a shift of level 1.4.
TEST(TableStation, ChapterOneTablesSeatServeAndGetCleaned) {
    testing::Game game;
    core::Runtime& rt = game.rt;
    host::Level& level = host::testing::loadCatalogueLevel(game.engine, host::LevelInfo{2, 1, 4, 0});
    std::vector<TableStation*> tables;
    for (const char* name : {"stationFitting1", "stationFitting2", "stationShoes1", "stationShoes2"}) {
        auto* t = dynamic_cast<TableStation*>(level.getObject(Str(name)));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->chairs->length(), 1u) << name;
        EXPECT_EQ(t->maxOccupants, 1) << name;
        tables.push_back(t);
    }
    EXPECT_EQ(tables[0]->stateObjects->length(), 1u);
    std::vector<std::string> shoes;
    host::AutoPlayer player(rt);
    // Samples every 100 ms over 30 s of play, so a state that comes and goes within a single step
    // is not seen.
    for (int i = 0; i < 300; ++i) {
        player.play(100, 100);
        // The dirt is added to the state's name because the state alone returns to "available"
        // before the table is cleaned.
        const std::string s = tables[2]->state.str() + (tables[2]->isDirty ? "+dirty" : "");
        if (shoes.empty() || shoes.back() != s) shoes.push_back(s);
    }
    EXPECT_TRUE(inOrder(shoes, {"occupied", "thinking", "ordered", "eating", "available+dirty", "available"})) << ::testing::PrintToString(shoes);
}

}  // namespace
}  // namespace atelier::game
