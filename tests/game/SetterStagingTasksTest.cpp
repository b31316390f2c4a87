/*
 * Runs staging tasks written as table text on a small test level and checks what they leave on its
 * nodes. A test creates the nodes, hands over the task list, and ticks, since the tasks do their
 * work during ticks and not when the animation is created. Instant setters are checked from a
 * table of cases, followed by refused fields, function calls and moves measured at half and full
 * time. The last test skips a story at several moments and expects the same end state each time.
 */
#include <gmock/gmock.h>

#include "host/level/Level.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "stagingSupport.hpp"

namespace atelier::game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One task on a fresh level holding `actor` (an Object at 100, 200) and `src` (hidden): the
// actor's fields named by `check` after the task.
struct SetterCase {
    // Goes between the braces of a task list, so it may hold several tasks separated by commas, as
    // the case that sets an outfit and removes it does.
    const char* task;
    // A list of field names to read from the actor afterwards.
    const char* check;
    // The table those fields must form; a name that is checked but absent here must have no value
    // on the actor.
    const char* expected;
};

// Builds a level of its own for each case, so no case sees what another changed. Both nodes must
// exist before the ticks, because tasks find them by name.
core::Value fieldsAfter(const SetterCase& c) {
    StagingLevel s;
    s.node("{ class = 'Object', name = 'actor', x = 100, y = 200 }");
    s.node("{ class = 'Object', name = 'src', visible = false, x = 7 }");
    s.play("a", std::string("{ ") + c.task + " }");
    s.tick(100, 2);
    host::GameNode* actor = s.level->getObject(core::Str("actor"));
    core::TablePtr out = core::Table::make();
    // The field names are the values of the list, hence the callback's second argument. A field
    // the actor lacks does not count in the comparison: 'comment' and 'wait' are read for one case
    // and left out of its expected table.
    lit(c.check).asTable()->forEach([&](const core::Value&, const core::Value& key) { out->set(key, actor->get(key.asStr())); });
    return core::Value(out);
}

// Some rows pin down defaults. A PositionTask with neither position nor target puts the actor at
// 500, 500; one aimed at src gives 7, 0, since src sets only its x. An InterpolateTask without
// settings ends with alpha at 1. Values that cannot be parsed leave the actor as it was, with
// clickable false.
TEST(SetterTasks, EachTaskLeavesItsActorAsItsSettingsSay) {
    const SetterCase cases[] = {
        {"{ class = 'SetTask', actor = 'actor', values = 'clickable = true' }", "{ 'clickable' }", "{ clickable = true }"},
        {"{ class = 'SetTask', actor = 'actor', values = 'workPos = {x=820, y=1347}' }", "{ 'workPos' }", "{ workPos = { x = 820, y = 1347 } }"},
        {"{ class = 'SetTask', actor = 'actor', tgt = 'nobody', values = { alpha = 0, floor = 2001 } }", "{ 'alpha', 'floor' }",
         "{ alpha = 0, floor = 2001 }"},
        // the description's keys that are the node's settings land on it; the task's own do not
        {"{ class = 'SetTask', actor = 'actor', duration = 300, comment = 'a note', wait = false, alpha = 0.5, values = 'flipHorizontal = true' }",
         "{ 'alpha', 'comment', 'wait', 'flipHorizontal' }", "{ alpha = 0.5, flipHorizontal = true }"},
        {"{ class = 'SetTask', actor = 'actor', values = 'not a table (' }", "{ 'clickable' }", "{ clickable = false }"},
        {"{ class = 'CloneValueTask', actor = 'actor', target = 'src', value = 'visible' }", "{ 'visible' }", "{ visible = false }"},
        {"{ class = 'VisibleTask', actor = 'actor', duration = 500 }", "{ 'visible' }", "{ visible = false }"},
        {"{ class = 'VisibleTask', actor = 'actor', visible = true }", "{ 'visible' }", "{ visible = true }"},
        {"{ class = 'SetAppearanceTask', actor = 'actor', appearanceId = 'appearance', appearanceValue = 'simple', required = true }",
         "{ 'appearances' }", "{ appearances = { appearance = 'simple' } }"},
        {"{ class = 'SetAppearanceTask', actor = 'actor', appearanceId = 'outfit', appearanceValue = 'outfitwork' },"
         "{ class = 'RemoveAppearanceTask', actor = 'actor', appearanceId = 'outfit' }",
         "{ 'appearances' }", "{ appearances = {} }"},
        {"{ class = 'SetAnimationWalkSpeedTask', actor = 'actor', newAnimationWalkSpeed = 600 }", "{ 'overriddenWalkSpeed' }",
         "{ overriddenWalkSpeed = 600 }"},
        {"{ class = 'SetAnimationWalkSpeedTask', actor = 'actor', overrideWalkSpeed = 400 }, { class = 'ResetAnimationWalkSpeedTask', actor = 'actor' }",
         "{ 'overriddenWalkSpeed' }", "{}"},
        {"{ class = 'PositionTask', actor = 'actor', position = { x = 640, y = 480 } }", "{ 'x', 'y' }", "{ x = 640, y = 480 }"},
        {"{ class = 'PositionTask', actor = 'actor', target = 'src' }", "{ 'x', 'y' }", "{ x = 7, y = 0 }"},
        {"{ class = 'PositionTask', actor = 'actor' }", "{ 'x', 'y' }", "{ x = 500, y = 500 }"},
        {"{ class = 'InterpolateTask', actor = 'actor' }", "{ 'alpha' }", "{ alpha = 1 }"},
        {"{ class = 'InterpolateTask', actor = 'actor', interpolate = 'rotation', startValue = 0, endValue = -3000 }", "{ 'rotation' }",
         "{ rotation = -3000 }"},
    };
    // The task text is added to a failure to tell which row it came from.
    for (const SetterCase& c : cases) EXPECT_TRUE(sameValue(fieldsAfter(c), lit(c.expected))) << c.task;
}

// Data may set a node's settings, but not its handlers, its class or its other inner fields. One
// name of each kind is tried, and the error has to say which entry and task asked for it.
TEST(SetterTasks, FieldsThatAreNoDataOfTheNodeAreRefused) {
    for (const char* values : {"onClick = 1", "className = 'Chair'", "playDefaultAnimation = false"}) {
        StagingLevel s;
        s.node("{ class = 'Object', name = 'actor' }");
        // The entry is appended by hand to give it the idx 4 that the message must repeat.
        s.rt.global("animationsList").asTable()->append(
            lit((std::string("{ id = 'a', idx = 4, tree = { 1 }, list = { { class = 'SetTask', actor = 'actor', values = \"") + values + "\" } } }").c_str()));
        // Stands outside raisedBy() because creation must succeed; the refusal comes when the task
        // runs in a tick.
        s.ts.createAnimation(core::Value("a"), {}, {});
        const std::string said = raisedBy([&] { s.tick(100, 2); });
        EXPECT_THAT(said, HasSubstr("animationsList: entry 4 (\"a\"): list[1] (SetTask): '")) << values;
        EXPECT_THAT(said, HasSubstr("and is not written from data")) << values;
    }
    StagingLevel s;
    // With strict assertions off, a failed one is recorded and play goes on, so the second task
    // still runs after the first has failed and both messages can be read together.
    s.rt.setStrictAssertions(false);
    s.play("a", "{ { class = 'SetTask', values = 'alpha = 0' }, { class = 'CloneValueTask', actor = 'x', target = 'ghost', value = 'visible' } }");
    s.tick(100);
    // Both the number and the order count: one message per task, in list order.
    EXPECT_THAT(s.rt.assertions(), ElementsAre(HasSubstr("Must provide a target to put values table on: 'alpha = 0' "),
                                               "CloneValueTask trying to copy value from non-existing object : ghost"));
}

TEST(SetterTasks, CallTasksFindTheirFunctionOnTheObjectTheTaskOrTheGlobals) {
    StagingLevel s;
    host::GameNode& actor = s.node("{ class = 'Object', name = 'actor' }");
    std::vector<std::string> calls;
    // Makes a function that notes its label and then its arguments, objects by class name and
    // other values by their description. The line therefore shows who was called and with what.
    const auto recorder = [&calls](const char* who) {
        return core::Value(core::makeFunction(who, [&calls, who](const core::Values& a) {
            std::string line = who;
            for (const core::Value& v : a) line += " " + (v.asObject() ? v.asObject()->className().str() : v.describe());
            calls.push_back(line);
            return core::Values{};
        }));
    };
    // The same actor serves the first and third tasks, one naming it as actor and func, the other
    // as object and call.
    actor.rawset("wave", recorder("method"));
    s.rt.setGlobal("cheer", recorder("global"));
    s.play("a",
           "{ { class = 'CallTask', actor = 'actor', func = 'wave' }, { class = 'CallTask', func = 'cheer' },"
           "  { class = 'CallTask', object = 'actor', call = 'wave', params = { 1, 2 } }, { class = 'CallTask', func = 'function(t) return cheer(t.label) end', label = 'x' } }");
    s.tick(100);
    // A method gets the object and then the task, a global just the task. Given params, the object
    // is followed by those and the task is left out. Function text is called with the task as t,
    // so t.label passes 'x' on to cheer.
    EXPECT_THAT(calls, ElementsAre("method Object CallTask", "global CallTask", "method Object 1 2", "global x"));
}

TEST(StagingTasks, GlidesTweensAndTheCameraMoveOverTheirDuration) {
    StagingLevel s;
    host::GameNode& car = s.node("{ class = 'Object', name = 'car', x = 0, y = 100 }");
    host::GameNode& goal = s.node("{ class = 'Object', name = 'goal', x = 1000, y = 100 }");
    host::GameNode& camera = s.node("{ class = 'Camera', name = 'camera', x = 1000, y = 800 }");
    // one side-by-side group: the three run together
    s.rt.global("animationsList").asTable()->append(lit(
        "{ id = 'a', tree = { { 1, 2, 3 } }, list = {"
        "  { class = 'PositionTask', actor = 'car', target = 'goal', duration = 1000 },"
        "  { class = 'InterpolateTask', actor = 'car', interpolate = 'floor', endValue = 200, duration = 1000, ease = 'easeIn' },"
        "  { class = 'CameraTask', actor = 'velissa', position = { x = 2000, y = 800 }, scale = 0.5, duration = 1000 } } }"));
    s.ts.createAnimation(core::Value("a"), {}, {});
    // This tick only starts the animation and adds no progress: the five after it bring the tasks
    // to 500 of 1000, exactly half.
    s.tick(100);  // the animation starts
    s.tick(100, 5);
    goal.setX(1200);  // the glide follows a target that moves
    // The goal has already moved, but no tick has passed since, so the car is still half way to
    // the old 1000.
    EXPECT_DOUBLE_EQ(car.x(), 500);
    EXPECT_DOUBLE_EQ(car.get("floor").asNumber(), 50);  // eased in: a quarter at half time
    // Half way from 1000 to 2000, with the scale half way from 1 to 0.5. The task moves the camera
    // although its actor names someone else.
    EXPECT_DOUBLE_EQ(camera.x(), 1500);
    EXPECT_DOUBLE_EQ(camera.scaleX(), 0.75);
    s.tick(100, 5);
    // The glide ends at the goal's new place, not at the 1000 it set out for.
    EXPECT_DOUBLE_EQ(car.x(), 1200);
    EXPECT_DOUBLE_EQ(car.get("floor").asNumber(), 200);
    EXPECT_DOUBLE_EQ(camera.x(), 2000);
    EXPECT_DOUBLE_EQ(camera.scaleX(), 0.5);
}

TEST(StagingTasks, ASkippedStoryLandsEveryTaskOnItsEndState) {
    StagingLevel s;
    host::GameNode& car = s.node("{ class = 'SpriteExt', name = 'car', x = 0, y = 100, alpha = 1 }");
    host::GameNode& camera = s.node("{ class = 'Camera', name = 'camera', x = 1000, y = 800 }");
    const char* tasks =
        "{ { class = 'LoopSoundTask', actor = 'car', sound = 'sound/engine' },"
        "  { class = 'PositionTask', actor = 'car', position = { x = 900, y = 300 }, duration = 6000 },"
        "  { class = 'InterpolateTask', actor = 'car', endValue = 0, startValue = 1, duration = 500 },"
        "  { class = 'CameraTask', position = { x = 5928, y = 909 }, scale = 0.5, duration = 4750, ease = 'easeInOut' },"
        "  { class = 'VisibleTask', actor = 'car' },"
        "  { class = 'SetTask', actor = 'car', values = 'floor = 7' },"
        "  { class = 'ParticleTask', effect = 'dust', wait = true, duration = 3000 },"
        "  { class = 'PlaySoundTask', actor = 'car', sound = 'sound/horn' } }";
    // Skips right after the first tick, then 3 and 20 ticks later. All three come before the 6000
    // that the PositionTask alone needs, so there are always tasks left for the skip to finish.
    for (const double skipAfter : {0.0, 300.0, 2000.0}) {
        // The nodes outlive the passes, so place, visibility and camera are put back; otherwise a
        // later pass could succeed on what an earlier one left.
        car.setPosition({0, 100});
        car.setVisible(true);
        camera.setPosition({1000, 800});
        camera.setScale(1);
        const core::Value story = s.play("preShift", tasks);
        s.tick(100);
        for (double t = 0; t < skipAfter; t += 100) s.tick(100);
        s.skip(story);
        EXPECT_EQ(car.position().x, 900) << skipAfter;
        EXPECT_EQ(car.position().y, 300) << skipAfter;
        EXPECT_EQ(car.alpha(), 0) << skipAfter;
        EXPECT_EQ(camera.position().x, 5928) << skipAfter;
        EXPECT_EQ(camera.scaleX(), 0.5) << skipAfter;
        EXPECT_FALSE(car.visible()) << skipAfter;
        EXPECT_EQ(car.get("floor"), core::Value(7)) << skipAfter;
        EXPECT_EQ(car.get("loopingSample"), core::Value("")) << skipAfter;
        // The local is const and is not assigned again, so it reads nil because the animation it
        // refers to is gone after the skip.
        EXPECT_TRUE(story.isNil()) << skipAfter;
        // Every pass plays under the same id, so the old entry has to go before the next is added.
        s.rt.global("animationsList").asTable()->clear();
    }
    // Looked at once for all three passes: a skip sets end states but does not play the horn or
    // throw the dust on its way there.
    EXPECT_THAT(s.logged("sound"), ::testing::IsEmpty());
    EXPECT_THAT(s.logged("particle"), ::testing::IsEmpty());
}

}  // namespace
}  // namespace atelier::game::testing
