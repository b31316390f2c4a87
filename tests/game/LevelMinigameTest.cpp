/*
 * Tests how a level queues minigames, reports their results and releases the tasks that wait on
 * them. Each test asks the level for minigames by id; the first starts at once and later ones wait
 * in miniGameQueue until activeMiniGame is free. The tests then win or lose the running one and
 * check the level's onMiniGameComplete callback, its miniGameFailed flag and the tasks left over.
 */
#include <gtest/gtest.h>

#include "game/minigames/MiniGame.hpp"
#include "miniGameSupport.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using core::Values;
using testing::LevelGame;
using testing::T;

struct MinigameLevel : LevelGame {
    MinigameLevel() {
        testing::setMiniGames(rt, {{"sew", testing::oneButtonMiniGame()}});
    }
    MiniGame* create(const char* id = "sew") {
        return core::first(level->call(Str("createMiniGame"), {id, T({{"x", 5}, {"y", 6}})})).as<MiniGame>();
    }
    Value active() const { return level->get(Str("activeMiniGame")); }
    // Puts a task on a new worker and publishes it in the global MainTaskForIngredients, replacing
    // the one before. The returned reference turns false once the task is gone, where a plain
    // pointer would dangle.
    core::ObjectRef blockingTask() {
        host::GameNode& worker = level->gameLayer().newChild(T({{"class", "SpriteExt"}}));
        host::Task* task = host::TaskSystem::of(rt)->addTask(T({{"class", "Task"}, {"actor", &worker}, {"duration", -1}}));
        rt.setGlobal(Str("MainTaskForIngredients"), Value(task));
        return task->ref();
    }
};

// A win takes effect only after kWinDelay, hence the ticks just beyond it. The callback is cleared
// once used, so the second win leaves calls at 1.
TEST(LevelMinigame, QueueRunsOneAtATimeAndMovesOnBeforeTheCallback) {
    MinigameLevel g;
    MiniGame* first = g.create();
    MiniGame* second = g.create();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->started);
    EXPECT_FALSE(second->started);
    EXPECT_EQ(g.active(), Value(first));
    EXPECT_EQ(first->get(Str("anchor")), Value("center"));
    EXPECT_EQ(first->get(Str("minigameProduct")), Value(""));
    Value seenActive;
    int calls = 0;
    g.level->set(Str("onMiniGameComplete"), core::makeFunction(Str("done"), [&](const Values&) -> Values {
        ++calls;
        seenActive = g.active();
        return {};
    }));
    testing::finishAllSteps(*first);
    g.tick(MiniGame::kWinDelay + 50);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenActive, Value(second)) << "the next one runs before the callback";
    EXPECT_TRUE(second->started);
    EXPECT_TRUE(g.level->get(Str("onMiniGameComplete")).isNil()) << "a callback is used once";
    testing::finishAllSteps(*second);
    g.tick(MiniGame::kWinDelay + 50);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g.active().isNil());
}

// The skip scope lasts to the end of the test, so the second create call, though its id is known,
// also returns null and queues nothing.
TEST(LevelMinigame, NothingIsCreatedForAnUnknownIdOrWhileSkipping) {
    MinigameLevel g;
    EXPECT_EQ(g.create("nope"), nullptr);
    EXPECT_TRUE(g.active().isNil());
    host::TaskSystem::SkipScope skip(*host::TaskSystem::of(g.rt), true);
    EXPECT_EQ(g.create(), nullptr);
    EXPECT_EQ(g.level->get(Str("miniGameQueue")).asTable()->length(), 0u);
}

// The callback reads miniGameFailed from the level and clears it itself. Being used up by the
// first loss, it is not there for the second, which must leave the flag unset on its own.
TEST(LevelMinigame, ATimeOutIsReportedToTheCallbackOnly) {
    MinigameLevel g;
    const core::ObjectRef game = g.create()->ref();
    bool failedSeen = false;
    g.level->set(Str("onMiniGameComplete"), core::makeFunction(Str("done"), [&](const Values& a) -> Values {
        auto* lv = core::arg(a, 0).asObject();
        failedSeen = lv->get(Str("miniGameFailed")).truthy();
        lv->set(Str("miniGameFailed"), false);
        return {};
    }));
    g.tick(60000, 2);
    EXPECT_TRUE(failedSeen);
    EXPECT_FALSE(game) << "a minigame that ended is removed";
    // Lost with nobody waiting on the result: the loss must not cost the next product.
    MiniGame* story = g.create();
    testing::runOutOfTime(*story);
    EXPECT_FALSE(g.level->get(Str("miniGameFailed")).truthy());
}

TEST(LevelMinigame, BlockingTasksAreReleasedOnlyWithACallbackAndOnlyTheirOwn) {
    MinigameLevel g;
    g.create();
    const core::ObjectRef firstTask = g.blockingTask();
    g.create();
    const core::ObjectRef secondTask = g.blockingTask();
    // The second minigame is still queued, so this is the first. Once it has lost, the active one
    // has to be read again to reach the second.
    auto* running = g.active().as<MiniGame>();

    // No callback: nothing is cancelled.
    testing::runOutOfTime(*running);
    g.tick(10);
    EXPECT_TRUE(firstTask && secondTask);

    g.level->set(Str("onMiniGameComplete"), core::makeFunction(Str("done"), [](const Values&) -> Values { return {}; }));
    testing::runOutOfTime(*g.active().as<MiniGame>());
    g.tick(10);
    EXPECT_TRUE(firstTask) << "the first minigame's task was never the second's to release";
    EXPECT_FALSE(secondTask);
}

}  // namespace
}  // namespace atelier::game
