/*
 * Holds the story scenes of one chapter to a table of expected values, one row for each scene
 * module. Two tests walk the table: the first hands each row to checkSceneRow and gathers the
 * spoken lines for a check across the story days, the second takes each row's figures to its
 * location. Two more tests pin single tasks, loading one module into a Game of its own through
 * entryOf and finding a task either by its place in the tree, with taskAt, or by its index in the
 * list. In an entry the list holds the tasks and the tree holds indexes into that list, so the
 * order of the tasks is read from the tree.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/story/SceneAnimations.hpp"
#include "sceneRows.hpp"

namespace atelier::game::testing {
namespace {

using core::TablePtr;
using core::Value;

// Location names are given per row, not per level: level13 has two scenes here and one on
// location_hollywood_boulevard, and level04 has one scene at kHome and one here.
const char* const kShop = "gameplay_chapter3_flagship";
const char* const kHome = "location_concept_home";
// The tasks of a scene that has nothing but its start and its end. They add up to two, so each row
// that uses kFrame also gives treeIndices = 2.
const Counts kFrame = {{"StartStoryTask", 1}, {"EndStoryTask", 1}};
// The tasks of a dialogue of seven lines, each line with an animation: 7 + 7 + 1 + 1 = 16. The
// rows that share it list seven speakers and give givenTo = 16; a dialogue of another length needs
// counts of its own.
const Counts kDialog = {{"MessageTask", 7}, {"PlayAnimationTask", 7}, {"StartStoryTask", 1}, {"Task", 1}};

// Keep the numbers of a row in step with each other. Where givenTo is set, the counts add up to
// it, or to one less where first = 2: level01 has 7 + 7 + 2 + 1 = 17 for givenTo = 17, level08's
// scene_01 has 9 + 8 = 17 for givenTo = 18 and first = 2. Where givenTo is left out, the counts
// add up to treeIndices and include switched-off tasks, as in level13's scene_02 with 57. The
// number of lines equals the count of MessageTask, and the number of sounds, where given, that of
// PlaySoundTask.
const std::vector<SceneRow>& rows() {
    // Members a row leaves out keep the defaults of SceneRow, and those it names must follow the
    // order of their declaration. Folder and scene together tell the rows apart; idx does not,
    // since 33701 stands in level08 and level09 and 33901 in two scenes of level13. Rows whose
    // line numbers have gaps use numbered instead of inTurn, as level08 does when it goes from 6
    // to 14 and on to 16. A sound played twice is listed twice.
    static const std::vector<SceneRow> kRows = {
        {.folder = "level01", .scene = "scene_01", .idx = 33101, .cast = {"diane", "velissa", "angeldevilmoment", "deviltail", "helper_cleaner"},
         .givenTo = 17, .counts = {{"MessageTask", 7}, {"PlayAnimationTask", 7}, {"Task", 2}, {"StartStoryTask", 1}}, .notes = 2,
         .lines = inTurn("EP3_DAY31_DAY_START", {"diane", "velissa", "diane", "velissa", "diane", "diane", "velissa"}),
         .emotions = {{"diane", {"curious_1", "happy_1", "excited_2", "talk_2"}}, {"velissa", {"confused_1", "talk_9", "excited_1"}}}, .mirrored = 1,
         .treeIndices = 115, .depth = 5, .opening = 26, .furtherBefore = 0, .furtherAfter = 63, .location = kShop},
        {.folder = "level02", .scene = "scene_01", .idx = 33201, .cast = {"ruben", "velissa", "helper_cleaner"}, .givenTo = 16, .counts = kDialog,
         .notes = 1, .lines = inTurn("EP3_DAY32_DAY_START", {"ruben", "velissa", "ruben", "velissa", "ruben", "velissa", "ruben"}),
         .emotions = {{"ruben", {"unsure", "neutral", "friendly"}}, {"velissa", {"surprised", "happy", "impressed"}}},
         .offsets = {{"ruben", {"0,250"}}, {"velissa", {"0,220"}}}, .treeIndices = 75, .depth = 2, .beforeStart = 13, .furtherBefore = 14,
         .furtherAfter = 33, .location = kShop},
        {.folder = "level03", .scene = "scene_01", .idx = 33301, .cast = {"velissa", "ruben", "helper_cleaner"}, .first = 2,
         .counts = {{"SetTask", 14}, {"PlayAnimationTask", 10}, {"InterpolateTask", 6}, {"MessageTask", 5}, {"PlaySoundTask", 5}, {"Task", 5},
                    {"PositionTask", 4}, {"VisibleTask", 3}, {"CameraTask", 2}, {"RemoveAppearanceTask", 2}, {"SetAppearanceTask", 2}, {"SlideTask", 2},
                    {"EndStoryTask", 1}, {"PlayDefaultAnimationTask", 1}, {"StartStoryTask", 1}, {"StoryBannerTask", 1}},
         .notes = 2, .lines = inTurn("EP3_DAY33_DAY_START", {"velissa", "ruben", "velissa", "velissa", "velissa"}),
         .emotions = {{"velissa", {"neutral", "happy", "amused", "jokingly", "laughing"}}, {"ruben", {"surprised", "proud", "neutral", "idle"}}},
         .sounds = {"sound/gameplay/intro_start", "sound/plumo6/velissa_thinking", "sound/plumo6/male1_sigh_v2", "sound/plumo6/velissa_happy_talk_v3",
                    "sound/plumo6/velissa_laugh_v2"},
         .offsets = {{"velissa", {"0,220"}}, {"ruben", {"0,250"}}}, .treeIndices = 64, .depth = 2, .beforeStart = 15, .location = kShop},
        {.folder = "level04", .scene = "scene_01", .idx = 33401, .cast = {"kitty", "velissa", "deviltail", "angeldevilmoment"}, .first = 2,
         .givenTo = 17, .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 7}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP3_DAY34_DAY_START", {"kitty", "velissa", "kitty", "velissa", "kitty", "velissa", "kitty"}),
         .emotions = {{"kitty", {"laptop_neutral", "laptop_worried", "laptop_surprised"}}, {"velissa", {"laptop_surprised", "laptop_confused"}}},
         .treeIndices = 118, .highest = 129, .depth = 5, .opening = 43, .furtherBefore = 43, .furtherAfter = 55, .location = kHome},
        {.folder = "level04", .scene = "scene_02", .idx = 30402,
         .cast = {"josh", "kitty", "velissa", "virginia", "jenny", "helper_cleaner", std::string(13, ' ')}, .counts = kFrame, .treeIndices = 2,
         .highest = 42, .location = kShop},
        {.folder = "level06", .scene = "scene_01", .idx = 13192, .cast = {"velissa", "helper_cleaner"}, .first = 2,
         .counts = {{"VisibleTask", 2}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .treeIndices = 4, .beforeStart = 2, .location = kShop},
        {.folder = "level07", .scene = "scene_01", .idx = 33501, .cast = {"velissa", "noemie", "helper_cleaner"}, .givenTo = 11,
         .counts = {{"MessageTask", 4}, {"PlayAnimationTask", 3}, {"Task", 2}, {"StartStoryTask", 1}, {"WalkToTask", 1}}, .notes = 2,
         .lines = inTurn("EP3_DAY35_DAY_START", {"velissa", "noemie", "noemie", "velissa"}),
         .emotions = {{"noemie", {"listen_1", "compassion_1"}}, {"velissa", {"happy_1"}}}, .mirrored = 2, .unlooped = 1,
         .offsets = {{"noemie", {"56,88"}}, {"velissa", {"-122,64"}}}, .treeIndices = 110, .highest = 116, .depth = 3, .beforeStart = 2,
         .furtherBefore = 2, .furtherAfter = 66, .location = kShop},
        {.folder = "level08", .scene = "scene_01", .idx = 33701, .cast = {"kitty", "velissa", "jenny", "virginia", "helper_cleaner"}, .first = 2,
         .givenTo = 18, .counts = {{"PlayAnimationTask", 9}, {"MessageTask", 8}},
         .lines = numbered("EP3_DAY36_DAY_START", {{1, "kitty"}, {2, "velissa"}, {3, "jenny"}, {4, "velissa"}, {5, "jenny"}, {6, "jenny"}, {14, "kitty"},
                                                   {16, "velissa"}}),
         .emotions = {{"velissa", {"laptop_happy", "laptop_sad"}}, {"kitty", {"laptop_neutral"}}, {"jenny", {"laptop_sad", "laptop_annoyed", "laptop_sad_talk"}}},
         .treeIndices = 105, .highest = 153, .depth = 5, .opening = 57, .furtherBefore = 57, .furtherAfter = 5, .location = kHome},
        {.folder = "level08", .scene = "scene_02", .idx = 30302, .cast = {"deviltail", "velissa", "angeldevilmoment"}, .counts = kFrame, .treeIndices = 2,
         .highest = 28, .location = kShop},
        {.folder = "level09", .scene = "scene_01", .idx = 33701, .cast = {"ruben", "velissa", "murray", "helper_cleaner"}, .givenTo = 15,
         .counts = {{"MessageTask", 5}, {"PlayAnimationTask", 5}, {"Task", 4}, {"StartStoryTask", 1}}, .notes = 4, .disabled = 1,
         .lines = inTurn("EP3_DAY37_DAY_START", {"ruben", "velissa", "ruben", "velissa", "velissa"}),
         .emotions = {{"ruben", {"tired_1"}}, {"velissa", {"happy_1", "talk_3", "thinkstory"}}}, .mirrored = 3, .treeIndices = 101, .depth = 4,
         .opening = 10, .furtherBefore = 0, .furtherAfter = 51, .location = kShop},
        {.folder = "level11", .scene = "scene_01", .idx = 33801, .cast = {"murray", "velissa"}, .first = 2, .givenTo = 18,
         .counts = {{"MessageTask", 8}, {"PlayAnimationTask", 8}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP3_DAY38_DAY_START", {"murray", "velissa", "murray", "velissa", "murray", "velissa", "murray", "velissa"}),
         .emotions = {{"murray", {"neutral", "apologetic", "apologetic_2", "worried"}}, {"velissa", {"annoyed", "sad", "sexy"}}},
         .treeIndices = 71, .highest = 72, .depth = 5, .opening = 31, .furtherBefore = 31, .furtherAfter = 17, .location = kHome},
        {.folder = "level11", .scene = "scene_02", .idx = 30802, .cast = {"velissa", "helper_cleaner", "cup1", "cup2"}, .counts = kFrame, .treeIndices = 2,
         .highest = 22, .location = kShop},
        {.folder = "level13", .scene = "scene_01", .idx = 33901, .cast = {"diane", "velissa", "helper_cleaner"}, .givenTo = 16, .counts = kDialog,
         .notes = 1, .lines = inTurn("EP3_DAY39_DAY_START", {"diane", "velissa", "diane", "velissa", "diane", "velissa", "diane"}),
         .emotions = {{"diane", {"happy", "happy_2", "laughing", "worried"}}, {"velissa", {"worried", "worried_2", "sad"}}},
         .offsets = {{"diane", {"0,220"}}, {"velissa", {"0,220"}}}, .treeIndices = 67, .highest = 81, .depth = 5, .opening = 31, .furtherBefore = 0,
         .furtherAfter = 17, .location = kShop},
        {.folder = "level13", .scene = "scene_02", .idx = 30902, .cast = {"velissa", "kitty", "virginia", "jenny", "murray", "reporter", "customer07"},
         .counts = {{"PositionTask", 20}, {"PlayAnimationTask", 11}, {"SetTask", 6}, {"VisibleTask", 5}, {"Task", 4}, {"PlaySoundTask", 3},
                    {"CameraTask", 2}, {"InterpolateTask", 2}, {"EndStoryTask", 1}, {"MessageTask", 1}, {"SetSceneTransitionTask", 1},
                    {"StartStoryTask", 1}},
         .disabled = 1, .lines = {"velissa EP3_DAY39_DAY_START11"},
         .emotions = {{"velissa", {"hold_star_award_excited", "hold_star_award_neutral"}}, {"customer07", {"laugh_r1"}}, {"jenny", {"annoyed_1"}},
                      {"kitty", {"annoyed_1"}}, {"virginia", {"annoyed_1"}}, {"murray", {"annoyed_1"}}, {"reporter", {"takephoto_r1"}},
                      {"flash_atlas", {"flash_atlas"}}},
         .mirrored = 4, .unlooped = 9, .sounds = {"sound/plumo5/photo", "sound/plumo6/velissa_happy_talk_v2", "sound/plumo5/photo"},
         .treeIndices = 57, .highest = 67, .depth = 2, .beforeStart = 4, .location = "location_hollywood_boulevard"},
        {.folder = "level13", .scene = "scene_03", .idx = 33901, .cast = {"diane", "velissa", "helper_cleaner"},
         .counts = {{"PlayAnimationTask", 2}, {"EndStoryTask", 1}, {"InterpolateTask", 1}, {"PlayDefaultAnimationTask", 1}, {"PlaySoundTask", 1},
                    {"PositionTask", 1}, {"StartStoryTask", 1}, {"VisibleTask", 1}},
         .emotions = {{"velissa", {"dream_1", "wakeup"}}}, .unlooped = 2, .sounds = {"sound/plumo4/story/snapback_to_reality"}, .treeIndices = 9,
         .highest = 78, .depth = 2, .beforeStart = 1, .opening = 5, .location = kShop},
        {.folder = "level14", .scene = "scene_01", .idx = 34001, .cast = {"velissa", "jamila", "ruben", "helper_cleaner"}, .givenTo = 16,
         .counts = {{"MessageTask", 6}, {"PlayAnimationTask", 6}, {"Task", 3}, {"StartStoryTask", 1}}, .notes = 3,
         .lines = inTurn("EP3_DAY40_DAY_START", {"jamila", "velissa", "jamila", "ruben", "jamila", "velissa"}),
         .emotions = {{"jamila", {"lookupdown", "happy_1", "talk_2"}}, {"velissa", {"worried_1"}}, {"ruben", {"whisper", "idlestory_1"}}},
         .mirrored = 3, .unlooped = 1, .treeIndices = 85, .highest = 86, .depth = 3, .opening = 10, .furtherBefore = 0, .furtherAfter = 45,
         .location = kShop},
        {.folder = "level16", .scene = "scene_01", .idx = 34101, .cast = {"velissa", "ruben", "helper_cleaner"}, .givenTo = 16, .counts = kDialog,
         .notes = 1, .lines = inTurn("EP3_DAY41_DAY_START", {"velissa", "ruben", "velissa", "ruben", "velissa", "ruben", "velissa"}),
         .emotions = {{"velissa", {"excited", "happy", "annoyed", "thinking"}}, {"ruben", {"uninterested", "uninterested_2"}}},
         .offsets = {{"velissa", {"0,220"}}, {"ruben", {"0,250"}}}, .treeIndices = 88, .highest = 89, .depth = 5, .opening = 31, .furtherBefore = 0,
         .furtherAfter = 39, .location = kShop},
        {.folder = "level17", .scene = "scene_01", .idx = 34201, .cast = {"velissa", "angeldevilmoment", "deviltail", "helper_cleaner"}, .givenTo = 16,
         .counts = {{"MessageTask", 6}, {"PlayAnimationTask", 6}, {"Task", 3}, {"StartStoryTask", 1}}, .notes = 3,
         .lines = inTurn("EP3_DAY42_DAY_START", {"velissa", "devil", "angel", "devil", "angel", "velissa"}),
         .emotions = {{"velissa", {"phone_look_excited"}}, {"angel", {"proud", "surprisedbad"}}, {"devil", {"devilish", "laugh"}}}, .mirrored = 1,
         .unlooped = 1, .offsets = {{"velissa", {"0,220"}}}, .treeIndices = 110, .highest = 119, .depth = 5, .opening = 25, .furtherBefore = 0,
         .furtherAfter = 41, .location = kShop},
        {.folder = "level17_bonus01", .scene = "scene_01", .idx = 1, .cast = {"velissa"},
         .counts = {{"PositionTask", 2}, {"SetTask", 2}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .disabled = 4, .treeIndices = 6, .highest = 7,
         .depth = 2, .beforeStart = 1, .opening = 4, .location = kShop},
        {.folder = "level19", .scene = "scene_01", .idx = 34301, .cast = {"diane", "velissa", "helper_cleaner"}, .givenTo = 16, .counts = kDialog,
         .notes = 1, .lines = inTurn("EP3_DAY43_DAY_START", {"diane", "velissa", "diane", "velissa", "diane", "velissa", "diane"}),
         .emotions = {{"diane", {"neutral", "serious"}}, {"velissa", {"happy", "surprised", "thinking"}}},
         .offsets = {{"diane", {"0,220"}}, {"velissa", {"0,220"}}}, .treeIndices = 76, .depth = 5, .opening = 31, .furtherBefore = 0, .furtherAfter = 26,
         .location = kShop},
        {.folder = "level21", .scene = "scene_01", .idx = 34401, .cast = {"kitty", "velissa", "virginia", "jenny"}, .givenTo = 18,
         .counts = {{"MessageTask", 8}, {"PlayAnimationTask", 8}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP3_DAY44_DAY_START", {"kitty", "velissa", "virginia", "jenny", "velissa", "virginia", "jenny", "velissa"}),
         .emotions = {{"kitty", {"laptop_neutral"}}, {"velissa", {"laptop_worried", "laptop_excited"}}, {"virginia", {"laptop_thinking", "serious"}},
                      {"jenny", {"laptop_surprised", "laptop_laughing"}}},
         .mirrored = 1, .treeIndices = 104, .highest = 105, .depth = 5, .opening = 56, .furtherBefore = 0, .furtherAfter = 25, .location = kHome},
        {.folder = "level21", .scene = "scene_02", .idx = 10302, .cast = {"velissa"}, .counts = kFrame, .treeIndices = 2, .highest = 43, .location = kShop},
        {.folder = "level22", .scene = "scene_01", .idx = 34501, .cast = {"velissa", "jamila", "helper_cleaner"}, .givenTo = 17,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 3}, {"StartStoryTask", 1}}, .notes = 3,
         .lines = inTurn("EP3_DAY45_DAY_START", {"jamila", "velissa", "jamila", "velissa", "jamila", "velissa"}),
         .emotions = {{"velissa", {"talk_1", "worried_1", "thinkstory"}}, {"jamila", {"talk_1", "talk_2", "helpful_1"}}}, .mirrored = 5,
         .treeIndices = 71, .depth = 3, .opening = 12, .furtherBefore = 0, .furtherAfter = 34, .location = kShop},
        {.folder = "level24", .scene = "scene_01", .idx = 34601, .cast = {"velissa", "diane", "ruben", "helper_cleaner"}, .first = 2, .givenTo = 17,
         .counts = {{"MessageTask", 8}, {"PlayAnimationTask", 6}, {"Task", 2}}, .notes = 2,
         .lines = inTurn("EP3_DAY46_DAY_START", {"diane", "diane", "velissa", "diane", "velissa", "velissa", "diane", "velissa"}),
         .emotions = {{"velissa", {"laughing", "happy", "annoyed"}}, {"diane", {"happy", "neutral", "neutral_2"}}},
         .offsets = {{"velissa", {"0,220"}}, {"diane", {"0,220"}}}, .treeIndices = 111, .highest = 113, .depth = 5, .opening = 40, .furtherBefore = 1,
         .furtherAfter = 51, .location = kShop},
        {.folder = "level25", .scene = "scene_01", .idx = 34701, .cast = {"murray", "velissa"}, .first = 2, .givenTo = 18,
         .counts = {{"MessageTask", 8}, {"PlayAnimationTask", 8}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP3_DAY47_DAY_START", {"murray", "velissa", "murray", "velissa", "murray", "velissa", "murray", "velissa"}),
         .emotions = {{"murray", {"laptop_annoyed", "laptop_sad", "laptop_happy_2", "laptop_serious"}},
                      {"velissa", {"laptop_apologetic", "laptop_breezy", "laptop_sexy", "laptop_sad"}}},
         .treeIndices = 73, .highest = 75, .depth = 5, .opening = 38, .furtherBefore = 38, .furtherAfter = 14, .location = kHome},
        {.folder = "level25", .scene = "scene_02", .idx = 31002, .cast = {"velissa"}, .counts = kFrame, .treeIndices = 2, .highest = 34, .location = kShop},
    };
    // The table is built on the first call, after the constants above that it copies have been
    // initialised. Later calls return the same object, so the tests can hold references to its
    // rows.
    return kRows;
}

TEST(ChapterThreeScenes, EveryModuleHoldsTheEntryItsRowGives) {
    // A row lost from the table would otherwise go unnoticed, since the loop below checks just the
    // rows it finds. When a scene is added, this number has to grow with the table.
    ASSERT_EQ(rows().size(), 26u);
    // Shared by all the calls in the loop and read once after it, so the check of the days sees
    // the lines in the order of the rows. Rows belong in story order for that reason.
    std::vector<std::string> texts;
    // The folder of a row is relative to the chapter, which is passed separately; the row itself
    // never names it.
    for (const SceneRow& row : rows()) checkSceneRow("chapter03", row, texts);
    // the lines of each story day are numbered from 1 on, across the scenes of the day
    checkDaysRunOn(texts, "EP3_DAY", {});
}

TEST(ChapterThreeScenes, EveryFigureAScenePlayedNamesStandsInItsLocation) {
    // The whole row is passed because both the figures and the location they should stand in come
    // from it. Changing a row's location therefore changes what this test looks up, even when the
    // scene module stays as it is.
    for (const SceneRow& row : rows()) checkSceneFigures(3, row);
}

// Loads a single scene module and returns its entry, or null when the module does not leave
// exactly one. The result is read back from a global of the runtime, so each caller uses a fresh
// Game and asserts on the pointer before using it. The module path is relative to the chapter and
// includes the "_animations" ending.
TablePtr entryOf(Game& g, const std::string& module) {
    g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {"chapters/season02/chapter03/" + module});
    // The loader delivers its entries through this global, so it must be read after the load.
    const TablePtr list = g.rt.global("animationsList").asTable();
    // Tables count from 1, so the single entry is at 1. Asking for a length of exactly 1 keeps a
    // module with a second entry from passing with its first one alone.
    return list && list->length() == 1 ? list->get(1).asTable() : nullptr;
}

// The task at a position of the tree, depth first.
TablePtr taskAt(const TablePtr& entry, std::size_t position) {
    // The indexes are doubles because they are numbers from the table and go back into it as keys.
    std::vector<double> order;
    // measureTree needs a place for the depth; it is not used here.
    int depth = 0;
    // Fills order with the list indexes in the order in which the tree names them, nested groups
    // included. The 1 is the depth at which counting starts.
    measureTree(entry->get("tree").asTable(), 1, order, depth);
    // The position counts from 0 in the tree's order and is not the task's index in the list;
    // order translates the one into the other. A position past the end gives null instead of
    // reading beyond the vector.
    return position < order.size() ? entry->get("list").asTable()->get(Value(order[position])).asTable() : nullptr;
}

// The two scenes are separate modules that must meet in the same picture: the first closes by
// bringing up the white overlay, and the second has to handle that overlay in its very first step.
// Changing one side alone would show as a jump between them, which the rows do not catch because
// they hold counts and no values.
TEST(ChapterThreeScenes, TheDreamEndsInWhiteAndTheWakeUpBeginsInIt) {
    Game dream;
    const TablePtr two = entryOf(dream, "level13/scene_02_animations");
    ASSERT_TRUE(two);
    // The tree of this scene has 57 indexes, so the positions run from 0 to 56 and 54, 55 and 56
    // are the last three. A task added or removed earlier in the scene shifts them, and the 54 and
    // 55 here must then move along.
    const TablePtr cover = taskAt(two, 54);  // the fade before the switched-off transition and the end
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->get("actor"), Value("white_overlay"));
    // Start and end together give the direction of the fade: from 0 to 1 the overlay comes in,
    // while the reverse would take it away.
    EXPECT_EQ(cover->get("startValue"), Value(0));
    EXPECT_EQ(cover->get("endValue"), Value(1));
    EXPECT_EQ(taskAt(two, 55)->get("transitionId"), Value("noTransition"));
    // The transition remains in the tree although it is switched off, which is why it still takes
    // up position 55 and is counted in the row's treeIndices.
    EXPECT_TRUE(taskAt(two, 55)->get("taskEnabled").isFalse());

    // A second Game, so that the global read by entryOf holds this module's entry and not also the
    // one loaded before.
    Game wake;
    const TablePtr three = entryOf(wake, "level13/scene_03_animations");
    ASSERT_TRUE(three);
    // The first element of this tree is a group and not a plain index. If it were an index,
    // asTable would give null and the assertion below would stop the test before the group is
    // walked.
    const TablePtr opening = three->get("tree").asTable()->get(1).asTable();
    ASSERT_TRUE(opening);
    std::vector<std::string> what;
    // The group holds indexes, so each one is looked up in the list to learn its class and actor.
    // The pair is joined into one string so that a mismatch prints in readable form.
    opening->forEach([&](const Value&, const Value& i) {
        const TablePtr d = three->get("list").asTable()->get(i).asTable();
        what.push_back(d->get("class").asString() + " " + d->get("actor").asString());
    });
    // The order inside the group is left open, but the set is exact: a missing task fails and so
    // does a sixth one. The row of this scene gives the same number as opening = 5.
    EXPECT_THAT(what, ::testing::UnorderedElementsAre("PlayAnimationTask velissa", "PlaySoundTask velissa", "VisibleTask white_overlay",
                                                      "PositionTask white_overlay", "InterpolateTask white_overlay"));
}

// Pins a task that the row of level09 shows just as disabled = 1. Its animation idlestory_1 does
// not appear among the row's emotions, so its contents are checked here.
TEST(ChapterThreeScenes, LevelNinesSwitchedOffAnimationSitsInASequence) {
    Game g;
    const TablePtr entry = entryOf(g, "level09/scene_01_animations");
    ASSERT_TRUE(entry);
    // 13 is the task's own index in the list, unlike the positions given to taskAt.
    const TablePtr off = entry->get("list").asTable()->get(13).asTable();
    ASSERT_TRUE(off);
    EXPECT_TRUE(off->get("taskEnabled").isFalse());
    EXPECT_EQ(off->get("animation"), Value("idlestory_1"));
    EXPECT_EQ(off->get("duration"), Value(2000));
    // it stands in the top sequence, between the steps before and after it
    bool inTop = false;
    // Looks at the elements of the outermost level without going into groups. A nested group is a
    // table and never equals the number 13, so the task is found only if the top sequence names it
    // directly.
    for (const Value& element : entry->get("tree").asTable()->array()) inTop = inTop || element == Value(13);
    EXPECT_TRUE(inTop);
}

}  // namespace
}  // namespace atelier::game::testing
