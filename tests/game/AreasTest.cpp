/*
 * Plays trigger areas, the revolving door and the sewing machine inside a test level and checks
 * what they tell, show and leave behind. An area compares character positions on each tick and
 * sends its triggers to named objects or the level; the door answers one of those triggers with an
 * open, wait and close run. The sewing machine ties a worker's task to a minigame, for which the
 * level has one active place and a queue. The level structs build on each other and hold helpers
 * that turn tasks and calls into short texts. Since state carries over from tick to tick, the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/areas/OpenCloseDoor.hpp"
#include "game/areas/SewingMachine.hpp"
#include "game/areas/TriggerObject.hpp"
#include "game/minigames/MiniGame.hpp"
#include "miniGameSupport.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using core::Values;
using testing::point;
using testing::T;
using testing::WorkLevel;

void place(host::GameNode& node, double x, double y) { node.setPosition({x, y}); }

struct AreaLevel : WorkLevel {
    std::vector<std::string> fired;  // "<type> <characterName>" of each trigger told to "a"

    // The default box covers x from 100 up to 150 and y from 200 up to 240. The entries in more
    // are set last, so they can replace a default as well as add to it.
    TriggerObject& area(std::initializer_list<std::pair<Value, Value>> more = {}) {
        core::TablePtr setup = T({{"class", "TriggerObject"}, {"name", "area"}, {"left", 100},
                                  {"top", 200}, {"width", 50}, {"height", 40}});
        for (const auto& [k, v] : more) setup->set(k, v);
        return dynamic_cast<TriggerObject&>(level->gameLayer().newChild(setup));
    }
    // A target named "a" that notes what it is told.
    void target() {
        host::LevelObject& a = object(T({{"name", "a"}}));
        // This takes the place of the object's own handler. Argument 0 is the object itself, 1 the
        // trigger type and 2 the table of parameters.
        a.set(Str("handleTrigger"), core::makeFunction(Str("note"), [this](const Values& args) -> Values {
                  const core::TablePtr p = core::arg(args, 2).asTable();
                  const Value who = p ? p->get(Str("characterName")) : Value();
                  // First enter and last leave name no character and are noted as the type alone.
                  fired.push_back(core::arg(args, 1).asString() + (who.isString() ? " " + who.asString() : ""));
                  return {};
              }));
    }
    // Hands over the notes and leaves the list empty, so the next check sees only what came after.
    std::vector<std::string> take() { return std::exchange(fired, {}); }
};

TEST(TriggerArea, EnterAndLeaveAreToldOnceOnTheTickTheyHappen) {
    AreaLevel g;
    g.target();
    TriggerObject& area = g.area({{"objectToTrigger1", "a"}});
    host::Character* a = g.character("A");
    host::Character* b = g.character("B");
    // One row is one tick: where A and B stand, and what must be told. Who is inside carries over
    // from the row before, so rows cannot be reordered on their own.
    struct Row {
        double ax, ay, bx, by;
        std::vector<std::string> told;
    };
    const std::vector<Row> rows = {
        // inside at the first tick counts as entering; the left and top edges are inside
        {100, 200, 0, 0, {"trigger_onEnter A", "trigger_onFirstEnter"}},
        {100, 200, 149, 239, {"trigger_onEnter B"}},
        {100, 200, 149, 239, {}},
        // left + width is outside
        {150, 200, 149, 239, {"trigger_onLeave A"}},
        // top + height is outside; the last one out
        {150, 200, 120, 240, {"trigger_onLeave B", "trigger_onLastLeave"}},
        // two on one tick: one first enter
        {110, 210, 120, 220, {"trigger_onEnter A", "trigger_onEnter B", "trigger_onFirstEnter"}},
        {0, 0, 120, 220, {"trigger_onLeave A"}},
        {0, 0, 0, 0, {"trigger_onLeave B", "trigger_onLastLeave"}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        place(*a, rows[i].ax, rows[i].ay);
        place(*b, rows[i].bx, rows[i].by);
        g.tick(16);
        // The third row expects nothing, which proves that a character who stays inside is not
        // told again.
        EXPECT_EQ(g.take(), rows[i].told) << "tick " << i + 1;
    }
    EXPECT_EQ(area.getNumCharactersInside(), 0);
}

TEST(TriggerArea, AnInactiveAreaFreezesWhoIsInside) {
    AreaLevel g;
    g.target();
    TriggerObject& area = g.area({{"objectToTrigger1", "a"}});
    host::Character* a = g.character("A");
    place(*a, 120, 220);
    g.tick(16);
    g.take();
    area.set(Str("active"), false);
    place(*a, 0, 0);
    g.tick(16, 3);
    EXPECT_TRUE(g.take().empty());
    // A has walked out, but an inactive area does not look, so it still counts 1 inside.
    EXPECT_EQ(area.getNumCharactersInside(), 1);
    area.set(Str("active"), true);
    g.tick(16);
    // The leaving is told late, on the first active tick. A was the only one inside, so it is the
    // last leave too.
    EXPECT_EQ(g.take(), (std::vector<std::string>{"trigger_onLeave A", "trigger_onLastLeave"}));
}

TEST(TriggerArea, TellsEachSetTargetInOrderThenTheLevel) {
    AreaLevel g;
    // The targets are given out of order and with gaps in their numbers. They are told by number,
    // 1, 3, 20, whereas sorting the keys as text would put 20 before 3.
    TriggerObject& area = g.area({{"triggerPrefix", "zone"},
                                  {"objectToTrigger1", "a"},
                                  {"objectToTrigger20", "z"},
                                  {"objectToTrigger3", "c"},
                                  {"fireToLevel", true}});
    std::vector<Values> calls;
    // Both kinds of message pass through the level's fireTrigger, so one recording shows the order
    // between targets and level.
    g.record(*g.level, "fireTrigger", calls);
    host::Character* a = g.character("A");
    place(*a, 120, 220);
    g.tick(16);
    std::vector<std::string> seen;
    for (const Values& c : calls) {
        const core::TablePtr p = core::arg(c, 2).asTable();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->get(Str("triggerObject")), Value(&area));
        const Value to = p->get(Str("name"));
        // A message for a target has "object" as its argument, with the target and trigger type in
        // the table, giving "object a zone_onEnter A". The level's own message has the trigger
        // itself as argument and no type, giving "zone_onEnter nil A".
        seen.push_back(core::arg(c, 1).asString() + " " + (to.isString() ? to.asString() + " " : "") + p->get(Str("type")).describe() + " " +
                       p->get(Str("characterName")).describe());
        // This picks the message to the level itself, since those to targets have "object" in this
        // place.
        if (core::arg(c, 1) == Value("zone_onEnter")) {
            EXPECT_EQ(p->get(Str("character")), Value(a));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "object a zone_onEnter A", "object c zone_onEnter A", "object z zone_onEnter A", "zone_onEnter nil A",
                        "object a zone_onFirstEnter nil", "object c zone_onFirstEnter nil", "object z zone_onFirstEnter nil",
                        "zone_onFirstEnter nil nil"}));
}

// --- the revolving door ---

struct DoorLevel : AreaLevel {
    OpenCloseDoor& door;
    // A dynamic_cast to a reference throws when the object is of another class, so a wrong setup
    // stops the test here. The level base is complete by then, which object needs.
    DoorLevel() : door(dynamic_cast<OpenCloseDoor&>(object(T({{"class", "OpenCloseDoor"}, {"name", "door"},
                                                               {"defaultAnimation", "door"}})))) {}
    // What the door is doing: "open", "wait", "close" or "" when still.
    std::string phase() {
        // The phase is read from the door's first task: a bare Task is the pause, and in a task of
        // another class the backwards flag tells closing from opening.
        host::Task* t = firstTaskOf(&door);
        if (!t) return "";
        if (t->className() == Str("Task")) return "wait";
        return t->get(Str("backwards")).truthy() ? "close" : "open";
    }
    // The phase of each 50 ms tick until the door stands still.
    std::vector<std::string> swing(int maxTicks = 60) {
        std::vector<std::string> out;
        // The check for an empty list lets the first tick run. A door that does not stop yields 60
        // entries without the final empty one, so the comparison fails instead of hanging.
        for (int i = 0; i < maxTicks && (out.empty() || !out.back().empty()); ++i) {
            g_tick();
            out.push_back(phase());
        }
        return out;
    }
    void g_tick() { tick(50); }
};

std::vector<std::string> phases(int open, int wait, int close) {
    std::vector<std::string> out(static_cast<std::size_t>(open), "open");
    out.insert(out.end(), static_cast<std::size_t>(wait), "wait");
    out.insert(out.end(), static_cast<std::size_t>(close), "close");
    // The empty entry at the end is the tick on which the door is found still, which is also how
    // swing ends its list.
    out.emplace_back();
    return out;
}

TEST(Door, SetsUpAsAOneRunNotClickableDoor) {
    DoorLevel g;
    EXPECT_FALSE(g.door.clickable());
    EXPECT_FALSE(g.door.get(Str("doHighlight")).truthy());
    const core::TablePtr anim = g.door.get(Str("defaultAnim")).asTable();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->get(Str("animation")), Value("door"));
    EXPECT_EQ(anim->get(Str("cycles")), Value(1));
    EXPECT_EQ(anim->get(Str("holdFirstFrameTime")), Value(-150));
    // A door with its own revolvingFrameTime takes that number over as its defaultFrameTime.
    auto& other = dynamic_cast<OpenCloseDoor&>(g.object(T({{"class", "OpenCloseDoor"}, {"revolvingFrameTime", 120}})));
    EXPECT_EQ(other.defaultFrameTime, 120);
}

TEST(Door, AnAreaInFrontOpensItAndATriggerWhileClosingStartsItOver) {
    DoorLevel g;
    g.area({{"objectToTrigger1", "door"}});
    host::Character* a = g.character("A");
    place(*a, 120, 220);
    g.tick(1);  // the area tells the door after this tick's tasks have run
    // Ten ticks of 50 ms make 500 ms for each phase, so a whole swing takes 1500 ms.
    EXPECT_EQ(g.swing(), phases(10, 10, 10));
    EXPECT_EQ(g.logged("sound", "sound/plumo4/story/revolving_doors"), 1u);
    // halfway through closing, told again
    g.op(g.door, "handleTrigger", {"trigger_onFirstEnter", T({})});
    std::vector<std::string> first;
    // 25 ticks are 10 of opening, 10 of waiting and 5 of the 10 of closing.
    for (int i = 0; i < 25; ++i) {
        g.g_tick();
        first.push_back(g.phase());
    }
    EXPECT_EQ(first.back(), "close");
    g.op(g.door, "handleTrigger", {"trigger_onFirstEnter", T({})});
    // The full count from the first opening tick shows that the rest of the closing is dropped,
    // not played out first.
    EXPECT_EQ(g.swing(), phases(10, 10, 10));
    // The sound plays once per start: one by the area and two by the direct triggers.
    EXPECT_EQ(g.logged("sound", "sound/plumo4/story/revolving_doors"), 3u);
}

TEST(Door, IgnoresOtherTriggersAndOtherPrefixes) {
    DoorLevel g;
    g.op(g.door, "handleTrigger", {"trigger_onEnter", T({})});
    g.op(g.door, "handleTrigger", {"trigger_onLastLeave", T({})});
    g.area({{"objectToTrigger1", "door"}, {"triggerPrefix", "zone"}});
    place(*g.character("A"), 120, 220);
    // The area does fire here, but its triggers begin with "zone", and the door does not react to
    // those.
    g.tick(50, 4);
    EXPECT_EQ(g.phase(), "");
    EXPECT_EQ(g.logged("sound", "sound/plumo4/story/revolving_doors"), 0u);
    EXPECT_EQ(g.op(g.door, "onClick"), Value(true)) << "a click, where data allows one, swings it";
    EXPECT_EQ(g.swing(), phases(10, 10, 10));
}

// --- the sewing machine ---

struct SewingLevel : WorkLevel {
    // Members are initialised in this order, so the hands do not exist yet when the machine that
    // names them is created.
    SewingMachine& machine;
    host::LevelObject& hands;
    SewingLevel()
        : machine(dynamic_cast<SewingMachine&>(object(T({{"class", "SewingMachine"},
                                                          {"name", "machine"},
                                                          {"defaultAnimation", "sewing"},
                                                          {"workDuration", 1000},
                                                          {"workMiniGameID", "sew"},
                                                          {"sewingHandsID", "hands"}})))),
          hands(object(T({{"name", "hands"}, {"defaultAnimation", "hands_idle"}}))) {
        testing::setMiniGames(rt, {{"sew", testing::oneButtonMiniGame({{"sewingMinigame", true}})}, {"other", testing::oneButtonMiniGame()}});
        // By now the minigames are defined and both objects exist, so the machine can find its
        // hands by sewingHandsID.
        op(machine, "onLevelInitialized");
    }
    MiniGame* createMiniGame(const char* id) {
        return core::first(level->call(Str("createMiniGame"), {id, point(0, 0)})).as<MiniGame>();
    }
    // The level's one active place; a minigame created while it is taken waits in miniGameQueue.
    Value levelMiniGame() const { return level->get(Str("activeMiniGame")); }
    // Sends the heroine to the machine and lets the work begin.
    host::Task* work() {
        // The click sends the hero and the tick starts the work. The result is null if the hero
        // has no task by then, which callers check first.
        op(machine, "onClick");
        tick(16);
        return firstTaskOf(hero);
    }
};

TEST(SewingMachine, WorkRunsTheMinigameAndTheHandsCopyTheWorker) {
    SewingLevel g;
    EXPECT_EQ(g.machine.sewingHands, Value(&g.hands));
    host::Task* task = g.work();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->duration(), 1000);
    EXPECT_EQ(g.hero->currentAnimation(), Value("work"));
    EXPECT_EQ(g.hero->currentCycles(), -1);
    EXPECT_EQ(g.machine.currentAnimation(), Value("sewing"));
    // The hands follow one tick after the worker has changed animation.
    g.tick(16);
    EXPECT_EQ(g.hands.currentAnimation(), Value("work")) << "the hands mimic the worker";
    auto* game = g.machine.activeMiniGame.as<MiniGame>();
    ASSERT_TRUE(game);
    // Machine and level must hold the same minigame, or closing it through one would leave the
    // other pointing at it.
    EXPECT_EQ(g.levelMiniGame(), Value(game));
    std::vector<Values> done;
    g.record(g.machine, "onDressDone", done);
    testing::finishAllSteps(*game);  // a sewing minigame is won at once and leaves the level
    // 1500 ms carry the hero past the 1000 ms of work.
    g.tick(500, 3);
    EXPECT_EQ(done.size(), 1u) << "the minigame had all its steps done";
    EXPECT_EQ(g.firstTaskOf(g.hero), nullptr);
    EXPECT_EQ(g.hands.mimicking(), nullptr);
    EXPECT_EQ(g.hands.currentAnimation(), Value("work")) << "stopped hands keep what they showed";
}

TEST(SewingMachine, AnUnfinishedMinigameIsNoDress) {
    SewingLevel g;
    std::vector<Values> done;
    g.record(g.machine, "onDressDone", done);
    ASSERT_TRUE(g.work());
    // The time is the same as in the test before, but no step was done: the work still ends and
    // onDressDone is not called.
    g.tick(500, 3);
    EXPECT_TRUE(done.empty());
}

TEST(SewingMachine, RemembersALostMinigameUntilItsNextWork) {
    SewingLevel g;
    std::vector<Values> done;
    g.record(g.machine, "onDressDone", done);
    ASSERT_TRUE(g.work());
    testing::runOutOfTime(*g.machine.activeMiniGame.as<MiniGame>());
    EXPECT_TRUE(g.level->get(Str("miniGameFailed")).truthy()) << "the work waits on the loss";
    g.tick(500, 3);
    // The loss passes from the level to the machine: the level's flag is cleared with the end of
    // the work, while workMiniGameLost keeps the result for later questions.
    EXPECT_FALSE(g.level->get(Str("miniGameFailed")).truthy()) << "no later work inherits it";
    EXPECT_EQ(g.firstTaskOf(g.hero), nullptr);
    EXPECT_TRUE(g.machine.workMiniGameLost());
    EXPECT_TRUE(done.empty());
    // A work without a minigame of its own does not read the earlier one's.
    g.machine.workMiniGameID = Value();
    ASSERT_TRUE(g.work());
    g.tick(500, 3);
    // Starting a work has to reset the result even though, with workMiniGameID nil, no new
    // minigame comes to replace it.
    EXPECT_FALSE(g.machine.workMiniGameLost());
    EXPECT_TRUE(done.empty());
}

TEST(SewingMachine, ACancelledWorkClosesItsMinigameThroughTheLevel) {
    SewingLevel g;
    ASSERT_TRUE(g.work());
    g.tick(16);
    // This reference turns empty when the minigame is gone, whereas a raw pointer would dangle and
    // could not be asked.
    const core::ObjectRef game = g.machine.activeMiniGame.asObjectRef();
    ASSERT_TRUE(game);
    // The cancelling goes by the worker and not by the machine, so the machine has to clean up
    // from the end of a task it did not stop itself.
    host::TaskSystem::of(g.rt)->cancelAllTasksFor(Value(g.hero));
    EXPECT_TRUE(g.levelMiniGame().isNil()) << "the level is free again";
    // The object may live on until the next tick, so being gone and being no longer started are
    // both accepted.
    EXPECT_FALSE(game.get() && game.get()->get(Str("started")).truthy());
    EXPECT_EQ(g.hands.mimicking(), nullptr);
    EXPECT_EQ(g.machine.currentAnimation(), Value("sewing"));
    g.tick(16);
    EXPECT_FALSE(game) << "the minigame has left";
    MiniGame* next = g.createMiniGame("other");
    ASSERT_TRUE(next);
    // If the level's place were still taken, this minigame would wait in the queue instead of
    // starting.
    EXPECT_TRUE(next->started) << "a later minigame starts";
    EXPECT_EQ(g.levelMiniGame(), Value(next));
}

TEST(SewingMachine, ACancelledWorkDropsItsWaitingMinigameAndLeavesTheRunningOne) {
    SewingLevel g;
    // Created first, this one takes the active place, so the machine's minigame below has to
    // queue.
    MiniGame* running = g.createMiniGame("other");
    ASSERT_TRUE(g.work());
    const core::ObjectRef waiting = g.machine.activeMiniGame.asObjectRef();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(g.level->get(Str("miniGameQueue")).asTable()->length(), 1u);
    host::TaskSystem::of(g.rt)->cancelAllTasksFor(Value(g.hero));
    // The cancelled work may remove only its own waiting minigame; the one on screen belongs to
    // someone else and stays.
    EXPECT_EQ(g.levelMiniGame(), Value(running));
    EXPECT_EQ(g.level->get(Str("miniGameQueue")).asTable()->length(), 0u);
    testing::runOutOfTime(*running);
    g.tick(16);
    // A minigame left behind in the queue would move into the freed place here.
    EXPECT_TRUE(g.levelMiniGame().isNil());
    EXPECT_FALSE(waiting);
}

TEST(SewingMachine, AWorkOffsetMovesOnlyThatWorker) {
    SewingLevel g;
    g.machine.set(Str("workPos"), point(300, 640));
    g.hero->set(Str("sewingMachineWorkOffset"), point(10, 0));
    host::Character* other = g.character("helper");
    // The position is asked twice because an offset added to the stored point itself would give
    // 310 first and then 320.
    for (int i = 0; i < 2; ++i) {
        const std::optional<host::Point> at = host::readPoint(g.op(g.machine, "getWorkPos", {g.hero}));
        ASSERT_TRUE(at);
        EXPECT_EQ(at->x, 310);
        EXPECT_EQ(at->y, 640);
    }
    const std::optional<host::Point> plain = host::readPoint(g.op(g.machine, "getWorkPos", {other}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->x, 300);
    g.machine.set(Str("workPos"), point(0, 0));
    // A workPos of (0, 0) counts as none. That is decided before the offset is added, which would
    // otherwise give the hero (10, 0).
    EXPECT_TRUE(g.op(g.machine, "getWorkPos", {g.hero}).isNil());
}

TEST(SewingMachine, ThrowsFromItsThrowPositionElseItsCentre) {
    SewingLevel g;
    g.machine.setPosition({400, 500});
    g.machine.setWidth(100);
    g.machine.setHeight(60);
    const std::optional<host::Point> centre = host::readPoint(g.op(g.machine, "getThrowPosition"));
    ASSERT_TRUE(centre);
    // The centre is in the parent's coordinates and the throw position in global ones, so it has
    // to be converted before comparing.
    const host::Point expected = g.machine.parent()->toGlobal(g.machine.center());
    EXPECT_EQ(centre->x, expected.x);
    EXPECT_EQ(centre->y, expected.y);
    g.machine.set(Str("throwPosition"), point(7, 8));
    // A throwPosition that is set wins over the centre and is returned as it stands.
    EXPECT_EQ(host::readPoint(g.op(g.machine, "getThrowPosition"))->x, 7);
}

}  // namespace
}  // namespace atelier::game
