/*
 * Compares the scene scripts of chapter 1 with a table that has one row per scene module. The
 * first test loads a module by itself and holds its single entry against the row: cast, task
 * counts, text ids, tree size and depth. The second loads the level around a scene, for rows that
 * give a location, and asks it to resolve the figures the scene names. Both start a fresh Game for
 * every row, because the loaded scene is read back from the animationsList global.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/tasks/TaskSystem.hpp"
#include "gameTestSupport.hpp"
#include "sceneRows.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/story/SceneAnimations.hpp"
#include "taskTreeSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {
namespace {

// One scene of chapter 1 as its row gives it. `givenTo` is the list index up to which the row
// gives the descriptions (0: all); the counts, notes and text ids are over those. `location`
// is where a level spec plays the scene (none for the scenes no spec names).
struct SceneRow {
    // Folder and scene together form the module path, and the digits in the folder name also give
    // the level number for the second test.
    const char* folder;
    const char* scene;
    int idx;
    // Order counts, as the names are compared one by one with the entry's actors.
    std::vector<std::string> cast;
    int givenTo;
    // Number of descriptions per task class. Where givenTo is 0 they add up to treeIndices: for
    // level00/scene_01, 19 + 13 + 7 + 6 + 1 + 1 = 47.
    Counts counts;
    // Notes are plain Task descriptions that carry a comment and nothing else but their class;
    // they are included in the Task count above as well.
    int notes;
    int disabled;
    // In the order of the list indices, which need not be the order in which the tree plays them.
    std::vector<std::string> texts;
    // Taken over the whole tree even when givenTo cuts the other figures short: level01/scene_02
    // counts 16 descriptions but 180 indices.
    int treeIndices;
    int depth;
    const char* location;
};

// Both ends are included, so 15 to 18 gives four ids, and a start above the end gives none.
std::vector<std::string> ids(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
    return out;
}

const char* const kShop = "gameplay_chapter1_design";
// Stands in the texts column of scenes that have no text ids, so the comparison there is against
// an empty list.
const std::vector<std::string> kFrame = {};

const std::vector<SceneRow>& rows() {
    // A row that stops at givenTo can count fewer descriptions than that number: level01/scene_04
    // goes up to index 20 but has 19, so one index in between holds none.
    static const std::vector<SceneRow> kRows = {
        {"level00", "scene_01", 10001, {"kitty", "virginia", "jenny", "murray", "plumo4", "velissa"}, 0,
         {{"PlayAnimationTask", 19}, {"MessageTask", 13}, {"Task", 7}, {"PositionTask", 6}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, 7, 0,
         ids("EP1_DAY0_DAY_START", 1, 13), 47, 1, nullptr},
        {"level01", "scene_01", 9166, {"velissa"}, 0,
         {{"PlayMovieTask", 11}, {"PlaySoundTask", 11}, {"PlayMusicTask", 10}, {"LocationLabelTask", 1}, {"Task", 1}, {"StartStoryTask", 1},
          {"EndStoryTask", 1}},
         0, 5, ids("EP1_DAY0_DAY_START", 1, 11), 36, 3, "location_tier3"},
        {"level01", "scene_02", 10101, {"velissa", "michelle", "diane", "helper_cleaner"}, 16,
         {{"Task", 4}, {"PlayAnimationTask", 4}, {"MessageTask", 4}, {"VisibleTask", 2}, {"WalkToTask", 1}, {"StartStoryTask", 1}}, 3, 0,
         ids("EP1_DAY1_DAY_START", 15, 18), 180, 3, kShop},
        {"level01", "scene_03", 10101, {"velissa", "reporter", "velissa_car"}, 0,
         {{"PositionTask", 19}, {"Task", 8}, {"PlayAnimationTask", 7}, {"VisibleTask", 6}, {"InterpolateTask", 6}, {"CameraTask", 3},
          {"PlaySoundTask", 3}, {"PlayMusicTask", 1}, {"SetSceneTransitionTask", 1}, {"StartStoryTask", 1}, {"EndStoryTask", 1}},
         4, 8, kFrame, 56, 3, "location_hollywood_boulevard"},
        {"level01", "scene_04", 10101, {"velissa", "michelle", "diane", "helper_cleaner"}, 20,
         {{"VisibleTask", 8}, {"PositionTask", 4}, {"InterpolateTask", 3}, {"PlayAnimationTask", 3}, {"StartStoryTask", 1}}, 0, 0, kFrame, 72, 3, kShop},
        {"level02", "scene_01", 10201, {"jenny", "virginia", "kitty", "velissa", "michelle", "helper_cleaner"}, 16,
         {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"Task", 1}, {"StartStoryTask", 1}}, 1, 0, ids("EP1_DAY2_DAY_START", 1, 7), 107, 3, kShop},
        {"level02", "scene_02", 10202, {"velissa", "angeldevilmoment", "deviltail"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1,
         nullptr},
        {"level02_bonus01", "scene_01", 13192, {"sewingmachine_broken"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level03", "scene_01", 10301, {"velissa", "murray"}, 17, {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"Task", 2}, {"StartStoryTask", 1}}, 1,
         0, ids("EP1_DAY3_DAY_START", 1, 7), 78, 5, "location_appartmentnight"},
        {"level03", "scene_02", 10302, {"virginia", "velissa", "kitty", "jenny"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1,
         kShop},
        {"level03", "scene_03", 10301, {"jenny", "velissa", "fashionista1", "fashionista2", "event4_fashionista1", "event4_fashionista2"}, 0,
         {{"StartStoryTask", 1}, {"PlaySoundTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 3, 1, nullptr},
        {"level04", "scene_01", 10401, {"virginia", "velissa", "helper_cleaner"}, 17, {{"PlayAnimationTask", 8}, {"MessageTask", 7}, {"Task", 1}}, 1, 0,
         ids("EP1_DAY4_DAY_START", 1, 7), 105, 5, kShop},
        {"level04", "scene_02", 10402, {"velissa", "noemie", "entourage1", "entourage2"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame,
         2, 1, nullptr},
        {"level05", "scene_01", 6920, {"velissa", "helper_cleaner"}, 0, {{"VisibleTask", 2}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame,
         4, 1, kShop},
        {"level06", "scene_01", 10501, {"velissa", "diane", "angeldevilmoment", "helper_cleaner", "michelle", "deviltail"}, 16,
         {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 2}, {"StartStoryTask", 1}}, 2, 0, ids("EP1_DAY5_DAY_START", 1, 6), 173, 3, kShop},
        {"level06", "scene_02", 10502, {"caroline", "velissa", "kitty", "jenny", "virginia", "fran", "sketchbook"}, 0,
         {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, nullptr},
        {"level07", "scene_01", 6920, {}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level07_bonus01", "scene_01", 1, {"velissa"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level08", "scene_01", 10601, {"kitty", "velissa", "helper_cleaner"}, 16,
         {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"Task", 1}, {"StartStoryTask", 1}}, 1, 0, ids("EP1_DAY6_DAY_START", 1, 7), 103, 5, kShop},
        {"level08", "scene_02", 10602, {"velissa", "virginia", "kitty", "jenny", "fran"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame,
         2, 1, nullptr},
        {"level10", "scene_01", 10701, {"velissa", "josh", "jenny", "virginia", "kitty"}, 17,
         {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"Task", 2}, {"StartStoryTask", 1}}, 2, 0, ids("EP1_DAY7_DAY_START", 1, 7), 137, 3,
         "location_joshs_studio"},
        {"level10", "scene_02", 10702, {"kitty", "jenny", "virginia", "velissa", "caroline", "fran"}, 0,
         {{"PositionTask", 2}, {"SetTask", 2}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 4, kFrame, 6, 2, kShop},
        {"level10", "scene_03", 10701,
         {"topsy", "wallace", "velissa", "sketchbook", "customer11", "customer10", "customer07", "customer04", "black_overlay"}, 0,
         {{"StartStoryTask", 1}, {"PlaySoundTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 3, 1, nullptr},
        {"level10_bonus01", "scene_01", 18070, {"velissa"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level11", "scene_01", 10801, {"diane", "velissa", "helper_cleaner"}, 16,
         {{"PlayAnimationTask", 7}, {"MessageTask", 7}, {"Task", 1}, {"StartStoryTask", 1}}, 1, 0, ids("EP1_DAY8_DAY_START", 1, 7), 100, 5, kShop},
        {"level13", "scene_01", 10901, {"murray", "angeldevilmoment", "deviltail", "velissa"}, 17,
         {{"PlayAnimationTask", 7}, {"MessageTask", 6}, {"Task", 3}, {"StartStoryTask", 1}}, 3, 0, ids("EP1_DAY9_DAY_START", 1, 6), 135, 5,
         "location_appartmentnight"},
        {"level13", "scene_02", 10902,
         {"velissa", "jenny", "kitty", "virginia", "customer01", "customer02", "customer03", "customer04", "customer05", "black_overlay",
          "helper_cleaner"},
         0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level15", "scene_01", 11001, {"virginia", "kitty", "velissa", "jenny", "murray", "fran"}, 15,
         {{"PlayAnimationTask", 6}, {"MessageTask", 5}, {"Task", 3}, {"StartStoryTask", 1}}, 3, 0, ids("EP1_DAY10_DAY_START", 1, 5), 199, 3,
         "location_fran"},
        {"level15", "scene_02", 11002, {"velissa"}, 0, {{"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0, kFrame, 2, 1, kShop},
        {"level15", "scene_03", 9166, {"velissa"}, 0,
         {{"PlayMovieTask", 6}, {"PlaySoundTask", 6}, {"PlayMusicTask", 1}, {"StartStoryTask", 1}, {"EndStoryTask", 1}}, 0, 0,
         ids("EP1_DAY10_DAY_END", 1, 5), 15, 1, "location_tier3"},
    };
    return kRows;
}

// For level01 and scene_02 this gives "chapters/season02/chapter01/level01/scene_02_animations".
std::string moduleOf(const SceneRow& row) { return std::string("chapters/season02/chapter01/") + row.folder + "/" + row.scene + "_animations"; }

// Failures of the EXPECT checks let the remaining rows run, while a failed ASSERT ends the test at
// once, since the lines after it would read an entry that is not there.
TEST(ChapterOneScenes, EveryModuleHoldsTheEntryItsRowGives) {
    // Guards against a row lost or added by accident; it has to change together with the table.
    ASSERT_EQ(rows().size(), 30u);
    for (const SceneRow& row : rows()) {
        Game g;
        const std::string where = std::string(row.folder) + "/" + row.scene;
        ASSERT_EQ(g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {moduleOf(row)}).size(), 1u) << where;
        const core::TablePtr list = g.rt.global("animationsList").asTable();
        // A scene module holds exactly one entry, which is why the next line can take index 1
        // without searching.
        ASSERT_EQ(list->length(), 1u) << where;
        const core::TablePtr entry = list->get(1).asTable();
        EXPECT_EQ(entry->get("id"), core::Value("preShift")) << where;
        EXPECT_EQ(entry->get("idx"), core::Value(row.idx)) << where;
        EXPECT_EQ(entry->get("class"), core::Value("TasksAnimation")) << where;
        std::vector<std::string> cast;
        // An entry without an actors table counts as having an empty cast, so the row of
        // level07/scene_01 accepts either form.
        if (const core::TablePtr actors = entry->get("actors").asTable()) {
            for (const core::Value& a : actors->array()) cast.push_back(a.asString());
        }
        EXPECT_EQ(cast, row.cast) << where;

        Counts counts;
        int notes = 0;
        int disabled = 0;
        std::vector<std::string> texts;
        const core::TablePtr tasks = entry->get("list").asTable();
        // Indices are tried one by one because the list may have gaps, and in rising order so that
        // the texts come out in a fixed order. Descriptions above 400 would be missed here; the
        // largest tree in the table has 199 indices.
        for (int index = 1; index <= 400; ++index) {
            const core::TablePtr desc = tasks->get(index).asTable();
            // Skips gaps, and everything past the part that the row describes. With givenTo 16,
            // index 16 is still counted and 17 is not.
            if (!desc || (row.givenTo > 0 && index > row.givenTo)) continue;
            // The maps are compared whole further down, so a class that the row does not mention
            // fails too.
            ++counts[desc->get("class").asString()];
            // The field count of 2 leaves room for the class and the comment alone; a Task that
            // also has a duration is a real wait and no note.
            if (desc->get("class") == core::Value("Task") && desc->get("comment").isString() && desc->count() == 2) ++notes;
            if (desc->get("taskEnabled").isFalse()) ++disabled;
            // Balloon texts and subtitles go into one list; a description that has both adds its
            // textId first.
            for (const char* key : {"textId", "subtitleId"}) {
                if (desc->get(key).isString()) texts.push_back(desc->get(key).asString());
            }
        }
        EXPECT_EQ(counts, row.counts) << where;
        EXPECT_EQ(notes, row.notes) << where;
        EXPECT_EQ(disabled, row.disabled) << where;
        EXPECT_EQ(texts, row.texts) << where;

        std::vector<double> indices;
        int depth = 0;
        // Starts at depth 1 for the outermost level, so a row with depth 1 describes a tree
        // without nesting. The indices and the depth come back through the last two arguments.
        measureTree(entry->get("tree").asTable(), 1, indices, depth);
        EXPECT_EQ(static_cast<int>(indices.size()), row.treeIndices) << where;
        EXPECT_EQ(depth, row.depth) << where;
        // a whole list: every description named once and every index described
        std::vector<double> sorted = indices;
        // Sorting brings equal indices side by side, which the search for equal neighbours on the
        // next line relies on.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << where;
        for (double index : indices) EXPECT_TRUE(tasks->get(core::Value(index)).isTable()) << where << " index " << index;
        // Ignores givenTo: the list as a whole must hold as many descriptions as the tree has
        // indices, also for scenes whose row covers only the beginning.
        EXPECT_EQ(tasks->count(), indices.size()) << where;
        // and the tree builds
        EXPECT_TRUE(dynamic_cast<TaskSystem&>(*host::TaskSystem::of(g.rt)).createAnimation(core::Value("preShift"), {}, {}).asObject()) << where;
    }
}

// Uses the row's cast and location but the loaded entry's tasks, so an actor used by a single late
// task is checked as well, even past givenTo.
TEST(ChapterOneScenes, EveryFigureAScenePlayedNamesStandsInItsLocation) {
    for (const SceneRow& row : rows()) {
        // Seven rows have no location and are left to the first test alone.
        if (!row.location) continue;
        Game g;
        g.engine.content().loadLevelCatalogue();
        host::testing::declareChapterOneClasses(g.rt);
        const std::string where = std::string(row.folder) + "/" + row.scene;
        const std::string folder = row.folder;
        host::LevelRequest request;
        // The two characters after "level" are the level number and "bonus" in the name sets the
        // last field: level10_bonus01 gives 10 and 1, level02 gives 2 and 0. A folder name without
        // two digits in that place would break this.
        request.info = {2, 1, std::stoi(folder.substr(5, 2)), folder.find("bonus") != std::string::npos ? 1 : 0};
        request.scene = row.scene;
        request.location = row.location;
        host::Level& level = g.rt.service<host::LevelHost>().load(request, g.engine.content().modules());
        // Relies on the scene's entry being the first in the list, as a level with event sequences
        // adds their entries to the same list.
        const core::TablePtr entry = g.rt.global("animationsList").asTable()->get(1).asTable();
        std::vector<core::Value> named;
        for (const std::string& a : row.cast) named.emplace_back(a);
        entry->get("list").asTable()->forEach([&](const core::Value&, const core::Value& desc) {
            const core::TablePtr d = desc.asTable();
            if (d->get("actor").isString()) named.push_back(d->get("actor"));
            // A camera task is checked under the fixed name "camera", whether or not it names an
            // actor.
            if (d->get("class") == core::Value("CameraTask")) named.emplace_back("camera");
            // Only a target given as a name is looked up; one given as a point is a table and has
            // no sprite to resolve.
            if (d->get("target").isString()) named.push_back(d->get("target"));
        });
        for (const core::Value& id : named) {
            // The location is part of the message because the same figure may resolve in one
            // location and be absent in another.
            EXPECT_TRUE(core::first(level.call("resolveSprite", {id})).asObject()) << where << " at " << row.location << ": " << id.describe();
        }
    }
}

}  // namespace
}  // namespace atelier::game::testing
