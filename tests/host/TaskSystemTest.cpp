/*
 * Checks how tasks are queued for each actor, started, timed, ended and cancelled, and how clicks
 * and triggers reach them. A description table goes to addTask, which creates the task and queues
 * it; nothing starts until the next tick. The fixture's log notes each start, finish and cancel
 * with the time it happened, and most checks read that log. Data can replace a task's methods, and
 * a game can add task classes or swap the whole system, which the tests with classes of their own
 * try out.
 */
#include "host/tasks/TaskSystem.hpp"

#include "host/tasks/LuaTask.hpp"
#include "host/tasks/taskClasses.hpp"
#include "taskFixture.hpp"

namespace atelier::host::testing {
namespace {

using ::testing::ElementsAre;

class TaskSystemTest : public TaskFixture {};

TEST_F(TaskSystemTest, EachActorRunsItsQueueInOrderBesideTheOthers) {
    TestActor& ann = makeActor("ann");
    TestActor& bob = makeActor("bob");
    ts.addTask(T({{"actor", "ann"}, {"label", "A1"}, {"duration", 100}}));
    ts.addTask(T({{"actor", "ann"}, {"label", "A2"}, {"duration", 50}}));
    // An actor can be given as an object as well as by id.
    ts.addTask(T({{"actor", &bob}, {"label", "B1"}, {"duration", 30}}));
    EXPECT_TRUE(ts.hasTaskFor(core::Value(&ann)));
    runUntil(200);
    // Different actors run side by side: A1 takes 10 to 110 while B1 takes 10 to 40. A2 starts in
    // the very tick that ends A1 and finishes at 110 + 50 = 160.
    EXPECT_THAT(log, ElementsAre("start A1@10", "start B1@10", "finish B1@40", "finish A1@110", "start A2@110", "finish A2@160"));
    EXPECT_FALSE(ts.hasTaskFor(core::Value(&ann)));
    EXPECT_EQ(ts.queuedTaskCount(), 0u);
}

TEST_F(TaskSystemTest, FrontInsertionsWaitForTheRunningTaskAndTheLastRunsFirst) {
    makeActor("ann");
    ts.addTask(T({{"actor", "ann"}, {"label", "run"}, {"duration", 20}}));
    ts.addTask(T({{"actor", "ann"}, {"label", "later"}, {"duration", 10}}));
    // Gets "run" going, so that the insertions meet a running task and not just a waiting one.
    tick(10);
    ts.addTaskAtFront(T({{"actor", "ann"}, {"label", "f1"}, {"duration", 10}}));
    ts.addTaskAtFront(T({{"actor", "ann"}, {"label", "f2"}, {"duration", 10}}));
    runUntil(100);
    std::vector<std::string> starts;
    for (const auto& e : log) {
        // Cuts "start f2@30" down to "f2": six characters for the prefix, then up to the @.
        if (e.rfind("start ", 0) == 0) starts.push_back(e.substr(6, e.find('@') - 6));
    }
    EXPECT_THAT(starts, ElementsAre("run", "f2", "f1", "later"));
}

TEST_F(TaskSystemTest, DurationsAndTheTimer) {
    struct Case {
        core::TablePtr desc;
        std::vector<std::string> expected;
    };
    // Time moves in steps of 10 ms, so a duration of 45 from a start at 10 is due at 55 and ends
    // with the tick at 60. A duration of -1 has no end: after 5000 ms there is still no finish.
    const std::vector<Case> cases = {
        // no duration: done at its first update (a plain Task with only a note ends at its start)
        {T({{"class", "LuaTask"}, {"label", "t"}}), {"start t@10", "finish t@20"}},
        {T({{"class", "Task"}, {"label", "t"}, {"comment", "a note"}}), {"start t@10", "finish t@10"}},
        {T({{"class", "LuaTask"}, {"label", "t"}, {"duration", 45}}), {"start t@10", "finish t@60"}},
        {T({{"class", "LuaTask"}, {"label", "t"}, {"duration", -1}}), {"start t@10"}},
    };
    for (const auto& c : cases) {
        log.clear();
        // Each case counts from zero, so the expected times do not depend on the cases before it.
        now = 0;
        ts.addTask(c.desc);
        runUntil(5000);
        EXPECT_EQ(log, c.expected) << c.desc->get("class").describe() << " " << c.desc->get("duration").describe();
        // The endless task would otherwise run on and hold up the queue for the cases that follow.
        for (Task* t : ts.runningTasks()) ts.cancelTask(t);
    }
    Task* half = ts.addTask(T({{"duration", 100}}));
    // The table is fetched once, before the first tick, and later shows the progress, so a holder
    // need not ask again.
    const core::TablePtr timer = half->timer();
    // The first tick only starts the task. The five after it add 50 of the 100 ms, hence the
    // fraction of 0.5.
    tick(10, 6);
    EXPECT_DOUBLE_EQ(timer->get("fraction").asNumber(), 0.5);
    EXPECT_DOUBLE_EQ(timer->get("duration").asNumber(), 100);
}

// A game task class: reads its settings in init and answers the protocol.
class ProbeTask : public LuaTask {
public:
    using LuaTask::LuaTask;
    // Holds what init found on the task, so the test can tell values present by then from those
    // that came later.
    core::Value seenActor;
    core::Value seenSpeed;
    int updates = 0;
    void init(const core::TablePtr& setup) override {
        LuaTask::init(setup);
        seenActor = get("actor");
        seenSpeed = get("speed");
    }
    bool update(double dt) override {
        ++updates;
        return LuaTask::update(dt);
    }
    static void bind(core::ClassBuilder<ProbeTask>&) {}
};

TEST_F(TaskSystemTest, DescriptionKeysAndActorAreOnTheTaskBeforeInit) {
    // The class has to be registered before a description can name it.
    rt.registry().defineGameClass<ProbeTask>("ProbeTask", "LuaTask");
    TestActor& ann = makeActor("ann");
    auto* byId = static_cast<ProbeTask*>(ts.addTask(T({{"class", "ProbeTask"}, {"actor", "ann"}, {"speed", 3}})));
    EXPECT_EQ(byId->seenActor, core::Value(&ann));
    EXPECT_EQ(byId->seenSpeed, core::Value(3));
    auto* byObject = static_cast<ProbeTask*>(ts.addTask(T({{"class", "ProbeTask"}, {"actor", &ann}})));
    EXPECT_EQ(byObject->seenActor, core::Value(&ann));
    // an id nobody knows yet resolves when the task starts
    auto* later = static_cast<ProbeTask*>(ts.addTask(T({{"class", "ProbeTask"}, {"actor", "cat"}, {"duration", -1}})));
    // The actor does not exist yet, so init sees nil, but the id is kept to be looked up again at
    // the start.
    EXPECT_TRUE(later->seenActor.isNil());
    EXPECT_EQ(later->actorId(), core::Value("cat"));
    TestActor& cat = makeActor("cat");
    tick(10);
    EXPECT_EQ(later->actor(), &cat);
    // the level's resolver comes first
    ts.setActorResolver([&](const core::Value& id) { return id == core::Value("hero") ? core::Value(&cat) : core::Value(); });
    EXPECT_EQ(ts.resolveActor(core::Value("hero")), core::Value(&cat));
    EXPECT_EQ(ts.resolveActor(core::Value("ann")), core::Value(&ann));
}

TEST_F(TaskSystemTest, ProtocolCallsGoThroughTheTaskSoDataCanTakeThemOver) {
    rt.registry().defineGameClass<ProbeTask>("ProbeTask", "LuaTask");
    int finishes = 0;
    // start answering false ends the task at once, without an update
    auto* quick = static_cast<ProbeTask*>(ts.addTask(T({{"class", "ProbeTask"}, {"label", "q"}, {"duration", -1}})));
    // Replacing methods after addTask is in time, since the task starts only with the first tick.
    // Its duration of -1 rules out that it ends by itself.
    quick->rawset("start", fn([](const core::Values&) -> core::Values { return {false}; }));
    quick->rawset("finish", fn([&](const core::Values&) -> core::Values {
        ++finishes;
        return {};
    }));
    int quickUpdates = 0;
    quick->rawset("update", fn([&](const core::Values&) -> core::Values {
        ++quickUpdates;
        return {};
    }));
    // update answering true on its third call ends it
    int calls = 0;
    Task* third = ts.addTask(T({{"label", "u"}, {"duration", -1}, {"update", fn([&](const core::Values&) -> core::Values {
                                    // The task starts at 10 and is updated at 20, 30 and 40, so
                                    // the third call ends it at 40. The tick at 50 makes no
                                    // further call.
                                    return {++calls == 3};
                                })}}));
    tick(10, 5);
    EXPECT_EQ(quickUpdates, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(calls, 3);
    (void)third;
    // The finish of q is logged although its own finish method was replaced by a mere counter.
    EXPECT_THAT(log, ElementsAre("start q@10", "finish q@10", "start u@10", "finish u@40"));
}

TEST_F(TaskSystemTest, ATaskEndsItselfByCallingFinish) {
    Task* task = ts.addTask(T({{"label", "self"}, {"duration", -1}}));
    tick(10);
    task->call("finish");  // from outside the runner, as a dialog's close would
    tick(10);
    // The call came at 10 but the end is logged at 20: the runner takes note of it on its next
    // tick.
    EXPECT_THAT(log, ElementsAre("start self@10", "finish self@20"));
}

TEST_F(TaskSystemTest, ClicksGoToRunningTasksAnimationsFirst) {
    int queueClicks = 0;
    ts.addTask(T({{"label", "q"}, {"duration", -1}, {"click", fn([&](const core::Values&) -> core::Values {
                      ++queueClicks;
                      return {true};
                  })}}));
    TasksAnimation* story = ts.newAnimation(T({{"id", "s"}}), nullptr);
    // a balloon that takes one click and then ends itself
    story->add(T({{"class", "LuaTask"}, {"label", "balloon"}, {"duration", -1}, {"click", fn([](const core::Values& a) -> core::Values {
                      // Argument 0 is the task that was clicked.
                      core::arg(a, 0).asObject()->call("finish");
                      return {true};
                  })}}));
    ts.addTask(T({{"label", "waiting"}, {"duration", -1}}));  // queued behind q: never offered
    EXPECT_FALSE(ts.click());  // nothing runs before the first tick
    tick(10);
    EXPECT_TRUE(ts.click());
    // The balloon took the first click, although the queued task was added earlier.
    EXPECT_EQ(queueClicks, 0);
    EXPECT_TRUE(ts.click());
    EXPECT_EQ(queueClicks, 1);
    // The balloon's finish is logged at 10 with no tick in between, so it is already out of the
    // way when the second click comes.
    EXPECT_THAT(log, ElementsAre("start balloon@10", "start q@10", "finish balloon@10"));
}

TEST_F(TaskSystemTest, TriggersGoToRunningTasksThatHandleThem) {
    std::vector<std::string> seen;
    ts.addTask(T({{"duration", -1}, {"handleTrigger", fn([&](const core::Values& a) -> core::Values {
                      seen.push_back(core::arg(a, 1).asString() + ":" + core::arg(a, 2).asTable()->get("n").describe());
                      // Answers true only for the trigger "mine". Argument 0 is the task, 1 the
                      // trigger's name and 2 its table.
                      return {core::arg(a, 1) == core::Value("mine")};
                  })}}));
    // Belongs to another actor, so it runs beside the first task instead of waiting behind it.
    ts.addTask(T({{"actor", &makeActor("ann")}, {"duration", -1}}));  // no handler
    tick(10);
    EXPECT_FALSE(ts.handleTrigger({"other", T({{"n", 1}})}));
    EXPECT_TRUE(ts.handleTrigger({"mine", T({{"n", 2}})}));
    // The task was offered "other" as well; handleTrigger answers false when no task accepts the
    // trigger.
    EXPECT_THAT(seen, ElementsAre("other:1", "mine:2"));
}

TEST_F(TaskSystemTest, CancelEndsRunningAndQueuedTasksOfAnActor) {
    TestActor& ann = makeActor("ann");
    Task* running = ts.addTask(T({{"actor", "ann"}, {"label", "a"}, {"duration", -1}}));
    ts.addTask(T({{"actor", "ann"}, {"label", "b"}, {"duration", -1}}));
    ts.addTask(T({{"label", "free"}, {"duration", -1}}));
    tick(10);
    // A Value holding an object does not keep it alive, and becomes nil when the object is
    // deleted.
    const core::Value weak(running);
    ts.cancelAllTasksFor(core::Value(&ann));
    EXPECT_TRUE(weak.isNil());  // let go once the runner is done with it
    EXPECT_FALSE(ts.hasTaskFor(core::Value(&ann)));
    tick(10);
    // Task b is reported as cancelled although it never started, and the task without an actor
    // goes on untouched.
    EXPECT_THAT(log, ElementsAre("start a@10", "start free@10", "cancel a@10", "cancel b@10"));
}

TEST_F(TaskSystemTest, TheTasksOfARemovedActorAreCancelled) {
    TestActor& ann = makeActor("ann");
    ts.addTask(T({{"actor", "ann"}, {"label", "a"}, {"duration", -1}}));
    tick(10);
    destroyActor(ann);
    tick(10);
    // Removing the actor at 10 does not cancel at once; the tick at 20 finds it gone and drops the
    // task.
    EXPECT_THAT(log, ElementsAre("start a@10", "cancel a@20"));
    EXPECT_EQ(ts.queuedTaskCount(), 0u);
}

TEST_F(TaskSystemTest, BadDescriptionsRaiseClearErrors) {
    EXPECT_THROW(ts.addTask(T({{"class", "NoSuchTask"}})), core::Error);
    EXPECT_THROW(ts.addTask(T({{"class", "LuaObject"}})), core::Error);
    EXPECT_THROW(ts.addTask(nullptr), core::Error);
    try {
        ts.addTask(T({{"class", "NoSuchTask"}}));
    } catch (const core::Error& e) {
        // The exact message matters because the name in it tells the author of the data which
        // description to look at.
        EXPECT_STREQ(e.what(), "Unknown task class: 'NoSuchTask'");
    }
}

TEST_F(TaskSystemTest, AnErrorRaisedByATaskEndsItWithoutBlockingItsQueue) {
    makeActor("ann");
    ts.addTask(T({{"actor", "ann"}, {"label", "bad"}, {"duration", -1}, {"update", fn([](const core::Values&) -> core::Values {
                      throw core::Error("bad data");
                  })}}));
    ts.addTask(T({{"actor", "ann"}, {"label", "next"}, {"duration", 10}}));
    tick(10);
    // The error leaves through tick, so the caller gets to see it instead of it being swallowed.
    EXPECT_THROW(tick(10), core::Error);
    runUntil(100);
    // The error came at 20. The queue moves on with the following tick, so "next" runs from 30 to
    // 40, and the failed task logs no finish.
    EXPECT_THAT(log, ElementsAre("start bad@10", "start next@30", "finish next@40"));
}

TEST_F(TaskSystemTest, AddTasksTakesOneDescriptionOrAList) {
    core::TablePtr one = ts.addTasks(core::Value(T({{"label", "x"}})));
    EXPECT_EQ(one->length(), 1u);
    core::TablePtr two = ts.addTasks(core::Value(core::Table::list({T({}), T({})})));
    EXPECT_EQ(two->length(), 2u);
    // An empty table counts as a list without entries and adds nothing, although an empty
    // description inside a list does make a task.
    EXPECT_EQ(ts.addTasks(core::Value(core::Table::make()))->length(), 0u);
}

// A game extension of the task system, registered in place.
class GameTaskSystem : public TaskSystem {
public:
    using TaskSystem::TaskSystem;
    int started = 0;
    // Counts first and then hands over to the base class, so that the usual work at a start still
    // happens.
    void onTaskStart(Task* task) override {
        ++started;
        TaskSystem::onTaskStart(task);
    }
    static void bind(core::ClassBuilder<GameTaskSystem>&) {}
};

TEST_F(TaskSystemTest, TheGameExtendsTheTaskSystemInPlace) {
    // The class names that descriptions can count on being registered.
    for (const char* name : {"TaskSystem", "TasksAnimation", "Task", "LuaTask", "CallTask", "UpdateFuncTask", "WalkToTask",
                             "PlayAnimationTask", "SlideTask", "OrderTask", "WorkTask"}) {
        EXPECT_NE(rt.registry().getClass(name), nullptr) << name;
    }
    EXPECT_TRUE(rt.registry().getClass("CallTask")->derivesFrom(*rt.registry().getClass("LuaTask")));
    EXPECT_EQ(rt.global("taskSystem"), core::Value(&ts));
    // Must come before installTaskSystem, which then builds the game's class under the name
    // "TaskSystem".
    rt.registry().extendClass<GameTaskSystem>("TaskSystem");
    auto& game = static_cast<GameTaskSystem&>(installTaskSystem(rt));
    // The new system has taken the place of the fixture's `ts`, so the rest of the test works with
    // `game`.
    EXPECT_EQ(TaskSystem::of(rt), &game);
    game.addTask(T({}));
    game.tick(10);
    EXPECT_EQ(game.started, 1);
}

}  // namespace
}  // namespace atelier::host::testing
