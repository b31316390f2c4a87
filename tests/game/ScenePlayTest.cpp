/*
 * Plays chapter levels through the level host and reads from the log in which order story scenes,
 * their animations and the shift follow each other, both when the story runs and when it is
 * skipped. The fixture prepares the content first; a test then asks for a level, ticks the runtime
 * until some state is reached, and compares the log with the expected order. What a scene leaves
 * on its nodes and which hooks fire are checked the same way. The last test loads small animation
 * modules from a temporary folder and checks the refusal messages and the order of what was
 * loaded.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game/tasks/TaskSystem.hpp"
#include "gameTestSupport.hpp"
#include "host/Log.hpp"
#include "host/content/Content.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {
namespace {

using ::testing::HasSubstr;

// The log as "kind name detail" lines, for the kinds a story shows.
std::vector<std::string> storyLines(core::Runtime& rt) {
    std::vector<std::string> out;
    for (const host::LogEntry& e : rt.service<host::Log>().entries()) {
        if (e.kind == "story" || e.kind == "animation" || e.kind == "task" || e.kind == "shift") {
            // The detail is joined with its space only when there is one, so an entry without it
            // reads "shift start" with no trailing blank, while a task's dash shows up as "task
            // StartStoryTask -".
            out.push_back(e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail));
        }
    }
    return out;
}

struct Scenes : Game {
    // Taken from the base's runtime, which is built before this member; the reference lives
    // exactly as long as the fixture.
    host::LevelHost& stage = rt.service<host::LevelHost>();
    // The catalogue and the placeholder classes are in place before a test can call play(),
    // because a level is looked up and built during that call.
    Scenes() {
        engine.content().loadLevelCatalogue();
        declarePlaceholders();
    }
    void declarePlaceholders() { host::testing::declareChapterOneClasses(rt); }
    // The cast is to a reference, so a runtime that holds some other task system throws
    // std::bad_cast here instead of handing back null.
    TaskSystem& ts() { return dynamic_cast<TaskSystem&>(*host::TaskSystem::of(rt)); }
    // Without a spec the request carries a null table, as level 7's test does; with one, the test
    // decides which scenes the level has.
    host::Level& play(host::LevelInfo info, core::TablePtr spec = nullptr) {
        host::LevelRequest request;
        request.info = info;
        request.spec = std::move(spec);
        return stage.play(request, engine.content().modules());
    }
    // Asks the host for the current level at each check. A story scene plays in a level of its own
    // that the gameplay level later replaces, so a reference kept from play() would go on watching
    // the wrong one. The null check comes first because there may be no current level.
    bool tickUntilShift() {
        return host::testing::tickUntil(rt, [&] { return stage.current() && stage.current()->isPlaying(); }, 30000);
    }
};

TEST(ScenePlay, TheGameplaySceneRunsItsStoryBeforeTheShift) {
    Scenes s;
    // level 13's gameplay scene alone: its story was told in the scene before
    host::Level& level = s.play({2, 1, 13, 0}, lit("{ scores = { 1, 2, 3, 4, 5 }, gameplayScene = 'scene_02',"
                                                   "  scenes = { { name = 'scene_02', location = 'gameplay_chapter1_design' } } }").asTable());
    // only the scene's own entries and the level's gameplay entries are there to find
    const core::TablePtr found = s.ts().getAnimationDesc(core::Value("preShift")).asTable();
    // Stops the test on a missing entry, since the next lines read through the pointer.
    ASSERT_TRUE(found);
    EXPECT_EQ(found->get("idx"), core::Value(10902));
    EXPECT_THAT(s.rt.service<host::SceneAnimations>().moduleOf(found), HasSubstr("level13/scene_02_animations.tbl"));
    EXPECT_EQ(level.stage(), host::LevelStage::PreShift);
    std::vector<std::string> heard;
    // The hooks go in after play() and before the first tick. The level is still at PreShift then
    // and the animation has not started, so both its start and its end are caught. Each recorder
    // copies its hook name, because the loop variable changes, and writes into the shared list.
    for (const char* hook : {"onAnimationStarted", "onAnimationFinished"}) {
        level.rawset(hook, core::makeFunction(hook, [&heard, hook](const core::Values& a) -> core::Values {
            heard.push_back(std::string(hook) + " " + core::arg(a, 1).asObject()->get("id").describe());
            return {};
        }));
    }
    // Must be an assertion: the order checked below ends with the shift start, which is only in
    // the log once the level is playing.
    ASSERT_TRUE(s.tickUntilShift());
    // the start stands under the higher index and still runs first; the shift waits for the end
    EXPECT_TRUE(inOrder(storyLines(s.rt), {"story scene scene_02 at gameplay_chapter1_design",
                                           "animation started preShift", "task StartStoryTask -", "story start", "task EndStoryTask -",
                                           "story end", "animation ended preShift", "shift start"}));
    // the level heard of the animation's start and end through the task system
    EXPECT_THAT(heard, ::testing::ElementsAre("onAnimationStarted preShift", "onAnimationFinished preShift"));
}

// Runs the same two-scene spec twice. Played, the host first stages scene_03 as a story level and
// then moves on to scene_02. Skipped, play() returns the gameplay level at once and the log only
// notes that scene_03 was passed.
TEST(ScenePlay, StoryScenesPlayInLevelsOfTheirOwnAndSkippingPassesThem) {
    // level 3's unnamed third scene, played as a story scene before its gameplay scene
    const core::Value spec = lit(
        "{ scores = { 1, 2, 3, 4, 5 }, gameplayScene = 'scene_02', scenes = {"
        "  { name = 'scene_03', location = 'gameplay_chapter1_design' }, { name = 'scene_02', location = 'gameplay_chapter1_design' } } }");
    for (const bool skip : {false, true}) {
        // A new fixture for each pass keeps the log and the sound counts of one from leaking into
        // the other.
        Scenes s;
        // Set before play(), because the choice between story level and gameplay level is already
        // made in what play() returns.
        s.rt.setGlobal("SKIP_STORY", core::Value(skip));
        host::Level& first = s.play({2, 1, 3, 0}, spec.asTable());
        EXPECT_EQ(first.isStoryScene(), !skip);
        EXPECT_EQ(first.get("isGamePlayLevel"), core::Value(skip));
        ASSERT_TRUE(s.tickUntilShift());
        // The reference in first may no longer be the level on stage, so the host is asked again.
        EXPECT_FALSE(s.stage.current()->isStoryScene());
        const std::vector<std::string> lines = storyLines(s.rt);
        if (skip) {
            EXPECT_TRUE(inOrder(lines, {"story skipped scene_03", "story scene scene_02 at gameplay_chapter1_design", "animation skipped preShift",
                                        "shift start"}));
            // The intro sound belongs to the story: none is logged when it is skipped, one when it
            // plays.
            EXPECT_EQ(host::testing::logged(s.rt, "sound", "sound/gameplay/intro_start"), 0u);
        } else {
            EXPECT_TRUE(inOrder(lines, {"story scene scene_03 at gameplay_chapter1_design", "animation started preShift", "story start",
                                        "task PlaySoundTask velissa", "story end", "animation ended preShift", "story sceneEnds",
                                        "story scene scene_02 at gameplay_chapter1_design", "shift start"}));
            EXPECT_EQ(host::testing::logged(s.rt, "sound", "sound/gameplay/intro_start"), 1u);
        }
    }
}

// No tick is made here: with SKIP_STORY set, play() alone carries the level through the story's
// start and end and past the pre-shift.
TEST(ScenePlay, ASkippedStoryRunsThroughBeforeTheShiftStarts) {
    Scenes s;
    s.rt.setGlobal("SKIP_STORY", core::Value(true));
    host::Level& level = s.play({2, 1, 7, 0});
    // Stages are compared as numbers, so a level that has already gone beyond Started passes too.
    EXPECT_GE(static_cast<int>(level.stage()), static_cast<int>(host::LevelStage::Started));
    EXPECT_TRUE(inOrder(storyLines(s.rt), {"animation started preShift", "animation skipped preShift", "story start", "story end skipped",
                                           "animation ended preShift"}));
}

TEST(ScenePlay, TheBoulevardCutscenePlaysToItsEndOrIsSkippedOntoIt) {
    const core::Value spec = lit("{ scores = { 1, 2, 3, 4, 5 }, gameplayScene = 'scene_04',"
                                 "  scenes = { { name = 'scene_03', location = 'location_hollywood_boulevard' } } }");
    for (const bool skipHalfWay : {false, true}) {
        Scenes s;
        host::Level& street = s.play({2, 1, 1, 0}, spec.asTable());
        ASSERT_TRUE(street.isStoryScene());
        if (skipHalfWay) {
            // The first photo sound marks a point inside the scene, with the second photo still to
            // come.
            ASSERT_TRUE(host::testing::tickUntil(s.rt, [&] { return host::testing::logged(s.rt, "sound", "sound/plumo5/photo") == 1; }, 20000));
            // With exactly one animation running, the front one is sure to be the scene's own.
            ASSERT_EQ(s.ts().animations().size(), 1u);
            s.ts().skipAnimation(s.ts().animations().front().get());
        }
        // what the scene leaves on its stage, whether it ran or was skipped
        const auto node = [&](const char* name) { return street.getObject(core::Str(name)); };
        // Both passes wait for the scene to be over before the nodes are read, and both are held
        // to the same numbers: a skip has to land where the full run ends.
        ASSERT_TRUE(host::testing::tickUntil(s.rt, [&] { return street.sceneOver(); }, 20000));
        EXPECT_EQ(node("camera")->position().x, 978);
        EXPECT_EQ(node("camera")->position().y, 802);
        EXPECT_DOUBLE_EQ(node("camera")->scaleX(), 0.7);
        EXPECT_EQ(node("velissa_car")->x(), -400);
        EXPECT_EQ(node("wheel_back")->rotation(), -3000);
        EXPECT_EQ(node("white_overlay")->x(), 1572);
        EXPECT_TRUE(node("white_overlay")->visible());
        EXPECT_EQ(node("white_overlay")->alpha(), 1);
        EXPECT_FALSE(node("flash_atlas")->visible());
        EXPECT_EQ(host::testing::logged(s.rt, "music", "music/story_loops/plumo6_location6_storyloop4_grooving"), 1u);
        // the second photo's sound is not played once the story is skipped
        EXPECT_EQ(host::testing::logged(s.rt, "sound", "sound/plumo5/photo"), skipHalfWay ? 1u : 2u);
        // The spec lists scene_03 alone, so nothing follows it and the host is finished.
        EXPECT_TRUE(s.stage.finished());
    }
}

// Writes one animation module into a scratch content folder.
struct ScratchModules {
    // The process id keeps test processes that run side by side apart. Two instances in one
    // process would share the folder, so one has to be gone before the next is made.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("atelier-scenes-" + std::to_string(::getpid()));
    ScratchModules() { std::filesystem::create_directories(dir); }
    ~ScratchModules() { std::filesystem::remove_all(dir); }
    // Puts a line in front that creates animationsDesc unless it exists, so a text can assign
    // entries directly. The stream is a temporary and closes at the end of its statement, so the
    // file is complete before a loader opens it. Returns the name without ".tbl", the form that
    // load() takes.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / (name + ".tbl")) << "animationsDesc = animationsDesc or {}\n" << text << "\n";
        return name;
    }
};

TEST(ScenePlay, MalformedModulesAreRefusedAtLoadNamingFileEntryAndValue) {
    struct Bad {
        const char* module;
        const char* says;
    } cases[] = {
        {"animationsDesc[7] = { id = 'preShift', list = { [1] = { class = 'Task' } }, tree = { 1, 'x' } }",
         "scene_01_animations.tbl: entry 7 (\"preShift\"): tree[2] is not a list index: \"x\""},
        {"animationsDesc[7] = { id = 'preShift', list = { [1] = { class = 'Tusk' } }, tree = { 1 } }",
         "entry 7 (\"preShift\"): list[1].class: unknown task class 'Tusk'"},
        {"animationsDesc[7] = { id = 'preShift', list = { [1] = { class = 'Task', taskEnabled = 'no' } }, tree = { 1 } }",
         "list[1].taskEnabled must be true or false, got \"no\""},
        {"animationsDesc[7] = { list = {}, tree = {} }", "entry 7: id must be a non-empty text, got nil"},
        {"animationsDesc[7] = { id = 'a', list = {}, tree = { { { 1 } }, 3 }, actors = 'velissa' }", "actors must be a list of actor ids"},
        {"animationsDesc[7] = { id = 'a', list = {}, tree = { 1, 2.5 } }", "tree[2] is not a list index: 2.5"},
        {"animationsDesc[7] = 'preShift'", "entry 7: must be an animation entry (a table), got \"preShift\""},
    };
    for (const Bad& c : cases) {
        // Each case gets its own runtime and folder, so nothing a refused module wrote can reach
        // the next case. Positions in the messages count from 1: in tree = { 1, 'x' } the bad
        // value is tree[2].
        Game g;
        ScratchModules scratch;
        host::ModuleLoader loader(g.rt, scratch.dir);
        const std::string module = scratch.write("scene_01_animations", c.module);
        EXPECT_THAT(raisedBy([&] { g.rt.service<host::SceneAnimations>().load(loader, {module}); }), HasSubstr(c.says)) << c.module;
    }
    // a good module and a missing one: the set holds what the good one wrote, in its order
    Game g;
    ScratchModules scratch;
    host::ModuleLoader loader(g.rt, scratch.dir);
    const std::string module = scratch.write(
        "gameplay_animations",
        "animationsDesc[5] = { id = 'b', list = {}, tree = {} }\nanimationsDesc[3] = { id = 'a', list = {}, tree = {} }");
    // A module that cannot be found is passed over, and the returned list names only those loaded.
    EXPECT_EQ(g.rt.service<host::SceneAnimations>().load(loader, {"missing_animations", module}), std::vector<std::string>{module});
    const core::TablePtr list = g.rt.global("animationsList").asTable();
    ASSERT_EQ(list->length(), 2u);
    // Entries keep the order in which they were written, not that of their keys: [5] comes before
    // [3] in the text, so 'b' is first.
    EXPECT_EQ(list->get(1).asTable()->get("id"), core::Value("b"));
}

}  // namespace
}  // namespace atelier::game::testing
