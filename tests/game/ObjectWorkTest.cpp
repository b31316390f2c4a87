/*
 * Exercises the protocol by which a character works a level object: choosing the worker, queueing
 * the task, claiming the object at the start, and releasing it at the finish or on a cancel. Each
 * test builds its own WorkLevel and calls the operations by name through g.op, either singly with
 * a hand-made task or by queueing real tasks and ticking. The state that ties the steps together
 * is the object's holder: a start sets it, a refusal leaves it empty, and only the holder's own
 * end or cancel clears it. Replies, task durations, animations, logged sounds and assertions are
 * the evidence.
 */
#include <gtest/gtest.h>

#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::T;
using testing::WorkLevel;

// Who works an object: the fixed work character, the entertainer, or the engine's choice.
TEST(ObjectWork, WorkerChoice) {
    // One row of the decision table. The two entertainer columns matter only when the fixed worker
    // is absent or inactive; blockWork on a fixed worker overrides them and yields nobody.
    struct Case {
        const char* what;
        bool fixed, blockWork, workActive, activeByOperation, entertainerSelected, entertainable;
        const char* expected;  // "fixed", "entertainer", "hero" or "" for nobody
    };
    // Inactive and blocked differ: an inactive fixed worker hands the work on to the entertainer
    // or the heroine, while a blocked one keeps it from everybody. The entertainer needs both to
    // be selected and to have an entertainable station; with either absent the heroine is chosen.
    const Case cases[] = {
        {"no fixed worker", false, false, true, false, false, false, "hero"},
        {"fixed worker", true, false, true, false, true, true, "fixed"},
        {"blocked fixed worker, even with the entertainer", true, true, true, false, true, true, ""},
        {"inactive fixed worker: the entertainer", true, false, false, false, true, true, "entertainer"},
        {"inactive by operation: the entertainer", true, false, false, true, true, true, "entertainer"},
        {"inactive fixed worker, no entertainable station", true, false, false, false, true, false, "hero"},
        {"entertainer not selected", false, false, true, false, false, true, "hero"},
        {"entertainer for an entertainable station", false, false, true, false, true, true, "entertainer"},
    };
    for (const Case& c : cases) {
        // A fresh level for each row, because the choice writes the resolved worker back into the
        // object.
        WorkLevel g;
        host::Character* helper = g.character("helper");
        host::Character* entertainer = g.character("entertainer");
        entertainer->selected = c.entertainerSelected;
        g.level->set(Str("entertainer"), entertainer);
        helper->blockWork = c.blockWork;
        if (c.activeByOperation) {
            // workActive may be a plain value or a function; here it is a function that returns
            // false, which must count the same as a stored false. This branch goes first, so the
            // row's workActive column is not used.
            helper->set(Str("workActive"), core::makeFunction(Str("active"), [](const Values&) -> Values { return {false}; }));
        } else if (!c.workActive) {
            helper->set(Str("workActive"), false);
        }
        TablePtr setup = T({{"station", T({{"entertainable", c.entertainable}})}});
        // The worker is given by name, not as a character, so that the lookup is tested along with
        // the choice.
        if (c.fixed) setup->set("workCharacter", "helper");
        host::LevelObject& o = g.object(setup);
        const Value worker = g.op(o, "getWorkCharacter");
        const std::string expected = c.expected;
        // The empty string stands for nobody and becomes a nil value, which is what the blocked
        // row must return.
        const Value want = expected == "fixed" ? Value(helper) : expected == "entertainer" ? Value(entertainer) : expected == "hero" ? Value(g.hero) : Value();
        EXPECT_EQ(worker, want) << c.what;
        if (c.fixed) {
            EXPECT_EQ(o.get(Str("workCharacter")), Value(helper)) << "the name is resolved for good: " << c.what;
        }
    }
}

// A click goes through the worker choice before it queues anything, so a blocked worker stops both
// the task and the click sound.
TEST(ObjectWork, ClickQueuesWorkForTheWorkerAndTheEntertainerWorksTheStation) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({{"name", "rack"}}));
    EXPECT_FALSE(g.op(o, "onClick").truthy());
    g.tick(1);
    host::Task* task = g.firstTaskOf(g.hero);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->get(Str("target")), Value(&o));
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/product_clicked"), 1u);

    // A blocked fixed worker: no task and no sound.
    host::Character* helper = g.character("helper");
    helper->blockWork = true;
    host::LevelObject& blocked = g.object(T({{"workCharacter", helper}}));
    g.op(blocked, "onClick");
    g.tick(1);
    EXPECT_EQ(g.firstTaskOf(helper), nullptr);
    // The count is still the one from the first click, so the blocked click added no sound.
    EXPECT_EQ(g.logged("sound", "sound/gameplay/hero/product_clicked"), 1u);

    // The entertainer's work at an object of an entertainable station targets the station.
    host::Character* entertainer = g.character("entertainer");
    g.level->set(Str("entertainer"), entertainer);
    const TablePtr station = T({{"entertainable", true}});
    host::LevelObject& seat = g.object(T({{"station", station}}));
    // The entertainer is passed in directly, so this checks the task's target and not the worker
    // choice.
    const Value t = g.op(seat, "addWorkTaskFor", {entertainer});
    ASSERT_TRUE(t.asObject());
    EXPECT_EQ(t.asObject()->get(Str("target")), Value(station));
}

// Both tasks are queued before the first tick, so the two workers try to start in the same frame.
// The heroine's was queued first and gets the claim.
TEST(ObjectWork, TwoWorkersRaceForOneObject) {
    WorkLevel g;
    host::Character* other = g.character("other");
    host::LevelObject& o = g.object(T({{"name", "rack"}}));
    g.op(o, "addWorkTaskFor", {g.hero});
    g.op(o, "addWorkTaskFor", {other});
    g.tick(16);
    EXPECT_EQ(o.holder(), g.hero);
    EXPECT_EQ(other->currentAnimation(), Value("shakeno")) << "the second worker is refused";
    // Ten ticks of 100 ms outlast the 500 ms of work, so the claim has been released by the time
    // the other worker is queued again.
    g.tick(100, 10);  // the heroine's 500 ms work ends
    EXPECT_EQ(o.holder(), nullptr);
    g.op(o, "addWorkTaskFor", {other});
    g.tick(16);
    EXPECT_EQ(o.holder(), other) << "after the first finished the second can work";
    // A refusal is an ordinary outcome and must not raise an assertion.
    EXPECT_TRUE(g.rt.assertions().empty());
}

// The work time: the object's duration times the worker's multiplier, plus a rider's.
TEST(ObjectWork, DurationRule) {
    struct Case {
        const char* what;
        double multiplier;
        bool constant;
        double riderDuration;  // 0: no rider
        double expected;
    };
    // The rider's time is added before scaling: (500 + 300) * 2 = 1600. A constant duration
    // ignores the multiplier, so 500 stays 500 even at 2.
    const Case cases[] = {
        {"plain", 1, false, 0, 500},
        {"multiplier 2", 2, false, 0, 1000},
        {"constant duration", 2, true, 0, 500},
        {"rider adds its work", 1, false, 300, 800},
        {"rider scaled too", 2, false, 300, 1600},
    };
    for (const Case& c : cases) {
        WorkLevel g;
        g.hero->actorWorkDurationMultiplier = c.multiplier;
        host::LevelObject& o = g.object(T({{"forceConstantWorkDuration", c.constant}}));
        Value task = g.task(g.hero);
        if (c.riderDuration > 0) {
            host::LevelObject& rider = g.object(T({{"class", "Station"}, {"workDuration", c.riderDuration}}));
            // A task's triggeredBy field is what makes the other object a rider of this work.
            task.asTable()->set("triggeredBy", &rider);
        }
        EXPECT_EQ(g.op(o, "onWorkStart", {task}), Value(true)) << c.what;
        // The duration comes back through the task table, which the start writes to; its return
        // value only says whether work began.
        EXPECT_EQ(task.asTable()->get(Str("duration")), Value(c.expected)) << c.what;
    }
}

// The rider is asked through its own onWorkStart, and a false from it refuses the whole start. The
// claim must not survive that, or the object would stay locked for other workers.
TEST(ObjectWork, RiderVetoRefusesAndLeavesNoClaim) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({}));
    host::LevelObject& rider = g.object(T({{"class", "Station"}}));
    std::vector<Values> asked;
    // The recorder replaces the rider's operation, keeps the arguments of each call and answers
    // false.
    g.record(rider, "onWorkStart", asked, Value(false));
    const Value task = g.task(g.hero, {{"triggeredBy", &rider}});
    EXPECT_EQ(g.op(o, "onWorkStart", {task}), Value(false));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(g.hero->currentAnimation(), Value("shakeno"));
    EXPECT_EQ(task.asTable()->get(Str("duration")), Value(800)) << "the refusal's duration";
    EXPECT_EQ(o.holder(), nullptr) << "a refused start keeps no claim";
    EXPECT_TRUE(g.op(o, "allowWork", {g.character("other")}).truthy());
}

TEST(ObjectWork, DefaultWorkStartOnlyOnThePlainObject) {
    WorkLevel g;
    g.rt.registry().deriveLuaClass(Value("Sub"), Value("Object"));
    host::LevelObject& plain = g.object(T({}));
    host::LevelObject& sub = g.object(T({{"class", "Sub"}}));
    const Value a = g.task(g.hero);
    // A second character does the subclass's work, so the heroine's animation below can come only
    // from the plain object.
    const Value b = g.task(g.character("other"));
    EXPECT_TRUE(g.op(plain, "onWorkStart", {a}).truthy());
    EXPECT_TRUE(g.op(sub, "onWorkStart", {b}).truthy());
    EXPECT_EQ(a.asTable()->get(Str("duration")), Value(500));
    EXPECT_EQ(g.hero->currentAnimation(), Value("work"));
    // The start itself succeeds for the subclass too; just the default's duration is left out.
    EXPECT_TRUE(b.asTable()->get(Str("duration")).isNil()) << "a subclass runs the default itself where it wants it";
}

// The start looks allowWork up on the object at the time of the call, so a replacement set on one
// instance takes effect, and clearing it brings the class's operation back.
TEST(ObjectWork, ReplacedOperationsAreWhatTheProtocolConsults) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({}));
    std::vector<Values> asked;
    g.record(o, "allowWork", asked, Value(false));
    EXPECT_EQ(g.op(o, "onWorkStart", {g.task(g.hero)}), Value(false));
    EXPECT_EQ(asked.size(), 1u);
    // Putting the class's operation back.
    o.set(Str("allowWork"), Value());
    o.rawset(Str("allowWork"), Value());
    EXPECT_EQ(g.op(o, "onWorkStart", {g.task(g.hero)}), Value(true));
}

TEST(ObjectWork, AvailabilitySwitchAndExclamationSign) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({{"startWithWorkAvailable", true}, {"showWorkExclamationMark", true}}));
    std::vector<Values> shown, removed;
    // The recorders take the place of the sign operations, so the counts below are calls made by
    // the switch.
    g.record(o, "createOverhead", shown);
    g.record(o, "removeOverhead", removed);
    g.op(o, "onLevelStart");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(core::arg(shown[0], 1).asTable()->get(Str("id")), Value("exclamation"));
    EXPECT_TRUE(o.clickable());
    // Starting the work uses up the availability: the sign is taken down and the object stops
    // being clickable at once, not at the finish.
    EXPECT_TRUE(g.op(o, "onWorkStart", {g.task(g.hero)}).truthy());
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_FALSE(o.clickable()) << "no initialClickable";
    g.op(o, "onWorkFinish", {g.task(g.hero)});
    // Finishing does not make the work available again, so even the same worker is refused.
    EXPECT_FALSE(g.op(o, "onWorkStart", {g.task(g.hero)}).truthy()) << "worked once";

    // Without a switch: always available, setWorkAvailable changes nothing.
    host::LevelObject& free = g.object(T({{"clickable", true}}));
    g.op(free, "setWorkAvailable", {false});
    EXPECT_TRUE(free.get(Str("hasWorkAvailable")).isNil());
    EXPECT_TRUE(free.clickable());
    EXPECT_TRUE(g.op(free, "allowWork", {g.hero}).truthy());
}

TEST(ObjectWork, RefusalAnimation) {
    WorkLevel g;
    // A wrongDuration of 0 turns the refusal animation off: the call answers false and leaves the
    // task's 123 ms and the character's animation alone.
    host::LevelObject& off = g.object(T({{"wrongDuration", 0}}));
    const Value task = g.task(g.hero, {{"duration", 123}});
    EXPECT_FALSE(g.op(off, "doWrongAnimation", {task}).truthy());
    EXPECT_EQ(task.asTable()->get(Str("duration")), Value(123));
    EXPECT_NE(g.hero->currentAnimation(), Value("shakeno"));

    host::LevelObject& blocking = g.object(T({{"wrongIsBlocking", true}, {"wrongSoundId", "sound/no"}, {"wrongDirection", "up"}}));
    // The animation passed in is used instead of the default shakeno, while the sound, direction
    // and blocking flag come from the object.
    EXPECT_TRUE(g.op(blocking, "doWrongAnimationOnCharacter", {g.hero, "sigh"}).truthy());
    EXPECT_EQ(g.hero->currentAnimation(), Value("sigh"));
    EXPECT_EQ(g.hero->direction(), Value("up"));
    EXPECT_EQ(blocking.get(Str("isDoingWrongAnimation")), Value(true));
    EXPECT_EQ(g.logged("sound", "sound/no"), 1u);
}

TEST(ObjectWork, EndingWorkAssertsTheHolder) {
    WorkLevel g;
    host::Character* other = g.character("other");
    host::LevelObject& o = g.object(T({{"name", "rack"}}));
    // Three calls, two assertions: nobody holds the object at the first, the second gives the
    // claim to the other character, and the third comes from an actor who is not the holder.
    g.op(o, "endWorkOnBy", {g.hero});
    g.op(o, "canOrStartWorkOnBy", {other});
    g.op(o, "endWorkOnBy", {g.hero});
    const std::vector<std::string> expected = {
        "Actor 'hero' cannot end work on because 'rack' was being not worked on.",
        "Actor 'hero' cannot end work on because 'rack' was being worked on by 'other'.",
    };
    // The whole list is compared, so an extra assertion from the successful claim would fail here
    // too.
    EXPECT_EQ(g.rt.assertions(), expected);
    EXPECT_EQ(o.holder(), other);
    g.op(o, "onWorkCancel", {g.task(g.hero)});
    EXPECT_EQ(o.holder(), other) << "another actor's claim stays on a cancel";
    g.op(o, "onWorkCancel", {g.task(other)});
    EXPECT_EQ(o.holder(), nullptr);
    g.op(o, "allowWork", {Value()});
    EXPECT_EQ(g.rt.assertions().back(), "Requires a character");
}

TEST(ObjectWork, WorkerFacesDownOnlyAfterItsLastQueuedWork) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({}));
    g.hero->setDirection(Value("up"));
    g.op(o, "addWorkTaskFor", {g.hero});
    g.op(o, "addWorkTaskFor", {g.hero});
    // The finish is called by hand while both queued tasks are still waiting, so the heroine keeps
    // the direction she was given.
    g.op(o, "characterOnWorkFinish", {g.task(g.hero)});
    EXPECT_EQ(g.hero->direction(), Value("up")) << "work is still pending";
    // With her queue emptied, the same finish call now turns her down.
    host::TaskSystem::of(g.rt)->cancelAllTasksFor(Value(g.hero));
    g.tick(16);
    g.op(o, "characterOnWorkFinish", {g.task(g.hero)});
    EXPECT_EQ(g.hero->direction(), Value("down"));
}

TEST(ObjectWork, KeywordAnimationAndWorkerSounds) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({{"fixSound", "sound/fix"}, {"fixAnimation", "fixing"},
                                        {"fixDirection", "up"}, {"fixDuration", 400},
                                        {"workSoundId", "sound/sew"}, {"workSoundLooping", true}}));
    // The keyword is a prefix: "fix" selects fixSound, fixAnimation, fixDirection and, for the
    // duration, fixDuration.
    g.op(o, "playAnimationWithKeyword", {"fix", g.hero});
    EXPECT_EQ(g.hero->currentAnimation(), Value("fixing"));
    EXPECT_EQ(g.hero->direction(), Value("up"));
    EXPECT_EQ(g.logged("sound", "sound/fix"), 1u);
    EXPECT_EQ(g.op(o, "getWorkDurationWith", {g.hero, "fix"}), Value(400));
    // A keyword that is not a string raises an assertion.
    g.op(o, "getWorkDurationWith", {g.hero, 3});
    EXPECT_FALSE(g.rt.assertions().empty());

    const Value task = g.task(g.hero, {{"workObject", &o}});
    // The worker finds the sound through the task's workObject; since that object sets
    // workSoundLooping, the sample runs until the worker's finish stops it.
    g.op(*g.hero, "onActorWorkStart", {task, true});
    EXPECT_EQ(g.hero->loopingSample(), Str("sound/sew"));
    g.op(*g.hero, "onActorWorkFinish", {task});
    EXPECT_EQ(g.hero->loopingSample(), Str(""));
}

// A single description passed to addTasks still comes back as a list of one. A task without an
// actor gets the object it was added to, while an actor named in the description is kept.
TEST(ObjectWork, TaskQueue) {
    WorkLevel g;
    host::LevelObject& o = g.object(T({}));
    const Value one = g.op(o, "addTasks", {T({{"class", "Task"}, {"duration", 100}})});
    ASSERT_TRUE(one.isTable());
    ASSERT_EQ(one.asTable()->length(), 1u);
    EXPECT_EQ(one.asTable()->get(Value(1)).as<host::Task>()->actor(), &o);
    const Value named = g.op(o, "addTask", {T({{"class", "Task"}, {"actor", g.hero}})});
    EXPECT_EQ(named.as<host::Task>()->actor(), g.hero);
}

TEST(ObjectWork, MinigameEntryPoints) {
    WorkLevel g;
    // Minigames are looked up by id in this global table, so "sew" can be found and "knit" cannot.
    g.rt.setGlobal(Str("minigames"), Value(T({{"sew", T({{"class", "MiniGame"}})}})));
    host::LevelObject& none = g.object(T({}));
    EXPECT_FALSE(g.op(none, "createWorkMiniGame").truthy());
    host::LevelObject& unknown = g.object(T({{"name", "machine"}, {"workMiniGameID", "knit"}}));
    EXPECT_FALSE(g.op(unknown, "createWorkMiniGame").truthy());
    EXPECT_EQ(g.rt.assertions().back(), "such minigame dont exists knit requested by machine");

    // No minigame: no endless wait that nothing would end.
    EXPECT_FALSE(g.op(none, "createMiniGameIngredient", {"knit"}).truthy());
    EXPECT_EQ(g.firstTaskOf(g.hero), nullptr);
    EXPECT_TRUE(g.rt.global(Str("MainTaskForIngredients")).isNil());

    EXPECT_TRUE(g.op(none, "createMiniGameIngredient", {"sew"}).truthy());
    // The wait is a task of the heroine, also kept in a global so that it can be reached later.
    host::Task* wait = g.rt.global(Str("MainTaskForIngredients")).as<host::Task>();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->actor(), g.hero);
    EXPECT_TRUE(g.op(none, "hasActiveIngredientMiniGame").truthy());
    // Ingredient and work minigames are tracked apart: starting the one does not make the other
    // active.
    EXPECT_FALSE(g.op(none, "hasActiveWorkMiniGame").truthy());
}

}  // namespace
}  // namespace atelier::game
