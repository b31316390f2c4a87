/*
 * Builds task animations from small text entries and checks the order and the times at which their
 * tasks start and end. A test adds an entry to a TaskTrees fixture, calls create with the entry's
 * id and lets the clock run, while the fixture writes lines such as "start 1@10" to t.log for
 * comparison as a whole. In an entry, tree gives the order through numbers and nested lists, and
 * list holds the task tables under those numbers. Other tests read the tasks themselves, call the
 * task system directly, or catch the error raised while an animation is being built.
 */
#include <gmock/gmock.h>

#include "host/content/ContentError.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "taskTreeSupport.hpp"

namespace atelier::game::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Waits of 10 ms labelled by their index; 4 and 5 last longer so side-by-side ends show.
constexpr const char* kList =
    "{ [1] = { class = 'Task', label = '1', duration = 10 }, [2] = { class = 'Task', label = '2', duration = 10 },"
    "  [3] = { class = 'Task', label = '3', duration = 30 }, [4] = { class = 'Task', label = '4', duration = 10 },"
    "  [5] = { class = 'Task', label = '5', duration = 10, taskEnabled = false }, [6] = { class = 'Task', label = '6', duration = 10 } }";

// A tree as table text, whose numbers are keys of kList, and the complete log it must give. The
// match is exact and ordered, so an extra start or finish fails the case as surely as a missing
// one.
struct TreeCase {
    const char* tree;
    std::vector<std::string> seen;
};

// The outermost list is a sequence, a list inside it runs side by side, and a list inside that is
// a sequence again. The meaning comes from the depth alone: { 2, 3 } starts both tasks at 20 in
// the first case, but runs 3 after 2 in the second.
TEST(TaskTreeBuild, NestedListsAlternateBetweenSequenceAndSideBySide) {
    const TreeCase cases[] = {
        // 2 and 3 start together once 1 has ended; 4 waits for both
        {"{ 1, { 2, 3 }, 4 }", {"start 1@10", "finish 1@20", "start 2@20", "start 3@20", "finish 2@30", "finish 3@50", "start 4@50", "finish 4@60"}},
        // 1 and the sequence 2, 3 start together; 4 waits for 1 and 3
        {"{ { 1, { 2, 3 } }, 4 }", {"start 1@10", "start 2@10", "finish 1@20", "finish 2@20", "start 3@20", "finish 3@50", "start 4@50", "finish 4@60"}},
        // a disabled task standing first leaves its place to the next; gaps are deleted tasks
        {"{ 5, 6 }", {"start 6@10", "finish 6@20"}},
        {"{ 1, 7, 8, 2 }", {"start 1@10", "finish 1@20", "start 2@20", "finish 2@30"}},
        {"{ { 5, 2 }, 1 }", {"start 2@10", "finish 2@20", "start 1@20", "finish 1@30"}},
        // an empty group holds nothing and ends at once
        {"{ 1, {}, 2 }", {"start 1@10", "finish 1@20", "start 2@20", "finish 2@30"}},
        {"{ 7 }", {}},
    };
    for (const TreeCase& c : cases) {
        TaskTrees t;
        // The entry pairs the shared kList with the tree of this case. The numbers 7 and 8 have no
        // task there, which is how a tree that still names deleted tasks is imitated.
        t.entry((std::string("{ id = 'a', list = ") + kList + ", tree = " + c.tree + " }").c_str());
        const core::Value animation = t.create("a");
        ASSERT_TRUE(animation.as<host::TasksAnimation>()) << c.tree;
        // The slowest case ends at 60 ms, so 200 ms leaves room for a surplus task to show up in
        // the log.
        t.run(200);
        EXPECT_THAT(t.log, ElementsAreArray(c.seen)) << c.tree;
        // The value held an animation before the run. It reads as nil afterwards although nothing
        // assigned to it, so holding such a value does not keep an ended animation alive.
        EXPECT_TRUE(animation.isNil()) << c.tree << ": the animation has ended and is let go";
    }
}

// Uses long, uneven durations so that each level's end falls at a time of its own. Task 2 ends at
// 610, but its group lasts until the inner sequence is through: 110 + 200 + 400 = 710.
TEST(TaskTreeBuild, AThreeLevelTreeStartsAndEndsOnTime) {
    TaskTrees t;
    t.entry(
        "{ id = 'deep', tree = { 1, { 2, { 3, 4 } }, 6 }, list = {"
        "  [1] = { class = 'Task', label = '1', duration = 100 }, [2] = { class = 'Task', label = '2', duration = 500 },"
        "  [3] = { class = 'Task', label = '3', duration = 200 }, [4] = { class = 'Task', label = '4', duration = 400 },"
        "  [6] = { class = 'Task', label = '6', duration = 50 } } }");
    ASSERT_TRUE(t.create("deep").as<host::TasksAnimation>());
    t.run(1000);
    // 2 runs beside the sequence 3, 4 (600 ms), so 6 starts when 4 ends
    EXPECT_THAT(t.log, ElementsAreArray({"start 1@10", "finish 1@110", "start 2@110", "start 3@110", "finish 3@310", "start 4@310",
                                         "finish 2@610", "finish 4@710", "start 6@710", "finish 6@760"}));
}

// The parameters map 'customer' to an object and the number 3 to "three". A field of the task
// whose text equals a key takes the parameter's value, which is why even the label becomes the
// object. wait = 3 stays a number despite the matching key, and the text inside note stays because
// it lies one table deeper.
TEST(TaskTreeBuild, ParametersReplaceTextValuesOneLevelDeepButNeverNumbers) {
    TaskTrees t;
    core::Object& customer = t.add(T({{"class", "GameNode"}, {"name", "someone"}}));
    t.entry(
        "{ id = 'p', tree = { 1 }, list = { [1] = { class = 'Task', label = 'customer', actor = 'customer', wait = 3,"
        "  note = { inner = 'customer' } } } }");
    core::TablePtr seen = core::Table::make();
    // Takes the place of the fixture's start recorder, so this test reads seen and not t.log. The
    // starting task arrives as argument 1, and its fields are copied at that moment, after the
    // parameters have been put in.
    t.ts.rawset("onTaskStart", core::makeFunction("seen", [&seen](const core::Values& a) -> core::Values {
        for (const char* key : {"actor", "label", "wait", "animationID", "note"}) seen->set(key, core::arg(a, 1).asObject()->get(key));
        return {};
    }));
    ASSERT_TRUE(t.create("p", core::Value(T({{"customer", &customer}, {3, "three"}}))).as<host::TasksAnimation>());
    t.run(20);
    EXPECT_EQ(seen->get("actor"), core::Value(&customer));
    EXPECT_EQ(seen->get("label"), core::Value(&customer));
    EXPECT_EQ(seen->get("wait"), core::Value(3));
    // The task also carries the number it has in the tree and the list, here 1.
    EXPECT_EQ(seen->get("animationID"), core::Value(1));
    // The expected table is built afresh by lit, so the comparison goes through sameValue, by
    // content.
    EXPECT_TRUE(sameValue(seen->get("note"), lit("{ inner = 'customer' }")));
}

// With two entries under one id, the lookup gives the one added first, and that one is also what
// create runs: "second" never appears in the log. An unknown or empty id gives nil and raises no
// error.
TEST(TaskTreeBuild, LookUpNameAndSequentialAnimations) {
    TaskTrees t;
    const core::TablePtr first = t.entry("{ id = 'twice', name = '', tree = { 1 }, list = { [1] = { class = 'Task', label = 'first', duration = 10 } } }");
    t.entry("{ id = 'twice', tree = { 1 }, list = { [1] = { class = 'Task', label = 'second', duration = 10 } } }");
    EXPECT_EQ(t.ts.getAnimationDesc(core::Value("twice")), core::Value(first));
    EXPECT_TRUE(t.ts.getAnimationDesc(core::Value("none")).isNil());
    EXPECT_TRUE(t.create("none").isNil());
    EXPECT_TRUE(t.create("").isNil());
    const core::Value animation = t.create("twice");
    // The entry came with an empty name. Creating the animation fills in the id, in the entry
    // itself as well as in the animation.
    EXPECT_EQ(first->get("name"), core::Value("twice"));
    EXPECT_EQ(animation.asObject()->get("name"), core::Value("twice"));
    // Plays a plain list of tasks without a tree. Key 3 is absent, and the list ends at that gap,
    // so the task under 4 never starts; in a tree, by contrast, a number without a task is stepped
    // over.
    t.ts.createSequentialAnimation(lit("{ { class = 'Task', label = 'a', duration = 10 }, { class = 'Task', label = 'b', duration = 10 },"
                                       "  [4] = { class = 'Task', label = 'after a gap', duration = 10 } }"),
                                   core::Value("seq"), {}, {}, {});
    t.run(100);
    // Both animations run on the same clock. Within a tick the one created first logs first, hence
    // "first" before "a" at 10 and again at 20.
    EXPECT_THAT(t.log, ElementsAreArray({"start first@10", "start a@10", "finish first@20", "finish a@20", "start b@20", "finish b@30"}));
}

// Callers may pass one task table or a list of them. The single task comes back inside a list of
// length 1, while a list, even an empty one, comes back as the same value and gains no further
// level.
TEST(TaskTreeBuild, SingleTasksAreWrappedIntoAList) {
    TaskTrees t;
    const core::Value one = lit("{ class = 'Task', label = 'one', duration = 10 }");
    EXPECT_EQ(TaskSystem::wrapSingleTable(t.rt, one)->length(), 1u);
    const core::Value many = lit("{ { class = 'Task', label = 'x' }, { class = 'Task', label = 'y' } }");
    EXPECT_EQ(core::Value(TaskSystem::wrapSingleTable(t.rt, many)), many);
    const core::Value empty = lit("{}");
    EXPECT_EQ(core::Value(TaskSystem::wrapSingleTable(t.rt, empty)), empty);
    core::Object& actor = t.add(T({{"class", "GameNode"}, {"name", "queue"}}));
    one.asTable()->set("actor", &actor);
    // addTasks takes both forms as well: the bare task gives a list of one, and the list of two
    // below gives two, also when called by name.
    EXPECT_EQ(t.ts.addTasks(one)->length(), 1u);
    EXPECT_EQ(core::first(t.ts.call("addTasks", {lit("{ { class = 'Task', label = 'x', actor = 'queue' }, { class = 'Task', label = 'y' } }")}))
                  .asTable()
                  ->length(),
              2u);
}

// The message has to lead a content writer to the spot. The numbers in brackets are the positions
// on the way down: in { 1, { 2, { true } } } the value true is item 1 of item 2 of item 2, hence
// (2, 2, 1). That case has an empty list, yet the numbers 1 and 2 raise nothing, since a missing
// task is allowed.
TEST(TaskTreeBuild, MalformedEntriesAreContentErrorsNamingTheEntryAndTheValue) {
    struct Bad {
        const char* entry;
        const char* says;
    } cases[] = {
        {"{ id = 'bad', tree = { 1, 'two' }, list = { [1] = { class = 'Task' } } }", "This is not a number: \"two\" (2)"},
        {"{ id = 'bad', tree = { 1, { 2, { true } } }, list = {} }", "This is not a number: true (2, 2, 1)"},
        {"{ id = 'bad', tree = { 1 }, list = { [1] = { class = 'NoSuchTask' } } }", "Unknown task class: 'NoSuchTask'"},
        {"{ id = 'bad', tree = { 1 }, list = { [1] = { duration = 5, class = 3 } } }", "Unknown task class: 3"},
    };
    for (const Bad& c : cases) {
        TaskTrees t;
        t.entry(c.entry);
        // raisedBy hands back the text of the error, so one failed build can be checked for both
        // the entry and the value.
        const std::string said = raisedBy([&] { t.create("bad"); });
        EXPECT_THAT(said, HasSubstr("animationsList: entry nil (\"bad\")")) << c.entry;
        EXPECT_THAT(said, HasSubstr(c.says)) << c.entry;
        t.run(50);  // the half-built animation was let go and never runs
        EXPECT_TRUE(t.ts.animations().empty()) << c.entry;
    }
}

// The table is made its own second item by hand, as table text cannot express that. Without a
// depth limit, building it would descend for ever; the limit of 16 lists turns the loop into an
// error that can be reported.
TEST(TaskTreeBuild, ATreeThatHoldsItselfStopsWithAnError) {
    TaskTrees t;
    const core::TablePtr e = t.entry("{ id = 'loop', list = { [1] = { class = 'Task' } } }");
    const core::TablePtr tree = L({1});
    tree->append(tree);
    e->set("tree", tree);
    EXPECT_THAT(raisedBy([&] { t.create("loop"); }), HasSubstr("the tree nests deeper than 16 lists"));
}

TEST(TaskTreeBuild, ActorSettingsAndConditions) {
    TaskTrees t;
    host::GameNode& actor = t.add(T({{"class", "GameNode"}, {"name", "who"}, {"visible", false}}));
    // One field for each kind of setting: text is evaluated as an expression that can see the
    // task's actor, a function is called, and a number is passed on as it is.
    host::Task& task = *t.ts.addTask(T({{"class", "Task"}, {"actor", &actor}, {"off", "false"}, {"shown", "actor.visible"},
                                          {"bad", "(("}, {"quiet", core::Value(core::makeFunction("q", [](const core::Values&) { return core::Values{}; }))},
                                          {"number", 4}}));
    const auto setting = [&](const char* key) { return core::first(task.call("evaluateActorSetting", {core::Value(key)})); };
    // A missing setting counts as true, and so does a function that returns nothing. Text that
    // cannot be parsed, "((", gives nil instead of raising.
    EXPECT_EQ(setting("missing"), core::Value(true));
    EXPECT_EQ(setting("off"), core::Value(false));
    EXPECT_EQ(setting("shown"), core::Value(false));
    EXPECT_TRUE(setting("bad").isNil());
    EXPECT_EQ(setting("quiet"), core::Value(true));
    EXPECT_EQ(setting("number"), core::Value(4));
    // the engine asks it of a task's `condition`: a task whose condition is false is passed over
    t.entry("{ id = 'c', tree = { 1, 2 }, list = { [1] = { class = 'Task', label = 'hidden only', actor = 'who', condition = 'actor.visible' },"
            "  [2] = { class = 'Task', label = 'always', duration = 10 } } }");
    t.ts.registerActor(core::Value("who"), core::Value(&actor));
    t.create("c");
    t.run(50);
    // The task passed over costs no time: "always" starts at 10, just as a first task would.
    EXPECT_THAT(t.log, ElementsAreArray({"start always@10", "finish always@20"}));
}

TEST(TaskTreeBuild, AStartingTaskOfTheHeroineChecksTheCompoundSheIsMaking) {
    TaskTrees t;
    t.ts.rawset("onTaskStart", core::Value());  // the game's own hook, not the fixture's recorder
    host::GameNode& level = t.add(T({{"class", "MirtLevel"}}));
    t.rt.setGlobal("level", core::Value(&level));
    host::GameNode& hero = t.add(T({{"class", "GameNode"}, {"name", "velissa"}}));
    host::GameNode& other = t.add(T({{"class", "GameNode"}, {"name", "other"}}));
    t.rt.setGlobal("hero", core::Value(&hero));
    std::vector<core::Value> checked;
    const core::TablePtr tray = T({{"isMakingCompound", true}, {"checkCompoundIngredients", core::Value(core::makeFunction("check", [&checked](const core::Values& a) {
                                        checked.push_back(core::arg(a, 1));
                                        return core::Values{};
                                    }))}});
    level.rawset("getTray", core::makeFunction("getTray", [tray](const core::Values&) { return core::Values{tray}; }));
    t.ts.addTask(T({{"class", "Task"}, {"actor", &hero}}));
    // The counterpart: this task starts in the same run, but its actor is not the hero, so the
    // count must stay at 1.
    t.ts.addTask(T({{"class", "Task"}, {"actor", &other}}));
    t.run(20);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0], core::Value(&hero));
    t.rt.setGlobal("level", core::Value());
}

}  // namespace
}  // namespace atelier::game::testing
