/*
 * Follows a work task from the walk to its target through start, finish, refusal and cancel. Bench
 * plays the target and the fixture's hero the worker; both write their hooks into the log that
 * also takes the task events, so one list shows who is told what and when. With the default
 * set-up, work queued at 0 starts at 10, and the walk of 100 ms brings the hero to the bench at
 * 110.
 */
#include "host/tasks/WorkTask.hpp"

#include "taskFixture.hpp"

namespace atelier::host::testing {
namespace {

using ::testing::ElementsAre;

// A work target as the game's objects behave: a work position, one worker at a time (the claim,
// taken at the start even when it refuses), and every hook recorded.
class Bench : public core::Object {
public:
    using Object::Object;
    bool accept = true;
    // Becomes the task's duration when the work is accepted; with -1 the work has no end of its
    // own.
    double workMs = 100;
    double refuseMs = 0;  // how long a refusal's animation holds the worker
    core::ObjectRef claimedBy;
    // Not owned. This and clock must be set before a hook runs, since note uses both unchecked.
    std::vector<std::string>* log = nullptr;
    std::function<std::string()> clock;

    void note(const std::string& what) { log->push_back(what + "@" + clock()); }
    core::Value getWorkPos(core::Object*) { return core::Value(core::Table::of({{"x", 100}, {"y", 0}})); }
    bool onWorkStart(core::Object* task) {
        note("onWorkStart");
        // A claim already held is left alone. A refusal takes a free one too, so it needs
        // onWorkCancel to release it.
        if (!claimedBy) claimedBy = task->get("actor").asObjectRef();
        task->set("duration", accept ? workMs : refuseMs);
        return accept;
    }
    void onWorkFinish(core::Object*) {
        note("onWorkFinish");
        claimedBy = core::ObjectRef();
    }
    void onWorkCancel(core::Object* task) {
        note("onWorkCancel");
        // Only a cancel for the holder frees the claim, so dropping one worker's queued work
        // leaves another's claim standing.
        if (claimedBy.get() == task->get("actor").asObject()) claimedBy = core::ObjectRef();
    }
    static void bind(core::ClassBuilder<Bench>& b) {
        b.method<&Bench::getWorkPos>("getWorkPos");
        b.method<&Bench::onWorkStart>("onWorkStart");
        b.method<&Bench::onWorkFinish>("onWorkFinish");
        b.method<&Bench::onWorkCancel>("onWorkCancel");
    }
};

class WorkTaskTest : public TaskFixture {
protected:
    std::unique_ptr<core::Object> bench_;  // made before the members below use it
    // Must be made before bench too, as makeBench sets its speed and hooks.
    TestActor& hero = makeActor("hero");
    Bench& bench = makeBench();

    Bench& makeBench() {
        rt.registry().defineEngineClass<Bench>("Bench", "LuaObject");
        bench_ = rt.registry().build("Bench", nullptr);
        auto& b = static_cast<Bench&>(*bench_);
        b.log = &log;
        b.clock = [this] { return core::numberToString(now); };
        hero.walkSpeed = 1000;  // 100 units: 100 ms
        for (const char* hook : {"onActorWorkStart", "onActorWorkFinish", "onActorWorkCancel"}) {
            hero.rawset(hook, fn([this, hook](const core::Values& a) -> core::Values {
                std::string what = hook;
                // The start hook is passed whether the work was accepted; the suffix keeps both
                // outcomes apart in the log.
                if (core::arg(a, 2).isBool()) what += core::arg(a, 2).asBool() ? "(true)" : "(false)";
                record(what);
                return {};
            }));
        }
        return b;
    }
    Task* addWork(const char* label = "w") {
        return ts.addTask(T({{"class", "WorkTask"}, {"actor", "hero"}, {"target", &bench}, {"label", label}}));
    }
};

TEST_F(WorkTaskTest, WalksThenWorksWithTheHooksInOrder) {
    auto* work = static_cast<WorkTask*>(addWork());
    // Arrival at 110 plus 100 ms of work gives 210, where the target hears of the end first, then
    // the worker, and the task finishes last.
    runUntil(300);
    EXPECT_THAT(log, ElementsAre("start w@10", "onWorkStart@110", "onActorWorkStart(true)@110", "onWorkFinish@210",
                                 "onActorWorkFinish@210", "finish w@210"));
    EXPECT_DOUBLE_EQ(hero.x, 100);
    EXPECT_FALSE(bench.claimedBy);
    (void)work;
}

TEST_F(WorkTaskTest, WorkObjectDefaultsToTheTarget) {
    auto* work = static_cast<WorkTask*>(addWork());
    tick(10);
    EXPECT_EQ(work->get("workObject"), core::Value(&bench));
    EXPECT_TRUE(work->get("triggeredBy").isNil());
}

TEST_F(WorkTaskTest, RefusedWorkIsCancelledSoNoClaimIsLeft) {
    bench.accept = false;
    addWork();
    // Both sides get their cancel hooks, yet the task itself ends with a finish, not a cancel.
    runUntil(300);
    EXPECT_THAT(log, ElementsAre("start w@10", "onWorkStart@110", "onActorWorkStart(false)@110", "onWorkCancel@110",
                                 "onActorWorkCancel@110", "finish w@110"));
    EXPECT_FALSE(bench.claimedBy);
}

TEST_F(WorkTaskTest, ARefusalThatSetsADurationHoldsTheWorkerThatLong) {
    bench.accept = false;
    // Only the task's end is held back: the cancel hooks still come at 110, the finish at 110 + 50
    // = 160, and the hero's next task starts then.
    bench.refuseMs = 50;
    addWork();
    ts.addTask(T({{"actor", "hero"}, {"label", "next"}}));
    runUntil(300);
    EXPECT_THAT(log, ElementsAre("start w@10", "onWorkStart@110", "onActorWorkStart(false)@110", "onWorkCancel@110",
                                 "onActorWorkCancel@110", "finish w@160", "start next@160", "finish next@160"));
}

TEST_F(WorkTaskTest, CancelWhileWalkingOrWorking) {
    // walking: the target lets go of the queued work; the worker was never told of a start
    addWork("walk");
    // Started at 10, then four ticks of walking put the hero at 40 when the cancel comes at 50.
    // The next walk covers the other 60 units, from 60 to 120.
    tick(10, 5);
    ts.cancelAllTasksFor(core::Value(&hero));
    EXPECT_THAT(takeLog(), ElementsAre("start walk@10", "onWorkCancel@50", "cancel walk@50"));
    EXPECT_DOUBLE_EQ(hero.x, 40);
    EXPECT_EQ(hero.calls.back(), "default");
    // working: both sides hear of the cancel, and the claim is gone
    addWork("work");
    runUntil(150);
    // Without a claim at this point, the last check of the test would prove nothing.
    ASSERT_TRUE(bench.claimedBy);
    ts.cancelAllTasksFor(core::Value(&hero));
    EXPECT_THAT(takeLog(), ElementsAre("start work@60", "onWorkStart@120", "onActorWorkStart(true)@120", "onWorkCancel@150",
                                       "onActorWorkCancel@150", "cancel work@150"));
    EXPECT_FALSE(bench.claimedBy);
}

TEST_F(WorkTaskTest, OnWorkUpdateEndsTheWorkWhereTheTargetHasIt) {
    bench.workMs = -1;
    int updates = 0;
    bench.rawset("onWorkUpdate", fn([&](const core::Values& a) -> core::Values {
        EXPECT_EQ(core::arg(a, 2), core::Value(10));
        // Updates come at 120, 130 and 140; the third returns true, which ends work that has no
        // duration.
        return {++updates == 3};
    }));
    addWork();
    runUntil(300);
    EXPECT_EQ(updates, 3);
    EXPECT_THAT(log, ElementsAre("start w@10", "onWorkStart@110", "onActorWorkStart(true)@110", "onWorkFinish@140",
                                 "onActorWorkFinish@140", "finish w@140"));
}

TEST_F(WorkTaskTest, TheRunningWorkAsksAboutOtherTasksOfItsWorker) {
    bench.workMs = -1;
    std::vector<bool> waiting;
    std::vector<int> pending;
    bench.rawset("onWorkUpdate", fn([&](const core::Values&) -> core::Values {
        // The running work does not count itself: the update at 120 sees false and 0. The second
        // work, added after it, makes the update at 130 see true and 1.
        waiting.push_back(ts.hasTaskFor(core::Value(&hero)));
        pending.push_back(ts.pendingWorkTaskWithCount(core::Value(&hero)));
        return {waiting.size() == 2};
    }));
    addWork();
    runUntil(120);
    addWork("second");  // the player sends the worker on
    runUntil(130);
    EXPECT_THAT(waiting, ElementsAre(false, true));
    EXPECT_THAT(pending, ElementsAre(0, 1));
}

TEST_F(WorkTaskTest, WorkWithoutAWorkPositionStartsInPlace) {
    // Set on the instance, this takes the place of the bound class method. With no position there
    // is no walk, so the work starts in the first tick and x stays 0.
    bench.rawset("getWorkPos", fn([](const core::Values&) -> core::Values { return {}; }));
    addWork();
    tick(10);
    EXPECT_THAT(log, ElementsAre("start w@10", "onWorkStart@10", "onActorWorkStart(true)@10"));
    EXPECT_DOUBLE_EQ(hero.x, 0);
}

}  // namespace
}  // namespace atelier::host::testing
