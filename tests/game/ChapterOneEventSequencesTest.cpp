/*
 * Checks the event sequences of chapter 1 by turning each loaded task tree into one line of text
 * and comparing that line with a table row. Loading a module fills the animationsList global;
 * readTree walks an entry's tree and hands the enabled tasks to readTask, whose wording has to
 * stay in step with the strings in the rows. A second test loads whole levels instead and asks
 * them to resolve the sprites the entries name. Each folder gets its own Game, so no list carries
 * over from one module to the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/tasks/TaskSystem.hpp"
#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/story/SceneAnimations.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {
namespace {
using core::TablePtr;
using core::Value;

// One entry of chapter 1's event sequences: its level folder, id, idx, cast (empty: the entry
// keeps the cast its idx already holds) and its tree in order, written as the tasks read: an
// arrow between steps in sequence, "[ a + b ]" for steps side by side, and the tasks that the
// tree leaves out counted at the end.
struct EventEntryRow {
    // The folder picks the module through moduleOf; the id finds the entry inside it and is also
    // what the pass and fail links of other entries name.
    std::string folder, id;
    int idx;
    // Compared with the entry's actors in order, so an empty cast passes only when the actors
    // table is there and holds nothing, as for event4_fail.
    std::vector<std::string> cast;
    // Compared as one whole string: a different separator, unit or order of options fails just as
    // a wrong task does.
    std::string sequence;
};

const std::string kVisitor = "event7_character";
const std::string kMurray = "event9_murray";

// Gives the same three entries for both phone levels; only the folder and the wait in the win row
// differ, so awayMs 1500 reads "wait 1500 ms".
std::vector<EventEntryRow> phoneCall(const std::string& folder, int awayMs) {
    return {
        {folder, "event4_phone", 86854, {"event4_phone"},
         "[ bar on event4_phone 12000 ms, time bar; pass \"event4_win\"; fail \"event4_fail\" + sound \"sound/plumo4/story/phone_vibrate_01\" on "
         "event4_phone + anim event4_phone \"vibrate\" looping, frame 150 ms ]"},
        {folder, "event4_win", 14682, {"event4_phone"},
         "visible unset on event4_phone -> wait " + std::to_string(awayMs) + " ms -> show event4_phone -> anim event4_phone \"idle\""},
        {folder, "event4_fail", 8773, {}, "anim event4_phone \"idle\""},
    };
}

// The name goes into the image path and into the win link, so "jenny" gives event7_jenny_win,
// which must be an entry id of the same module. The facing text is pasted straight after the walk
// target and has to bring its own comma, as in ", facing right".
std::string walkIn(const std::string& who, const std::string& facing) {
    return "[ set event7_character: baseAnimation = \"images/characters/" + who + "/\" + walk event7_character to (864, 663)" + facing +
           " ] -> anim event7_character \"idlestory_1\" mirrored -> bar on event7_character 12000 ms, time bar; pass \"event7_" + who +
           "_win\"; fail \"event7_fail\"";
}

// The first form ends in "; 1 disabled" because one task of that tree is switched off; the second
// has none. The width text follows "no click" directly, so it is either empty or starts with a
// comma.
std::string photos(bool reworked, const std::string& heroine, const std::string& visitor, const std::string& width) {
    if (!reworked) {
        return "anim event7_character \"happy_1\" mirrored -> anim velissa \"give_photos\" -> balloon velissa \"" + heroine +
               "\" 3000 ms no click -> anim velissa \"idlestory_1\" -> anim event7_character \"happy_1\" mirrored -> balloon event7_character \"" +
               visitor + "\" 3000 ms no click" + width + " -> default anim velissa -> walk event7_character to (2246, 369); 1 disabled";
    }
    // The bracket holds three tasks side by side, which readTree writes with " + "; the waits
    // stand outside it as steps of their own.
    return "anim event7_character \"happy_1\" mirrored -> balloon velissa \"" + heroine + "\" 3000 ms no click -> anim velissa \"give_photos\" 750 ms -> " +
           "wait 750 ms -> [ anim event7_character \"take_photo\" + balloon event7_character \"" + visitor + "\" 3000 ms no click" + width +
           " + anim velissa \"idlestory_1\" ] -> wait 750 ms -> default anim velissa -> walk event7_character to (2246, 369)";
}

// The virginia entry is written out rather than built with walkIn, since it has no set step and no
// idle animation, and counts one disabled task. The kitty entries differ from the jenny ones in
// the facing and the balloon width.
std::vector<EventEntryRow> visitors(const std::string& folder, bool reworked) {
    return {
        {folder, "event7_virginia", 86854, {kVisitor},
         "walk event7_character to (864, 663) -> bar on event7_character 12000 ms, time bar; pass \"event7_virginia_win\"; fail \"event7_fail\"; "
         "1 disabled"},
        {folder, "event7_virginia_win", 14682, {kVisitor}, photos(reworked, "EVENT_CH1_LVL7_1", "EVENT_CH1_LVL7_2", "")},
        {folder, "event7_jenny", 20772, {kVisitor}, walkIn("jenny", "")},
        {folder, "event7_jenny_win", 87446, {kVisitor}, photos(reworked, "EVENT_CH1_LVL7_5", "EVENT_CH1_LVL7_6", "")},
        {folder, "event7_kitty", 56687, {kVisitor}, walkIn("kitty", ", facing right")},
        {folder, "event7_kitty_win", 29069, {kVisitor}, photos(reworked, "EVENT_CH1_LVL7_3", "EVENT_CH1_LVL7_4", ", width 450")},
        {folder, "event7_fail", 8773, {kVisitor}, "walk event7_character to (2246, 369)"},
    };
}

// Three visits of two entries each, plus one fail entry that all three share, make seven rows.
std::vector<EventEntryRow> murray() {
    struct Visit {
        int start, win;
        const char *pose, *answer;
    };
    // The order matters: the position in this array gives the visit number, and from it the entry
    // ids and text ids.
    const Visit visits[] = {{20772, 14682, "curious_2", "worried_1"}, {56687, 24901, "panic_1", "panic_2"}, {86854, 71455, "unsure_1", "talk_4"}};
    std::vector<EventEntryRow> out;
    for (int k = 1; k <= 3; ++k) {
        const Visit& v = visits[k - 1];
        const std::string id = "event9_" + std::to_string(k);
        out.push_back({"level13", id, v.start, {kMurray},
                       "walk event9_murray to (864, 700) -> anim event9_murray \"idlestory\" mirrored -> bar on event9_murray 12000 ms, time bar; pass \"" +
                           id + "_win\"; fail \"event9_fail\""});
        // Visit k uses text 2k - 1 for the visitor's balloon and 2k for the answer, so
        // event9_2_win shows EVENT_CH1_LVL9_3 and then EVENT_CH1_LVL9_4.
        out.push_back({"level13", id + "_win", v.win, {kMurray},
                       "anim event9_murray \"idlestory\" mirrored -> balloon event9_murray \"EVENT_CH1_LVL9_" + std::to_string(2 * k - 1) +
                           "\" click, 1 line -> anim velissa \"" + v.pose + "\" 750 ms -> [ anim velissa \"" + v.answer +
                           "\" 750 ms + balloon velissa \"EVENT_CH1_LVL9_" + std::to_string(2 * k) +
                           "\" click, 2 lines, tip left ] -> wait 750 ms -> default anim velissa -> walk event9_murray to (2246, 369), speed 600"});
    }
    out.push_back({"level13", "event9_fail", 8773, {kMurray}, "walk event9_murray to (2246, 369)"});
    return out;
}

const std::vector<EventEntryRow>& rows() {
    // Built once and kept for the whole run, which lets the first test hold pointers to single
    // rows.
    static const std::vector<EventEntryRow> kRows = [] {
        std::vector<EventEntryRow> all = {
            {"level02", "order", 87969, {"event2_sketchbook"}, "bar on event2_sketchbook 8000 ms, time bar; pass \"orderWin\""},
            {"level02", "orderWin", 81372, {"event2_sketchbook"},
             "hide event2_sketchbook -> anim velissa \"sketch\" x5, 1500 ms -> show event2_sketchbook"},
        };
        // The parts add 3, 7, 7, 7 and 3 rows to the two above, 29 in all. The first test checks
        // that total and the six folders, so both numbers there change with this list.
        for (const auto& part : {phoneCall("level04", 1500), visitors("level07", false), visitors("level10", true), murray(), phoneCall("level14", 500)}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return kRows;
}

// --- how a task reads --------------------------------------------------------------------

std::string text(const TablePtr& d, const char* key) { return d->get(key).isNil() ? std::string() : d->get(key).asString(); }
std::string number(const TablePtr& d, const char* key) { return core::numberToString(d->get(key).asNumber()); }
// A target that is not a table is written through describe, so it shows in the failed comparison
// instead of being read for coordinates.
std::string point(const Value& p) {
    const TablePtr t = p.asTable();
    return t ? "(" + core::numberToString(t->get("x").asNumber()) + ", " + core::numberToString(t->get("y").asNumber()) + ")" : p.describe();
}

std::string readTask(const TablePtr& d) {
    const std::string cls = text(d, "class");
    const std::string actor = text(d, "actor");
    if (cls == "AttentionBarTask") {
        std::string s = "bar on " + actor + " " + number(d, "attentionBarTime") + " ms";
        // Optional fields add text only when they are set, so a row without "time bar" also states
        // that showGreenRect is not true.
        if (d->get("showGreenRect") == Value(true)) s += ", time bar";
        s += "; pass \"" + text(d, "onPassedAnimation") + "\"";
        // An entry may have no fail link, as "order" in level02, and then the text stops after the
        // pass link. The pass link is written even when it is missing, as an empty name.
        if (d->get("onFailedAnimation").isString()) s += "; fail \"" + text(d, "onFailedAnimation") + "\"";
        return s;
    }
    if (cls == "PlayAnimationTask") {
        std::string s = "anim " + actor + " \"" + text(d, "animation") + "\"";
        if (d->get("flipHorizontal") == Value(true)) s += " mirrored";
        // A cycle count of -1 reads as looping and a positive one as " x5"; other numbers leave no
        // trace in the text.
        if (d->get("cycles") == Value(-1)) s += " looping";
        if (d->get("cycles").isNumber() && d->get("cycles").asNumber() > 0) s += " x" + number(d, "cycles");
        if (d->get("frameTime").isNumber()) s += ", frame " + number(d, "frameTime") + " ms";
        // The duration follows a cycle count after a comma and a bare animation after a space:
        // "sketch" x5, 1500 ms but "give_photos" 750 ms. The cycles therefore have to be written
        // before this line searches for " x".
        if (d->get("duration").isNumber()) s += (s.find(" x") != std::string::npos ? ", " : " ") + number(d, "duration") + " ms";
        return s;
    }
    if (cls == "WalkToTask") {
        std::string s = "walk " + actor + " to " + point(d->get("target"));
        // The usual case stays silent and the exception is spelled out. No row has these words, so
        // each enabled walk must set playDefaultOnFinish to true.
        if (d->get("playDefaultOnFinish") != Value(true)) s += " without its default";
        if (d->get("directionOnFinish").isString()) s += ", facing " + text(d, "directionOnFinish");
        if (d->get("newAnimationWalkSpeed").isNumber()) s += ", speed " + number(d, "newAnimationWalkSpeed");
        return s;
    }
    if (cls == "MessageTask") {
        std::string s = "balloon " + actor + " \"" + text(d, "textId") + "\"";
        // Anything but an explicit false reads as a click, a missing field included; the duration
        // is written only for balloons that need none.
        s += d->get("needsClick").isFalse() ? " " + number(d, "duration") + " ms no click" : " click";
        if (d->get("maxLineCount").isNumber()) s += ", " + number(d, "maxLineCount") + (d->get("maxLineCount") == Value(1) ? " line" : " lines");
        if (d->get("tipSide").isString()) s += ", tip " + text(d, "tipSide");
        if (d->get("labelWidth").isNumber()) s += ", width " + number(d, "labelWidth");
        return s;
    }
    if (cls == "VisibleTask") {
        // A missing field is kept apart from false, as the first step of event4_win sets no value
        // at all. Any value other than true reads as "hide" below.
        if (d->get("visible").isNil()) return "visible unset on " + actor;
        return (d->get("visible") == Value(true) ? "show " : "hide ") + actor;
    }
    if (cls == "Task") return "wait " + number(d, "duration") + " ms";
    if (cls == "PlayDefaultAnimationTask") return "default anim " + actor;
    if (cls == "SetTask") return "set " + actor + ": " + text(d, "values");
    if (cls == "PlaySoundTask") return "sound \"" + text(d, "sound") + "\" on " + actor;
    // A class without wording of its own still yields its name, so an unforeseen task shows up in
    // the mismatch.
    return cls + " on " + actor;
}

// The tree as it runs: odd depths in sequence, even depths side by side.
std::string readTree(const TablePtr& tree, const TablePtr& list, bool sideBySide, int& disabled, std::vector<double>& indices) {
    // Collected first and joined at the end, because a disabled task gives no part and must not
    // leave a separator behind.
    std::vector<std::string> parts;
    tree->forEach([&](const Value&, const Value& element) {
        // A nested table turns the mode around for its own elements. The counter and the index
        // list are passed on by reference, so they cover all depths of the tree.
        if (const TablePtr nested = element.asTable()) {
            parts.push_back("[ " + readTree(nested, list, !sideBySide, disabled, indices) + " ]");
            return;
        }
        // Recorded before the checks below, so disabled tasks and indices without a description
        // count too. The test needs both to compare the tree with the list.
        indices.push_back(element.asNumber());
        const TablePtr desc = list->get(element).asTable();
        if (!desc) return;
        // Only an explicit false switches a task off; one without the field is read as enabled.
        if (desc->get("taskEnabled").isFalse()) {
            ++disabled;
            return;
        }
        parts.push_back(readTask(desc));
    });
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : (sideBySide ? " + " : " -> ")) + p;
    return out;
}

std::string moduleOf(const std::string& folder) { return "chapters/season02/chapter01/" + folder + "/gameplay_animations"; }

// --- the tests ------------------------------------------------------------------------------

TEST(ChapterOneEventSequences, EveryEntryReadsAsItsRowGives) {
    ASSERT_EQ(rows().size(), 29u);
    // Rows are grouped so that each module is loaded once and its number of entries can be
    // compared with the number of rows.
    std::map<std::string, std::vector<const EventEntryRow*>> byModule;
    for (const EventEntryRow& row : rows()) byModule[row.folder].push_back(&row);
    ASSERT_EQ(byModule.size(), 6u);
    for (const auto& [folder, expected] : byModule) {
        Game g;
        g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {moduleOf(folder)});
        const TablePtr list = g.rt.global("animationsList").asTable();
        ASSERT_TRUE(list) << folder;
        // Catches entries that no row describes; the loop over the rows alone would pass them by.
        ASSERT_EQ(list->length(), expected.size()) << folder;
        std::map<std::string, TablePtr> entries;
        // A repeated id overwrites the earlier entry, which makes the map smaller than the list
        // and fails the next check.
        for (const Value& e : list->array()) entries[e.asTable()->get("id").asString()] = e.asTable();
        ASSERT_EQ(entries.size(), expected.size()) << folder << ": the ids of a module are unique";
        for (const EventEntryRow* row : expected) {
            const std::string where = folder + " " + row->id;
            ASSERT_TRUE(entries.count(row->id)) << where;
            const TablePtr entry = entries[row->id];
            EXPECT_EQ(entry->get("idx"), Value(row->idx)) << where;
            EXPECT_EQ(entry->get("class"), Value("TasksAnimation")) << where;
            EXPECT_EQ(entry->get("name"), Value("")) << where;
            std::vector<std::string> cast;
            for (const Value& a : entry->get("actors").asTable()->array()) cast.push_back(a.asString());
            EXPECT_EQ(cast, row->cast) << where;

            int disabled = 0;
            std::vector<double> indices;
            const TablePtr tasks = entry->get("list").asTable();
            // The top level starts as a sequence, hence false; the first level of brackets inside
            // it is then side by side.
            std::string read = readTree(entry->get("tree").asTable(), tasks, false, disabled, indices);
            if (disabled > 0) read += "; " + std::to_string(disabled) + " disabled";
            EXPECT_EQ(read, row->sequence) << where;
            // every index named once and described, every description named
            std::sort(indices.begin(), indices.end());
            // Finds equal neighbours only, so it depends on the sort just before it.
            EXPECT_EQ(std::adjacent_find(indices.begin(), indices.end()), indices.end()) << where;
            for (double index : indices) EXPECT_TRUE(tasks->get(Value(index)).isTable()) << where << " index " << index;
            // With the indices unique and each one described, equal counts mean that no
            // description is left out of the tree.
            EXPECT_EQ(tasks->count(), indices.size()) << where;
            // each link names an entry of the same module
            tasks->forEach([&](const Value&, const Value& desc) {
                // Goes through the list rather than the text, so links of disabled tasks are
                // checked as well.
                for (const char* link : {"onPassedAnimation", "onFailedAnimation"}) {
                    const Value named = desc.asTable()->get(link);
                    if (named.isString()) {
                        EXPECT_TRUE(entries.count(named.asString())) << where << " " << link << " " << named.asString();
                    }
                }
            });
            // and the tree builds
            EXPECT_TRUE(dynamic_cast<TaskSystem&>(*host::TaskSystem::of(g.rt)).createAnimation(Value(row->id), {}, {}).asObject()) << where;
        }
    }
}

// Each figure and prop the sequences name is a sprite of the design studio as the level builds it.
TEST(ChapterOneEventSequences, EveryActorTheyNameStandsInTheLocation) {
    // Gives for each folder the level number for the request and the scene to load with it;
    // level10 and level13 use scene_02.
    const std::map<std::string, std::pair<int, const char*>> levels = {{"level02", {2, "scene_01"}}, {"level04", {4, "scene_01"}},
                                                                        {"level07", {7, "scene_01"}}, {"level10", {10, "scene_02"}},
                                                                        {"level13", {13, "scene_02"}}, {"level14", {14, "scene_01"}}};
    for (const auto& [folder, played] : levels) {
        Game g;
        g.engine.content().loadLevelCatalogue();
        host::testing::declareChapterOneClasses(g.rt);
        host::LevelRequest request;
        request.info = {2, 1, played.first, 0};
        request.scene = played.second;
        request.location = "gameplay_chapter1_design";
        host::Level& level = g.rt.service<host::LevelHost>().load(request, g.engine.content().modules());
        std::vector<Value> named;
        for (const Value& e : g.rt.global("animationsList").asTable()->array()) {
            const TablePtr entry = e.asTable();
            // The list of a loaded level also holds the entry of its scene under this id; only the
            // event entries matter here.
            if (entry->get("id") == Value("preShift")) continue;
            // Takes the cast and the actors of single tasks, since a task may name someone the
            // cast leaves out. Repeats are harmless and are resolved again.
            for (const Value& a : entry->get("actors").asTable()->array()) named.push_back(a);
            entry->get("list").asTable()->forEach([&](const Value&, const Value& desc) {
                if (desc.asTable()->get("actor").isString()) named.push_back(desc.asTable()->get("actor"));
            });
        }
        // Without this an empty list would let the loop below pass with nothing checked.
        EXPECT_FALSE(named.empty()) << folder;
        for (const Value& id : named) EXPECT_TRUE(core::first(level.call("resolveSprite", {id})).asObject()) << folder << ": " << id.describe();
    }
}

}  // namespace
}  // namespace atelier::game::testing
