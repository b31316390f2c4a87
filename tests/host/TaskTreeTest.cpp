/*
 * Checks how tasks chained inside an animation start, end, get skipped and get cancelled. A test
 * builds a tree from add, also and atEnd calls and their group forms, advances the fixture's
 * clock, then compares the shared log with the expected events. An entry gives event, label and,
 * after the @, the time in milliseconds, so one list pins both order and timing. What is queued
 * between ticks starts no earlier than the next tick.
 */
#include "host/tasks/TasksAnimation.hpp"

#include "taskFixture.hpp"

namespace atelier::host::testing {
namespace {

using ::testing::ElementsAre;

class TaskTreeTest : public TaskFixture {
protected:
    TaskTreeTest() {
        // Hooking ts itself puts animation events into the same log as task events, so their
        // relative order is tested too.
        for (const char* hook : {"onAnimationStarted", "onAnimationFinished"}) {
            ts.rawset(hook, fn([this, hook](const core::Values& a) -> core::Values {
                record(std::string(hook) + " " + core::arg(a, 1).asObject()->get("id").describe());
                return {};
            }));
        }
    }
    // The task ends by its duration alone: started at 10 with 60 ms, it finishes at 70.
    static core::TablePtr wait(const char* label, double ms) {
        return T({{"class", "LuaTask"}, {"label", label}, {"duration", ms}});
    }
    // A node call by name, as data makes it.
    static core::Object* node(core::Object* on, const char* call, const core::TablePtr& d = nullptr) {
        return core::first(on->call(call, d ? core::Values{d} : core::Values{})).asObject();
    }
};

TEST_F(TaskTreeTest, SequenceThenSideBySideThenSequence) {
    // {1, {2, 3}, 4}: 2 and 3 start together when 1 ends; 4 when both have ended
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    core::Object* t1 = node(a, "add", wait("1", 60));
    core::Object* group = node(t1, "atEndGroup");
    core::Object* t2 = node(group, "add", wait("2", 30));
    node(t2, "also", wait("3", 50));
    // Chained to the group, not to 2 or 3, so it waits for the later of them: 2 ends at 70 + 30 =
    // 100, 3 at 70 + 50 = 120.
    node(group, "atEnd", wait("4", 10));
    runUntil(200);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted s@10", "start 1@10", "finish 1@70", "start 2@70", "start 3@70",
                                 "finish 2@100", "finish 3@120", "start 4@120", "finish 4@130", "onAnimationFinished s@130"));
}

TEST_F(TaskTreeTest, SideBySideHoldingASequence) {
    // {{1, {2, 3}}, 4}: 1 and the sequence 2, 3 start together; 4 when 1 and 3 have ended
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    TaskNode* outer = a->addGroup();
    TaskNode* t1 = outer->add(wait("1", 100));
    // The inner group sits beside 1, so 2 starts with 1 at 10 and 3 is done at 70. The outer group
    // still waits for 1 until 110.
    TaskNode* inner = t1->alsoGroup();
    inner->add(wait("2", 30))->atEnd(wait("3", 30));
    outer->atEnd(wait("4", 10));
    runUntil(200);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted s@10", "start 1@10", "start 2@10", "finish 2@40", "start 3@40",
                                 "finish 3@70", "finish 1@110", "start 4@110", "finish 4@120", "onAnimationFinished s@120"));
}

TEST_F(TaskTreeTest, EmptyGroupsAndAnimationsEndAtOnce) {
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    // The empty group takes no time: 1 ends at 30 and 2, chained behind the group, starts at 30 as
    // well.
    a->add(wait("1", 20))->atEndGroup()->atEnd(wait("2", 10));
    ts.newAnimation(T({{"id", "empty"}}), nullptr);
    runUntil(100);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted s@10", "start 1@10", "onAnimationStarted empty@10",
                                 "onAnimationFinished empty@10", "finish 1@30", "start 2@30", "finish 2@40",
                                 "onAnimationFinished s@40"));
}

TEST_F(TaskTreeTest, AtEndOfTheAnimationRunsAfterEverythingAndTheAnimationIsLetGo) {
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    a->add(wait("1", 20));
    // Called on the animation itself, atEnd queues a task behind the whole body instead of behind
    // one node.
    a->atEnd(T({{"class", "CallTask"}, {"label", "done"}, {"func", fn([this](const core::Values&) -> core::Values {
                    record("called");
                    return {};
                })}}));
    a->add(wait("2", 40));  // added later, still part of the body
    // Does not keep the animation alive and reads as nil once it is destroyed. After runUntil the
    // raw pointer a dangles, so only this value may be looked at.
    const core::Value weak(a);
    runUntil(100);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted s@10", "start 1@10", "start 2@10", "finish 1@30", "finish 2@50",
                                 "start done@50", "called@50", "finish done@50", "onAnimationFinished s@50"));
    EXPECT_TRUE(weak.isNil());
}

TEST_F(TaskTreeTest, FieldsFromTheDescriptionAndTheActors) {
    TestActor& ann = makeActor("ann");
    TestActor& bob = makeActor("bob");
    TestActor& cid = makeActor("cid");
    core::TablePtr d = T({{"class", "TasksAnimation"}, {"id", "intro"}, {"name", ""}, {"musicMoodStart", "calm"},
                          {"allowAutoSkip", false}, {"actors", core::Table::list({"ann", "bob"})}});
    // Key 1 here wins over "ann" at position 1 of the description, so cid takes that place, while
    // "bob" is looked up by name. The third entry comes from the task below, which has ann as its
    // actor.
    TasksAnimation* a = ts.newAnimation(d, T({{1, &cid}}));  // key 1 resolved by the caller
    a->add(T({{"actor", &ann}, {"duration", 10}}));
    EXPECT_EQ(a->get("id"), core::Value("intro"));
    EXPECT_EQ(a->get("name"), core::Value("intro"));
    EXPECT_EQ(a->get("musicMoodStart"), core::Value("calm"));
    EXPECT_FALSE(a->allowsAutoSkip());
    EXPECT_TRUE(a->skippableByPlayer());
    core::TablePtr actors = a->getActors();
    ASSERT_EQ(actors->length(), 3u);
    EXPECT_EQ(actors->get(1), core::Value(&cid));
    EXPECT_EQ(actors->get(2), core::Value(&bob));
    EXPECT_EQ(actors->get(3), core::Value(&ann));
}

TEST_F(TaskTreeTest, ACancelledWaitingTaskStepsOutOfTheChain) {
    TasksAnimation* a = ts.newAnimation(T({{"id", "s"}}), nullptr);
    TaskNode* second = a->add(wait("1", 30))->atEnd(wait("2", 500));
    second->atEnd(wait("3", 10));
    // Starts 1 and leaves 2 waiting, so the cancel hits a task that never started. 3 then moves up
    // behind 1 and starts at 40.
    tick(10);
    ts.cancelTask(static_cast<Task*>(second));
    runUntil(100);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted s@10", "start 1@10", "cancel 2@10", "finish 1@40", "start 3@40",
                                 "finish 3@50", "onAnimationFinished s@50"));
}

TEST_F(TaskTreeTest, SkipRunEndsWhatItStartsAndStopsAtUnskippableTasks) {
    std::vector<std::string> seen;
    TasksAnimation* a = ts.newAnimation(T({{"id", "story"}}), nullptr);
    TaskNode* running = a->add(T({{"class", "LuaTask"}, {"label", "wait"}, {"duration", 1000}, {"skip", fn([this](const core::Values&) -> core::Values {
                                      record("skip wait");
                                      return {};
                                  })}}));
    // a movie: shows nothing when skipped and relies on the run to end it
    TaskNode* movie = running->atEnd(T({{"class", "LuaTask"}, {"label", "movie"}, {"duration", -1}, {"start", fn([&](const core::Values& args) -> core::Values {
                                            // Records what a start function can see during a skip:
                                            // the state of ts and the skipped field of its own
                                            // task, argument 0.
                                            seen.push_back(std::string(ts.skipping() ? "skipping" : "playing") + " " +
                                                           (core::arg(args, 0).asObject()->get("skipped").truthy() ? "skipped" : "shown"));
                                            return {};
                                        })}}));
    // A duration of -1 sets no end, so this task waits for a finish call. With skippable false,
    // the skip run starts it and stops there.
    TaskNode* question = movie->atEnd(T({{"class", "LuaTask"}, {"label", "question"}, {"duration", -1}, {"skippable", false}}));
    question->atEnd(wait("after", 500));
    tick(10, 2);
    EXPECT_TRUE(ts.skipAnimation(a));
    // The run has stopped at the question by now, so the flag is off again although the animation
    // is unfinished.
    EXPECT_FALSE(ts.skipping());
    EXPECT_THAT(seen, ElementsAre("skipping skipped"));
    EXPECT_THAT(takeLog(), ElementsAre("onAnimationStarted story@10", "start wait@10", "skip wait@20", "finish wait@20",
                                       "start movie@20", "finish movie@20", "start question@20"));
    // the question runs as usual, then the run goes on past it
    tick(10, 5);
    EXPECT_TRUE(takeLog().empty());
    // Called at 70, logged by the tick at 80. The skip then resumes: the last task starts and
    // finishes at 80 without taking its 500 ms.
    question->call("finish");
    tick(10);
    EXPECT_THAT(takeLog(), ElementsAre("finish question@80", "start after@80", "finish after@80", "onAnimationFinished story@80"));
}

TEST_F(TaskTreeTest, AnimationsThePlayerMayNotSkip) {
    TasksAnimation* a = ts.newAnimation(T({{"id", "break"}, {"animSkippable", false}, {"allowAutoSkip", false}}), nullptr);
    a->add(wait("1", 100));
    tick(10);
    // A refused skip leaves the tasks untouched, so 1 still runs its full 100 ms.
    EXPECT_FALSE(ts.skipAnimation(a));
    EXPECT_FALSE(ts.skipAnimation(nullptr));
    runUntil(200);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted break@10", "start 1@10", "finish 1@110", "onAnimationFinished break@110"));
}

TEST_F(TaskTreeTest, AutoSkipAndExclusiveAnimations) {
    ts.setAutoSkip(true);
    // Auto skip ends this animation within its first tick, while the next one opts out and keeps
    // its 20 ms, from 10 to 30.
    ts.newAnimation(T({{"id", "auto"}}), nullptr)->add(wait("a", 100));
    ts.newAnimation(T({{"id", "kept"}, {"allowAutoSkip", false}}), nullptr)->add(wait("k", 20));
    runUntil(50);
    EXPECT_THAT(takeLog(), ElementsAre("onAnimationStarted auto@10", "start a@10", "finish a@10", "onAnimationFinished auto@10",
                                       "onAnimationStarted kept@10", "start k@10", "finish k@30", "onAnimationFinished kept@30"));
    ts.setAutoSkip(false);
    ts.newAnimation(T({{"id", "x1"}, {"exclusive", true}}), nullptr)->add(wait("1", 20));
    // Queued together with x1, yet it waits for x1 to end at 80 and starts with the following
    // tick.
    ts.newAnimation(T({{"id", "x2"}, {"exclusive", true}}), nullptr)->add(wait("2", 20));
    runUntil(150);
    EXPECT_THAT(takeLog(), ElementsAre("onAnimationStarted x1@60", "start 1@60", "finish 1@80", "onAnimationFinished x1@80",
                                       "onAnimationStarted x2@90", "start 2@90", "finish 2@110", "onAnimationFinished x2@110"));
}

TEST_F(TaskTreeTest, RemoveAnimationCancelsItsTasks) {
    TasksAnimation* a = ts.newAnimation(T({{"id", "gone"}}), nullptr);
    a->add(wait("1", 100))->atEnd(wait("2", 100));
    ts.newAnimation(T({{"id", "stays"}}), nullptr)->add(wait("3", 100));
    tick(10);
    const core::Value weak(a);
    // The result counts the animations removed, hence 0 the second time. Running task 1 logs a
    // cancel, waiting task 2 logs nothing, and onAnimationFinished fires even though the animation
    // was cut short.
    EXPECT_EQ(ts.removeAnimation(core::Value("gone")), 1);
    EXPECT_TRUE(weak.isNil());
    EXPECT_EQ(ts.removeAnimation(core::Value("gone")), 0);
    runUntil(200);
    EXPECT_THAT(log, ElementsAre("onAnimationStarted gone@10", "start 1@10", "onAnimationStarted stays@10", "start 3@10",
                                 "cancel 1@10", "onAnimationFinished gone@10", "finish 3@110", "onAnimationFinished stays@110"));
}

}  // namespace
}  // namespace atelier::host::testing
