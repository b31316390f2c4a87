/*
 * Pins the expected contents of chapter 2's story scenes and compares the content modules with
 * them. One table, built by rows(), feeds the first two tests: each row goes to checkSceneRow or
 * to checkSceneFigures, and the texts gathered across the rows go to checkDaysRunOn once the loop
 * is done. The last two tests look closer at single modules, which entryOf loads into a fresh Game
 * and picks out of the global animationsList. In such an entry the "tree" holds indices, partly
 * grouped in nested tables, and the "list" holds the tasks those indices point to, so most checks
 * follow an index from the tree into the list.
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

// The same name that the location test expects from locationName() of a built chapter 2 level, so
// a renamed location has to change in both places.
const char* const kShop = "gameplay_chapter2_concept";
// Every row set here uses only emotions that begin with "laptop_", for all its speakers, so a new
// row for this location with other emotions deserves a second look.
const char* const kHome = "location_concept_home";
const char* const kSet = "location_movie_set";
// Used by a single row, level08's scene_01. Two further locations, location_f_studio and
// location_tier3, are also used once each but are written out in their rows.
const char* const kBoulevard = "location_hollywood_boulevard";
const std::vector<std::string> kHelpers = {"helper_restocker", "helper_cleaner"};
// Counts of a scene that only opens and closes a story. Each row that uses it also has
// .treeIndices = 2, one index for each of the two tasks; adding a task here would put the counts
// of all those rows out of step with their trees.
const Counts kFrame = {{"StartStoryTask", 1}, {"EndStoryTask", 1}};

// Hands out the one table both row-driven tests walk. Being a function-local static, it is built
// on the first call, after the namespace constants it copies from, such as kFrame, have been set
// up, and it then stays unchanged for the rest of the run. Either test can therefore run alone or
// first.
const std::vector<SceneRow>& rows() {
    // A row is told apart by folder, scene and id together: level10_bonus01 has two rows for
    // scene_01, one with id postShift, and .idx repeats, as 21401 does in level04, level11 and
    // level19. Without .givenTo the counts add up to .treeIndices, as in level08's scene_01 with
    // 58. With it they add up to the indices from .first, or from 1, to .givenTo: level04's
    // scene_01 has 8 + 8 + 2 = 18 tasks for 2 to 19, though its tree has 74 indices. Designated
    // initializers must keep the order in which SceneRow declares its members.
    static const std::vector<SceneRow> kRows = {
        // levels 1 to 14
        {.folder = "level01", .scene = "scene_01", .idx = 21101, .cast = {"diane", "velissa", "helper_restocker", "helper_cleaner"}, .givenTo = 18,
         .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 8}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY11_DAY_START", {"diane", "velissa", "diane", "velissa", "velissa", "diane", "diane", "velissa"}),
         .emotions = {{"diane", {"happy_1", "talk_2"}}, {"velissa", {"excited_1", "happy_1", "talk_15"}}}, .mirrored = 5,
         .treeIndices = 70, .depth = 3, .beforeStart = 4, .location = kShop},
        {.folder = "level02", .scene = "scene_01", .idx = 21201, .cast = {"velissa", "murray"}, .givenTo = 18,
         .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 8}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY12_DAY_START", {"velissa", "velissa", "murray", "velissa", "velissa", "murray", "velissa", "murray"}),
         .emotions = {{"velissa", {"laptop_ecstatic", "laptop_excited", "laptop_happy", "laptop_happy_2"}},
                      {"murray", {"laptop_sad_2", "laptop_sad", "laptop_relieved"}}},
         .treeIndices = 89, .highest = 90, .depth = 3, .beforeStart = 8, .opening = 8, .location = kHome},
        {.folder = "level02", .scene = "scene_02", .idx = 21201, .cast = {"velissa", "helper_restocker", "helper_cleaner"}, .counts = kFrame,
         .treeIndices = 2, .highest = 77, .location = kShop},
        {.folder = "level02_bonus01", .scene = "scene_01", .idx = 1, .cast = {"velissa"},
         .counts = {{"SetAppearanceTask", 1}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .treeIndices = 3, .beforeStart = 1, .location = kShop},
        {.folder = "level03", .scene = "scene_01", .idx = 21301, .cast = {"velissa", "kelly", "kelly_assistant", "helper1", "helper2", "helper3"},
         .givenTo = 14, .counts = {{"MessageTask", 5}, {"PlayAnimationTask", 4}, {"Task", 3}, {"StartStoryTask", 1}, {"VisibleTask", 1}},
         .notes = 3, .disabled = 1, .lines = inTurn("EP2_DAY13_DAY_START", {"velissa", "velissa", "velissa", "kelly", "velissa"}),
         .emotions = {{"velissa", {"sit/strictfront_1", "sit/annoyedfront_1", "sit/stunnedfront_1"}}, {"kelly", {"suspicious"}}},
         .mirrored = 3, .unlooped = 2, .treeIndices = 143, .highest = 146, .depth = 3, .beforeStart = 12, .location = kSet},
        {.folder = "level03", .scene = "scene_02", .idx = 21301, .cast = {"velissa", "kelly", "helper_restocker", "helper_cleaner"}, .counts = kFrame,
         .treeIndices = 2, .highest = 45, .location = kShop},
        {.folder = "level04", .scene = "scene_01", .idx = 21401, .cast = {"velissa", "murray"}, .first = 2, .givenTo = 19,
         .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 8}, {"Task", 2}}, .notes = 2,
         .lines = inTurn("EP2_DAY14_DAY_START", {"velissa", "murray", "velissa", "murray", "velissa", "murray", "velissa", "murray"}),
         .emotions = {{"velissa", {"laptop_excited", "laptop_neutral", "laptop_sad", "laptop_cautious"}},
                      {"murray", {"laptop_neutral", "laptop_sad", "laptop_cautious", "laptop_disappointed"}}},
         .treeIndices = 74, .highest = 81, .depth = 3, .beforeStart = 1, .opening = 8, .location = kHome},
        {.folder = "level04", .scene = "scene_02", .idx = 21401, .cast = {"velissa", "murray", "helper_restocker", "helper_cleaner"}, .first = 54,
         .counts = kFrame, .treeIndices = 2, .highest = 68, .location = kShop},
        {.folder = "level06", .scene = "scene_01", .idx = 21501, .cast = {"kelly", "velissa", "helper_cleaner", "helper_restocker"}, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY15_DAY_START", {"kelly", "velissa", "kelly", "kelly", "kelly", "velissa", "kelly"}),
         .emotions = {{"kelly", {"happy", "happy_2", "mock", "laughs", "encouraging"}}, {"velissa", {"laughing", "measure"}}},
         .offsets = {{"kelly", {"0,220"}}, {"velissa", {"0,220"}}}, .treeIndices = 86, .depth = 2, .beforeStart = 4, .opening = 16, .location = kShop},
        {.folder = "level07", .scene = "scene_01", .idx = 6920, .cast = {"velissa", "helper_restocker", "helper_cleaner"}, .first = 2,
         .counts = {{"VisibleTask", 3}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .treeIndices = 5, .beforeStart = 3, .location = kShop},
        {.folder = "level08", .scene = "scene_01", .idx = 21601, .cast = {"velissa", "kelly"},
         .counts = {{"PlayAnimationTask", 11}, {"MessageTask", 9}, {"SetTask", 6}, {"PlaySoundTask", 6}, {"InterpolateTask", 5}, {"Task", 4},
                    {"SlideTask", 4}, {"PositionTask", 3}, {"LocationLabelTask", 2}, {"SetAppearanceTask", 2}, {"VisibleTask", 2},
                    {"StartStoryTask", 1}, {"CameraTask", 1}, {"StoryBannerTask", 1}, {"EndStoryTask", 1}},
         .notes = 3, .disabled = 1,
         .lines = inTurn("EP2_DAY16_DAY_START", {"velissa", "kelly", "velissa", "kelly", "kelly", "velissa", "velissa", "velissa", "velissa"}),
         .emotions = {{"velissa", {"happy", "surprised", "apologetic", "thinking", "phone_look_surprised", "phone_look", "worried"}},
                      {"kelly", {"idle", "happy", "neutral"}}},
         .sounds = {"sound/plumo6/velissa_happy_talk_v2", "sound/plumo6/kelly_happy_talk_v1", "sound/plumo6/velissa_question_v3",
                    "sound/plumo6/kelly_sigh_v1", "sound/plumo6/velissa_panic", "sound/plumo6/velissa_sigh_v1"},
         .offsets = {{"velissa", {"-150,300"}}}, .treeIndices = 58, .highest = 79, .depth = 2, .beforeStart = 5, .opening = 8,
         .location = kBoulevard},
        {.folder = "level08", .scene = "scene_02", .idx = 20601, .cast = {"velissa", "helper_restocker"}, .counts = kFrame, .treeIndices = 2,
         .highest = 39, .location = kShop},
        {.folder = "level09", .scene = "scene_01", .idx = 21701, .cast = {"velissa", "kelly"},
         .counts = {{"PlayAnimationTask", 17}, {"MessageTask", 14}, {"PlaySoundTask", 8}, {"SetTask", 6}, {"InterpolateTask", 6}, {"Task", 3},
                    {"VisibleTask", 3}, {"SetAppearanceTask", 2}, {"SlideTask", 2}, {"StartStoryTask", 1}, {"PositionTask", 1},
                    {"StoryBannerTask", 1}, {"EndStoryTask", 1}},
         .notes = 2,
         .lines = inTurn("EP2_DAY17_DAY_START", {"velissa", "kelly", "velissa", "kelly", "velissa", "kelly", "velissa", "velissa", "kelly",
                                                 "velissa", "kelly", "velissa", "kelly", "kelly"}),
         .emotions = {{"velissa", {"sad", "measure", "relieved", "neutral", "neutral_2", "surprised", "breezy"}},
                      {"kelly", {"idle", "understanding", "neutral", "sad", "sarcastic", "happy", "serious"}}},
         .sounds = {"sound/plumo6/velissa_sigh_v1", "sound/plumo6/kelly_arrogant", "sound/plumo6/kelly_serious_talk_v2",
                    "sound/plumo6/velissa_relieved", "sound/plumo6/kelly_sigh_v2", "sound/plumo6/velissa_gasp_v3", "sound/plumo6/velissa_arrogant",
                    "sound/plumo6/kelly_serious_talk_v3"},
         .treeIndices = 65, .highest = 72, .depth = 2, .beforeStart = 4, .opening = 8, .location = kSet},
        {.folder = "level09", .scene = "scene_02", .idx = 20702, .cast = {"velissa", "helper_cleaner", "helper_restocker"}, .counts = kFrame,
         .treeIndices = 2, .highest = 29, .location = kShop},
        {.folder = "level10", .scene = "scene_01", .idx = 21801,
         .cast = {"nina", "jason", "velissa", "angeldevilmoment", "helper_cleaner", "deviltail", "helper_restocker", "event8_customer"},
         .givenTo = 18, .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 7}, {"Task", 2}, {"StartStoryTask", 1}}, .notes = 2,
         .lines = inTurn("EP2_DAY18_DAY_START", {"nina", "jason", "nina", "jason", "nina", "jason", "angel"}),
         .emotions = {{"nina", {"excited_1", "excited_2"}}, {"jason", {"excited_1"}}, {"velissa", {"strike_pose"}}, {"angel", {"talka"}},
                      {"devil", {"sly"}}},
         .mirrored = 2, .treeIndices = 152, .depth = 3, .beforeStart = 3, .location = kShop},
        {.folder = "level10_bonus01", .scene = "scene_01", .idx = 18070, .cast = {"velissa"},
         .counts = {{"SetAppearanceTask", 1}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .treeIndices = 3, .beforeStart = 1, .location = kShop},
        {.folder = "level10_bonus01", .scene = "scene_01", .id = "postShift", .idx = 37382, .cast = {"velissa"}, .counts = kFrame, .treeIndices = 2,
         .location = kShop},
        {.folder = "level11", .scene = "scene_01", .idx = 21901, .cast = {"virginia", "velissa", "jenny", "helper_cleaner", "kitty", "helper_restocker"},
         .givenTo = 18, .counts = {{"MessageTask", 9}, {"PlayAnimationTask", 7}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = numbered("EP2_DAY19_DAY_START", {{1, "virginia"}, {2, "velissa"}, {3, "jenny"}, {4, "virginia"}, {4, "velissa"}, {5, "velissa"},
                                                   {6, "jenny"}, {7, "jenny"}, {8, "virginia"}}),
         .emotions = {{"virginia", {"laptop_proud", "laptop_neutral"}}, {"velissa", {"laptop_proud", "laptop_laughing"}},
                      {"jenny", {"laptop_excited", "laptop_curious"}}, {"kitty", {"laptop_neutral"}}},
         .treeIndices = 106, .highest = 122, .depth = 3, .beforeStart = 8, .opening = 16, .location = kHome},
        {.folder = "level11", .scene = "scene_02", .idx = 21401, .cast = {"velissa", "murray", "helper_restocker"}, .first = 54, .counts = kFrame,
         .treeIndices = 2, .highest = 68, .location = kShop},
        {.folder = "level13", .scene = "scene_01", .idx = 22001, .cast = {"velissa", "murray"}, .first = 2, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 2}}, .notes = 2,
         .lines = inTurn("EP2_DAY20_DAY_START", {"velissa", "murray", "velissa", "velissa", "velissa", "murray"}),
         .emotions = {{"velissa", {"laptop_anxious", "laptop_sad", "laptop_happy", "laptop_happy_2"}}, {"murray", {"laptop_insecure", "laptop_happy"}}},
         .treeIndices = 93, .highest = 94, .depth = 3, .opening = 9, .location = kHome},
        {.folder = "level13", .scene = "scene_02", .idx = 21201, .cast = {"velissa"}, .counts = kFrame, .treeIndices = 2, .highest = 77, .location = kShop},
        {.folder = "level14", .scene = "scene_01", .idx = 22101, .cast = {"velissa", "kelly", "helper_restocker"},
         .counts = {{"PlayAnimationTask", 11}, {"MessageTask", 10}, {"InterpolateTask", 7}, {"PlaySoundTask", 7}, {"SetTask", 6}, {"VisibleTask", 4},
                    {"PositionTask", 3}, {"Task", 2}, {"SetAppearanceTask", 2}, {"SlideTask", 2}, {"StartStoryTask", 1}, {"StoryBannerTask", 1},
                    {"CameraTask", 1}, {"EndStoryTask", 1}},
         .notes = 2,
         .lines = inTurn("EP2_DAY21_DAY_START", {"velissa", "kelly", "velissa", "kelly", "velissa", "kelly", "kelly", "velissa", "kelly", "kelly"}),
         .emotions = {{"velissa", {"concentrated", "neutral", "happy", "happy_2"}}, {"kelly", {"idle", "neutral", "laughs", "neutral_2", "happy"}}},
         .sounds = {"sound/plumo6/velissa_thinking", "sound/plumo6/kelly_sigh_v2", "sound/plumo6/kelly_sarcastic", "sound/plumo6/velissa_happy_talk_v2",
                    "sound/plumo6/kelly_angry_talk_v2", "sound/plumo6/diane_happy_talk_v2", "sound/plumo6/kelly_sigh_v2"},
         .treeIndices = 58, .highest = 64, .depth = 3, .beforeStart = 12, .location = kSet},
        {.folder = "level14_bonus01", .scene = "scene_01", .idx = 13192, .cast = {"sewingmachine_broken"}, .first = 2,
         .counts = {{"SetAppearanceTask", 1}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, .treeIndices = 3, .highest = 5, .beforeStart = 1,
         .location = kShop},
        // levels 16 to 30
        {.folder = "level16", .scene = "scene_01", .idx = 22201,
         .cast = {"diane", "velissa", "angeldevilmoment", "deviltail", "helper_cleaner", "helper_restocker"}, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 2}, {"StartStoryTask", 1}}, .notes = 2,
         .lines = inTurn("EP2_DAY22_DAY_START", {"diane", "velissa", "diane", "velissa", "diane", "velissa"}),
         .emotions = {{"diane", {"happy", "show_logo", "happy_2"}}, {"velissa", {"happy", "confused", "annoyed"}}},
         .offsets = {{"diane", {"0,187"}}, {"velissa", {"0,187"}}}, .treeIndices = 124, .depth = 3, .beforeStart = 5, .opening = 12, .location = kShop},
        {.folder = "level19", .scene = "scene_01", .idx = 22301, .cast = {"murray", "velissa"}, .givenTo = 18,
         .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 8}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY23_DAY_START", {"murray", "velissa", "murray", "velissa", "murray", "velissa", "murray", "velissa"}),
         .emotions = {{"murray", {"laptop_calm", "laptop_calm_2"}}, {"velissa", {"laptop_annoyed_2", "laptop_annoyed"}}},
         .treeIndices = 73, .depth = 3, .beforeStart = 17, .location = kHome},
        {.folder = "level19", .scene = "scene_02", .idx = 21401, .cast = {"velissa", "murray"}, .first = 54, .counts = kFrame, .treeIndices = 2,
         .highest = 68, .location = kShop},
        {.folder = "level20", .scene = "scene_01", .idx = 22401, .cast = {"velissa", "kelly", "kelly_assistant"}, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 2}, {"StartStoryTask", 1}}, .notes = 2,
         .lines = inTurn("EP2_DAY24_DAY_START", {"kelly", "velissa", "kelly", "velissa", "kelly", "velissa"}),
         .emotions = {{"velissa", {"angry_1", "angry_2"}}, {"kelly", {"surprisedbadfront_1", "talkfront_1", "bump", "calm_2"}}}, .mirrored = 1,
         .treeIndices = 102, .depth = 5, .opening = 14, .location = kSet},
        {.folder = "level21", .scene = "scene_01", .idx = 22501, .cast = {"diane", "velissa", "nina", "jason", "helper_cleaner", "helper_restocker"},
         .givenTo = 15, .counts = {{"PlayAnimationTask", 6}, {"MessageTask", 6}, {"Task", 2}, {"StartStoryTask", 1}}, .notes = 2,
         .lines = inTurn("EP2_DAY25_DAY_START", {"diane", "velissa", "velissa", "nina", "velissa", "jason"}),
         .emotions = {{"diane", {"happy"}}, {"velissa", {"happy", "neutral", "phone_happy_1"}}, {"nina", {"excited_phone"}}, {"jason", {"excited"}}},
         .mirrored = 1, .offsets = {{"diane", {"0,220"}}, {"velissa", {"0,220", "0,200"}}, {"nina", {"0,220"}}, {"jason", {"0,220"}}},
         .treeIndices = 104, .depth = 2, .beforeStart = 24, .location = kShop},
        {.folder = "level23", .scene = "scene_01", .idx = 22601, .cast = {"velissa", "murray"}, .givenTo = 18,
         .counts = {{"PlayAnimationTask", 8}, {"MessageTask", 8}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY26_DAY_START", {"velissa", "murray", "velissa", "murray", "velissa", "murray", "velissa", "murray"}),
         .emotions = {{"velissa", {"laptop_happy", "laptop_happy_2", "laptop_sad", "laptop_intrigued"}},
                      {"murray", {"laptop_happy_2", "laptop_happy", "laptop_sad", "laptop_neutral"}}},
         .treeIndices = 69, .depth = 3, .beforeStart = 8, .opening = 8, .location = kHome},
        {.folder = "level24", .scene = "scene_01", .idx = 22701, .cast = {"virginia", "kitty", "velissa", "jenny", "helper_cleaner", "helper_restocker"},
         .givenTo = 16, .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY27_DAY_START", {"virginia", "kitty", "velissa", "jenny", "velissa", "jenny", "velissa"}),
         .emotions = {{"virginia", {"excited"}}, {"kitty", {"excited"}}, {"velissa", {"excited", "happy", "mysterious"}}, {"jenny", {"excited", "surprised"}}},
         .offsets = {{"virginia", {"0,220"}}, {"kitty", {"0,220"}}, {"velissa", {"0,220"}}, {"jenny", {"0,220"}}},
         .treeIndices = 119, .depth = 2, .beforeStart = 26, .location = kShop},
        {.folder = "level26", .scene = "scene_01", .idx = 22801,
         .cast = {"velissa", "virginia", "nina", "jenny", "kitty", "helper_cleaner", "deviltail", "angeldevilmoment", "jason"}, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 6}, {"MessageTask", 5}, {"Task", 4}, {"StartStoryTask", 1}}, .notes = 4,
         .lines = inTurn("EP2_DAY28_DAY_START", {"jason", "virginia", "nina", "jason", "jenny"}),
         .emotions = {{"jason", {"excited_1", "excited_3"}}, {"virginia", {"talk_3"}}, {"nina", {"excited_1"}}, {"jenny", {"talk_1"}}}, .mirrored = 4,
         .treeIndices = 160, .depth = 3, .beforeStart = 3, .location = "location_f_studio"},
        {.folder = "level26", .scene = "scene_02", .idx = 22801,
         .cast = {"velissa", "virginia", "nina", "jenny", "kitty", "helper_cleaner", "deviltail", "angeldevilmoment", "jason"}, .counts = kFrame,
         .treeIndices = 2, .highest = 62, .location = kShop},
        {.folder = "level28", .scene = "scene_01", .idx = 22901, .cast = {"velissa", "kitty", "virginia", "jenny", "helper_cleaner", "helper_restocker"},
         .givenTo = 16, .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY29_DAY_START", {"kitty", "velissa", "virginia", "velissa", "kitty", "velissa", "velissa"}),
         .emotions = {{"velissa", {"sad", "indecisive", "evasive", "neutral"}}, {"kitty", {"sad", "neutral"}}, {"virginia", {"interested"}}},
         .offsets = {{"velissa", {"0,220"}}, {"kitty", {"0,220"}}, {"virginia", {"0,220"}}}, .treeIndices = 98, .depth = 2, .beforeStart = 5,
         .opening = 20, .location = kShop},
        {.folder = "level30", .scene = "scene_01", .idx = 23001, .cast = {"kelly", "velissa", "helper_cleaner", "helper_restocker"}, .givenTo = 16,
         .counts = {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"StartStoryTask", 1}, {"Task", 1}}, .notes = 1,
         .lines = inTurn("EP2_DAY30_DAY_START", {"kelly", "velissa", "kelly", "velissa", "kelly", "velissa", "kelly"}),
         .emotions = {{"kelly", {"worried", "worried_2", "neutral"}}, {"velissa", {"neutral_2", "happy", "neutral"}}},
         .offsets = {{"kelly", {"0,220"}}, {"velissa", {"0,220"}}}, .treeIndices = 68, .depth = 2, .beforeStart = 14, .location = kShop},
        {.folder = "level30", .scene = "scene_02", .idx = 23001, .cast = {"velissa"},
         .counts = {{"PlayMovieTask", 9}, {"PlaySoundTask", 9}, {"StartStoryTask", 1}, {"PlayMusicTask", 1}, {"EndStoryTask", 1}},
         .sounds = {"sound/fmv_audio/c3/c3_a1", "sound/fmv_audio/c3/c3_a2", "sound/fmv_audio/c3/c3_a3", "sound/fmv_audio/c3/c3_a4",
                    "sound/fmv_audio/c3/c3_a5", "sound/fmv_audio/c3/c3_a6", "sound/fmv_audio/c3/c3_a7", "sound/fmv_audio/c3/c3_a8",
                    "sound/fmv_audio/c3/c3_a9"},
         .treeIndices = 21, .highest = 61, .depth = 2, .beforeStart = 1, .location = "location_tier3"},
    };
    // Returning a reference is sound because the static table lives until the program ends;
    // callers iterate over it without copying the rows.
    return kRows;
}

// Within a row several numbers have to agree, so an edit rarely touches just one: the MessageTask
// count equals the number of .lines, and the PlaySoundTask count equals the number of .sounds.
// Level11's scene_01 uses numbered() because its number 4 occurs twice, which gives nine messages
// for the numbers 1 to 8.
TEST(ChapterTwoScenes, EveryModuleHoldsTheEntriesItsRowsGive) {
    // The loop below can only check rows that exist, so a row deleted by mistake would go
    // unnoticed without this count. It has to be raised or lowered together with the table.
    ASSERT_EQ(rows().size(), 35u);  // 34 modules; the endless level's holds two entries
    // Shared by all rows and not reset between them, because the numbering of the days is judged
    // over the whole chapter. It is complete only after the last row, so checkDaysRunOn has to
    // stay behind the loop.
    std::vector<std::string> texts;
    for (const SceneRow& row : rows()) checkSceneRow("chapter02", row, texts);
    // the lines of each story day are numbered from 1 on; one is said by two at once
    checkDaysRunOn(texts, "EP2_DAY", {"EP2_DAY19_DAY_START4"});
}

// Depends on nothing but the table: no texts are collected and nothing is carried over from the
// test above, so a failure here concerns the figures of the row being checked.
TEST(ChapterTwoScenes, EveryFigureAScenePlayedNamesStandsInItsLocation) {
    for (const SceneRow& row : rows()) checkSceneFigures(2, row);
}

// Loads one scene module and returns its first entry with the given id, or nullptr if none
// matches. The module is named relative to the chapter: "level30/scene_02_animations" becomes
// "chapters/season02/chapter02/level30/scene_02_animations". Both callers pass a new Game and load
// a single module into it, so what they find cannot come from another scene.
TablePtr entryOf(Game& g, const std::string& module, const char* id = "preShift") {
    // Has to come before the global is read, since the loop below looks for the entry among what
    // animationsList holds after this load.
    g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {"chapters/season02/chapter02/" + module});
    for (const Value& e : g.rt.global("animationsList").asTable()->array()) {
        // The id is wrapped in a Value so that two script values are compared, not a script value
        // with a character pointer. A module may hold several entries, as level10_bonus01 does
        // with its additional postShift one, so taking the first entry without looking at its id
        // would not do.
        if (e.asTable()->get("id") == Value(id)) return e.asTable();
    }
    // Lets the caller stop with ASSERT_TRUE(entry) and report a missing entry as a test failure
    // before anything is read through the pointer.
    return nullptr;
}

// Follows the closing scene in playing order, which the table row cannot express: the row gives
// the number of movies and the sounds, but not which movie goes with which sound, nor the
// subtitles. The order comes from the tree, and the list is only used to look up the task behind
// each index.
TEST(ChapterTwoScenes, TheChapterClosesWithNinePairsOfMovieAndAudio) {
    Game g;
    const TablePtr entry = entryOf(g, "level30/scene_02_animations");
    ASSERT_TRUE(entry);
    const TablePtr tasks = entry->get("list").asTable();
    const TablePtr tree = entry->get("tree").asTable();
    // Twelve elements are the music, nine pairs, and the start and end tasks that the row for this
    // scene counts. It is an ASSERT because the fixed positions read below, 1 and 3 to 11, mean
    // nothing in a tree of another length.
    ASSERT_EQ(tree->length(), 12u);
    // Tables count from 1, so this is the first element of the tree. It is a bare index, not a
    // group, and serves directly as the key into the list. The row's .beforeStart = 1 fits this
    // one task ahead of the story's start.
    EXPECT_EQ(tasks->get(tree->get(1)).asTable()->get("music"), Value("music/location3gameplaytheme_full"));
    // Subtitle delays of movies 1 to 8 in playing order. The array counts from 0 while k counts
    // from 1, hence delays[k - 1]: movie 1 has 8000 and movie 4 has 3000. There is no ninth value
    // because the last movie has no subtitle.
    const double delays[] = {8000, 0, 0, 3000, 750, 1000, 500, 2000};
    for (int k = 1; k <= 9; ++k) {
        // Adds k to every failure message inside the loop; otherwise the same line failing for
        // different pairs could not be told apart.
        SCOPED_TRACE(k);
        // The pairs start at the third element: k = 1 reads element 3 and k = 9 reads element 11,
        // which leaves element 12 as the one after the last pair.
        const TablePtr pair = tree->get(2 + k).asTable();
        ASSERT_TRUE(pair);
        // Both elements are used as list keys right below, so a pair that is missing or of the
        // wrong size ends the test here.
        ASSERT_EQ(pair->length(), 2u);
        // Position matters inside a pair: the movie's index comes first and the audio's second.
        // Swapping them in the content would make the checks of "movie" and "sound" fail.
        const TablePtr movie = tasks->get(pair->get(1)).asTable();
        const TablePtr audio = tasks->get(pair->get(2)).asTable();
        // The number in the name follows the playing position k, not the index at which the task
        // is stored, and the audio below has to carry the same number. That ties video/c3_v4 to
        // c3_a4.
        EXPECT_EQ(movie->get("movie"), Value("video/c3_v" + std::to_string(k)));
        EXPECT_EQ(audio->get("sound"), Value("sound/fmv_audio/c3/c3_a" + std::to_string(k)));
        EXPECT_EQ(audio->get("actor"), Value("velissa"));
        // The ninth pair differs from the others, and this condition also keeps delays[k - 1]
        // within its eight values.
        if (k < 9) {
            EXPECT_EQ(movie->get("subtitleId"), Value("EP2_DAY30_DAY_END" + std::to_string(k)));
            // Comparing doubles exactly is fine here, as whole numbers of this size are
            // represented without rounding.
            EXPECT_EQ(movie->get("subtitleDelay").asNumber(0), delays[k - 1]);
            EXPECT_TRUE(movie->get("needClick").truthy());
            // Only the type is pinned, so the wording of the comment can change without touching
            // this test.
            EXPECT_TRUE(movie->get("comment").isString());
        } else {
            // The closing movie must have no subtitle id at all, and its needClick must not be
            // truthy, unlike that of the eight before it.
            EXPECT_TRUE(movie->get("subtitleId").isNil());
            EXPECT_FALSE(movie->get("needClick").truthy());
        }
    }
    // the second and third movies stand at each other's list index
    EXPECT_EQ(tasks->get(3).asTable()->get("movie"), Value("video/c3_v3"));
    // Together with the line above this shows why the tree has to be followed: the second pair's
    // movie is stored at index 4 and the third pair's at index 3. Code that played the list by
    // rising index would show movie 3 before movie 2.
    EXPECT_EQ(tasks->get(4).asTable()->get("movie"), Value("video/c3_v2"));
    std::vector<double> indices;
    // Collects the keys themselves, because the list has gaps and counting up from 1 to its length
    // would not reveal which indices are in use.
    tasks->forEach([&](const Value& key, const Value&) { indices.push_back(key.asNumber()); });
    // ElementsAre compares position by position, so the keys are sorted first and the order in
    // which forEach visits them does not matter.
    std::sort(indices.begin(), indices.end());
    // These are 21 indices, 1 to 10, 13 to 22 and 61, and they agree with .treeIndices = 21 and
    // .highest = 61 in the row for this scene. Adding or removing a task means changing the row
    // and this list together.
    EXPECT_THAT(indices, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 61));
}

// Covers the one text that checkDaysRunOn is given as an exception above. The row shows that
// number 4 occurs twice with different speakers; this test adds that both messages stand in the
// same group of the tree.
TEST(ChapterTwoScenes, VirginiaAndVelissaSayOneLineTogether) {
    Game g;
    const TablePtr entry = entryOf(g, "level11/scene_01_animations");
    ASSERT_TRUE(entry);
    const TablePtr tasks = entry->get("list").asTable();
    // All the other expectations sit behind early returns in the lambda, so without this flag the
    // test would pass even if no group contained the line.
    bool found = false;
    entry->get("tree").asTable()->forEach([&](const Value&, const Value& element) {
        const TablePtr group = element.asTable();
        // An element of the tree can be a bare index instead of a group; asTable() then gives a
        // null pointer. Returning from the lambda only skips this element, and forEach goes on to
        // the next.
        if (!group) return;
        std::vector<std::string> speakers;
        group->forEach([&](const Value&, const Value& i) {
            // A group can contain further groups, since the row gives this scene a depth of 3.
            // Only direct number members are looked up in the list; anything else yields a null
            // pointer, which the next line skips.
            const TablePtr d = i.isNumber() ? tasks->get(i).asTable() : nullptr;
            if (d && d->get("textId") == Value("EP2_DAY19_DAY_START4")) speakers.push_back(d->get("actor").asString());
        });
        // Most groups do not contain the line and must not reach the expectations below, which
        // would fail for them.
        if (speakers.empty()) return;
        found = true;
        // Requires exactly these two speakers, in either order. If the two messages were moved
        // into separate groups, each group would yield one name and fail here, so the check really
        // is about the line being shared.
        EXPECT_THAT(speakers, ::testing::UnorderedElementsAre("virginia", "velissa"));
        // Pins the size of the whole group: the two messages and five further members, which are
        // counted but not looked at. Anything added to or taken from this moment of the scene
        // changes the number.
        EXPECT_EQ(group->length(), 7u);
    });
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace atelier::game::testing
