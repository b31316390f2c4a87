/*
 * Holds the event sequences of chapter 2 to a table with one row for each entry, then checks that
 * the levels can play them. The first test loads each module, matches its entries with the rows by
 * idx, and walks each entry's tree to add up what its tasks do before it lets the task system make
 * the animation. The second loads the real levels and follows the names: from the level's event to
 * the start entries, from an entry to the ones played on passing or failing, and from a task to
 * the objects it acts on. Both rely on load, which reads the entries from a global of the runtime
 * after loading one module.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/tasks/TaskSystem.hpp"
#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/story/SceneAnimations.hpp"
#include "taskTreeSupport.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {
namespace {

using Counts = std::map<std::string, int>;
using Names = std::vector<std::string>;

// One event entry of chapter 2 as its row gives it. `counts` are the tasks the tree plays (by
// class), `disabled` those it leaves out; `asks` are the balloon texts and requested products,
// `ms` the time of its bar or request (0: none).
struct EntryRow {
    // Compared with std::string on the other side, which compares the text; two plain pointers
    // would compare addresses.
    const char* folder;
    const char* id;
    // The key of the entry within its module. It is unique in a folder but not across them, as 1
    // is used in both level14 and level28, and the id cannot replace it because
    // event11_mannequinFail occurs twice in level14.
    int idx;
    Names cast;  // empty: the list stored under the idx, none before it
    Counts counts;
    // The counts and this number add up to treeIndices: event2_order2 has 1 + 1 played and 3 left
    // out, which makes 5.
    int disabled;
    int treeIndices;
    int depth;
    // The id of the entry to play next when the bar or request is met, as event2_order1 leads to
    // event2_order1_win. Null means that no played task names one; the same holds for failed.
    const char* passed;
    const char* failed;
    // In the order of the tree, since the test compares them as a list.
    Names asks;
    int ms;
};

const Names kBook = {"event2_sketchbook", "event2_rack"};
// The order of names matters, because casts are compared as lists. breakWin has the same six names
// with the third and fourth exchanged, so it spells out its own cast.
const Names kMachine = {"sewingmachine", "sewingmachine_broken", "event16_dummy", "event16_sewingmachine_dummy", "event16_brokenpattern1",
                        "event16_brokenpattern2"};
const Names kMannequin = {"event11_mannequin"};
const Names kFriend = {"event19_plumo4"};
const Counts kOrder = {{"PlayAnimationTask", 1}, {"AttentionBarTask", 1}};
const Counts kSketch = {{"PlayAnimationTask", 1}, {"VisibleTask", 2}, {"MessageTask", 1}};
const Counts kRequest = {{"PlayAnimationTask", 1}, {"ProductTask", 1}};
const Counts kDressed = {{"PlayAnimationTask", 3}, {"VisibleTask", 2}};
const Counts kVisit = {{"WalkToTask", 1}, {"PlayAnimationTask", 1}, {"ProductTask", 1}};
// kVisit with one SetTask more. The fifth order of level28 has two of them and therefore gives its
// counts in the row.
const Counts kLookedVisit = {{"SetTask", 1}, {"WalkToTask", 1}, {"PlayAnimationTask", 1}, {"ProductTask", 1}};
const Counts kShow = {{"VisibleTask", 1}};
const Counts kSwap = {{"VisibleTask", 2}};

// The rows of a level stand in the order in which its event starts them, because the second test
// derives the expected start list from this order. Sorting the table by idx or id would break that
// test.
const std::vector<EntryRow>& rows() {
    static const std::vector<EntryRow> kRows = {
        {"level02", "event2_order1", 40417, kBook, kOrder, 0, 2, 2, "event2_order1_win", "event2_fail", {}, 6000},
        {"level02", "event2_order1_win", 54515, {"event2_sketchbook", "event2_mannequin"}, kSketch, 0, 4, 3, nullptr, nullptr, {"EVENT_CH2_LVL2_1"}, 0},
        {"level02", "event2_order2", 65443, kBook, kOrder, 3, 5, 2, "event2_order2_win", "event2_fail", {}, 6000},
        {"level02", "event2_order2_win", 33011, kBook, kSketch, 3, 7, 3, nullptr, nullptr, {"EVENT_CH2_LVL2_2"}, 0},
        {"level02", "event2_order3", 38579, kBook, kOrder, 0, 2, 2, "event2_order3_win", "event2_fail", {}, 6000},
        {"level02", "event2_order3_win", 19238, kBook, kSketch, 0, 4, 3, nullptr, nullptr, {"EVENT_CH2_LVL2_3"}, 0},
        {"level02", "event2_order4", 34650, kBook, kOrder, 3, 5, 2, "event2_order4_win", "event2_fail", {}, 6000},
        {"level02", "event2_order4_win", 97657, kBook, kSketch, 3, 7, 3, nullptr, nullptr, {"EVENT_CH2_LVL2_4"}, 0},
        {"level02", "event2_fail", 9445, kBook, {{"PlayAnimationTask", 1}}, 3, 4, 2, nullptr, nullptr, {}, 0},
        {"level03", "order", 46560, {"event3_sketchbook"}, {{"AttentionBarTask", 1}}, 0, 1, 1, "orderWin", nullptr, {}, 8000},
        {"level03", "orderWin", 3098, {"event3_sketchbook"}, {{"VisibleTask", 2}, {"PlayAnimationTask", 1}}, 0, 3, 1, nullptr, nullptr, {}, 0},
        {"level08", "event6_phone", 86854, {"event6_phone"}, {{"AttentionBarTask", 1}}, 0, 1, 2, "event6_win", "event6_fail", {}, 12000},
        {"level08", "event6_win", 14682, {"event6_phone"}, {{"VisibleTask", 2}, {"Task", 1}, {"PlayAnimationTask", 1}}, 0, 4, 1, nullptr, nullptr, {}, 0},
        {"level08", "event6_fail", 8773, {}, {{"PlayAnimationTask", 1}}, 0, 1, 1, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequin1", 1, kMannequin, kRequest, 1, 3, 1, "event11_mannequinWin1", "event11_mannequinFail", {"#event111"}, 10000},
        {"level14", "event11_mannequinWin1", 6474, {"event11_mannequin", "velissa"}, kDressed, 1, 6, 2, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequin2", 13659, kMannequin, kRequest, 1, 3, 1, "event11_mannequinWin2", "event11_mannequinFail", {"#event112"}, 10000},
        {"level14", "event11_mannequinWin2", 74210, {"event11_mannequin", "velissa"}, kDressed, 1, 6, 2, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequin3", 25083, kMannequin, kRequest, 1, 3, 1, "event11_mannequinWin3", "event11_mannequinFail", {"#event113"}, 10000},
        {"level14", "event11_mannequinWin3", 21400, {"event11_mannequin", "velissa"}, kDressed, 1, 6, 2, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequin4", 16948, kMannequin, kRequest, 1, 3, 1, "event11_mannequinWin4", "event11_mannequinFail", {"#event114"}, 10000},
        {"level14", "event11_mannequinWin4", 64058, {"event11_mannequin", "velissa"}, kDressed, 1, 6, 2, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequinFail", 49645, kMannequin, {{"PlayAnimationTask", 1}, {"Task", 1}}, 1, 3, 1, nullptr, nullptr, {}, 0},
        {"level14", "event11_mannequinFail", 54138, kMannequin, {{"PlayAnimationTask", 1}, {"Task", 1}}, 1, 3, 1, nullptr, nullptr, {}, 0},
        {"level23", "break", 23557, kMachine,
         {{"PlaySoundTask", 1}, {"VisibleTask", 3}, {"CloneValueTask", 2}, {"SetTask", 2}, {"AttentionBarTask", 1}}, 0, 9, 2, "breakWin", "breakLose",
         {}, 12000},
        {"level23", "breakWin", 74225,
         {"sewingmachine", "sewingmachine_broken", "event16_sewingmachine_dummy", "event16_dummy", "event16_brokenpattern1",
          "event16_brokenpattern2"},
         {{"Task", 1}, {"VisibleTask", 6}, {"SetTask", 2}}, 0, 9, 1, nullptr, nullptr, {}, 0},
        {"level23", "breakLose", 83464, kMachine, {{"PlaySoundTask", 1}}, 16, 17, 1, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer1", 86342, {"event17_customer1"}, kShow, 0, 1, 2, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer1_end", 1592, {"event17_customer1", "event17_customer2"}, kSwap, 0, 2, 2, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer2", 53241, {"event17_customer1", "event17_customer2"}, kShow, 1, 2, 2, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer2_end", 28925, {"event17_customer2", "event17_customer3"}, kSwap, 0, 2, 2, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer3", 39073, {"event17_customer3"}, kShow, 0, 1, 2, nullptr, nullptr, {}, 0},
        {"level24", "event17_customer3_end", 30429, {"event17_customer3"}, kShow, 0, 1, 2, nullptr, nullptr, {}, 0},
        {"level28", "event19_orderevent1", 1, kFriend, kVisit, 0, 3, 1, "event19_win", "event19_fail", {"#s1r"}, 10000},
        {"level28", "event19_orderevent2", 1308, kFriend, kLookedVisit, 0, 4, 1, "event19_win", "event19_fail", {"#s4r"}, 10000},
        {"level28", "event19_orderevent3", 22402, kFriend, kLookedVisit, 0, 4, 1, "event19_win", "event19_fail", {"#d1"}, 10000},
        {"level28", "event19_orderevent4", 63023, kFriend, kLookedVisit, 0, 4, 1, "event19_win", "event19_fail", {"#s1r"}, 10000},
        {"level28", "event19_orderevent5", 74451, kFriend, {{"SetTask", 2}, {"WalkToTask", 1}, {"PlayAnimationTask", 1}, {"ProductTask", 1}}, 0, 5,
         1, "event19_win", "event19_fail", {"#d1"}, 10000},
        {"level28", "event19_win", 778, {"event19_plumo4", "velissa"},
         {{"PlayAnimationTask", 2}, {"PlayDefaultAnimationTask", 1}, {"WalkToTask", 1}}, 0, 4, 1, nullptr, nullptr, {}, 0},
        {"level28", "event19_fail", 8802, kFriend, {{"PlayAnimationTask", 1}, {"Task", 1}, {"WalkToTask", 1}}, 0, 3, 1, nullptr, nullptr, {}, 0},
    };
    return kRows;
}

// level02_bonus01 has no row: its module is loaded as well and must turn out to hold no entries.
const std::vector<std::string> kModules = {"level02", "level02_bonus01", "level03", "level08", "level14", "level23", "level24", "level28"};

std::string moduleOf(const std::string& folder) { return "chapters/season02/chapter02/" + folder + "/gameplay_animations"; }

// Brings a field that may be a single string or a list of strings into one form. A value that is
// neither gives an empty list, which lets the callers pass fields a task does not have.
Names texts(const core::Value& v) {
    Names out;
    if (v.isString()) out.push_back(v.asString());
    if (const core::TablePtr t = v.asTable()) {
        for (const core::Value& e : t->array()) out.push_back(e.asString());
    }
    return out;
}

// The entries of one module, each under its idx.
std::map<int, core::TablePtr> load(Game& g, const std::string& folder) {
    // The module is named alone in the list, so in a fresh Game the global read next holds that
    // module's entries and no others.
    g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {moduleOf(folder)});
    std::map<int, core::TablePtr> out;
    g.rt.global("animationsDesc").asTable()->forEach([&](const core::Value& idx, const core::Value& entry) {
        out[static_cast<int>(idx.asNumber())] = entry.asTable();
    });
    return out;
}

// Works in two directions. The first loop counts entries against rows for each module, the second
// looks up every row's idx; together they leave no entry without a row and no row without an
// entry.
TEST(ChapterTwoEventSequences, EveryModuleHoldsTheEntriesItsRowsGive) {
    std::size_t entries = 0;
    for (const std::string& folder : kModules) {
        Game g;
        const std::map<int, core::TablePtr> loaded = load(g, folder);
        const auto mine = std::count_if(rows().begin(), rows().end(), [&](const EntryRow& r) { return r.folder == folder; });
        EXPECT_EQ(loaded.size(), static_cast<std::size_t>(mine)) << folder;
        entries += loaded.size();
    }
    // The sum over the modules must also cover the whole table, so a folder that has rows but was
    // left out of kModules shows up here.
    EXPECT_EQ(entries, 40u);

    for (const EntryRow& row : rows()) {
        // Each row gets its own Game because making the animation at the end of the loop writes to
        // the entry. The next row must start from an entry as the module delivers it.
        Game g;
        const std::string where = std::string(row.folder) + " " + row.id;
        const std::map<int, core::TablePtr> loaded = load(g, row.folder);
        // Stops the test here, as at below would throw for an idx that is not there.
        ASSERT_TRUE(loaded.count(row.idx)) << where;
        const core::TablePtr entry = loaded.at(row.idx);
        EXPECT_EQ(entry->get("id"), core::Value(row.id)) << where;
        EXPECT_EQ(entry->get("class"), core::Value("TasksAnimation")) << where;
        EXPECT_EQ(texts(entry->get("actors")), row.cast) << where;
        // only "break" may not be skipped
        const bool unskippable = std::string(row.id) == "break";
        EXPECT_EQ(entry->get("allowAutoSkip").isFalse(), unskippable) << where;
        EXPECT_EQ(entry->get("animSkippable").isFalse(), unskippable) << where;

        std::vector<double> indices;
        int depth = 0;
        measureTree(entry->get("tree").asTable(), 1, indices, depth);
        EXPECT_EQ(static_cast<int>(indices.size()), row.treeIndices) << where;
        EXPECT_EQ(depth, row.depth) << where;
        const core::TablePtr list = entry->get("list").asTable();
        Counts counts;
        int disabled = 0;
        Names asks;
        int ms = 0;
        std::string passed, failed;
        // Goes by the tree and not by the list, so texts and products are collected in the order
        // in which the tree names their tasks.
        for (double index : indices) {
            const core::TablePtr desc = list->get(core::Value(index)).asTable();
            ASSERT_TRUE(desc) << where << " index " << index;
            // Left-out tasks are counted and then skipped before anything else is read, so their
            // class, texts, times and follow-up ids do not have to match the row.
            if (desc->get("taskEnabled").isFalse()) {
                ++disabled;
                continue;
            }
            ++counts[desc->get("class").asString()];
            for (const char* key : {"textId", "productNames"}) {
                for (const std::string& t : texts(desc->get(key))) asks.push_back(t);
            }
            // A bar and a request keep their time under different keys. A missing key counts as 0,
            // so the maximum picks up whichever is present and stays 0 for an entry with neither.
            for (const char* key : {"attentionBarTime", "timeOrder"}) ms = std::max(ms, static_cast<int>(desc->get(key).asNumber(0)));
            if (desc->get("onPassedAnimation").isString()) passed = desc->get("onPassedAnimation").asString();
            if (desc->get("onFailedAnimation").isString()) failed = desc->get("onFailedAnimation").asString();
        }
        EXPECT_EQ(counts, row.counts) << where;
        EXPECT_EQ(disabled, row.disabled) << where;
        EXPECT_EQ(asks, row.asks) << where;
        EXPECT_EQ(ms, row.ms) << where;
        // A null in the row becomes an empty string, the value passed keeps when no played task
        // names a follow-up.
        EXPECT_EQ(passed, row.passed ? row.passed : "") << where;
        EXPECT_EQ(failed, row.failed ? row.failed : "") << where;
        // The loop has shown that each index leads to a task. Equal sizes add the other direction,
        // given that the tree names no index twice: no task lies in the list unused.
        EXPECT_EQ(list->count(), indices.size()) << where << ": every task is named by the tree";
        // every bar and request shows its time running out
        list->forEach([&](const core::Value&, const core::Value& d) {
            if (d.asTable()->get("class") == core::Value("AttentionBarTask")) {
                EXPECT_TRUE(d.asTable()->get("showGreenRect").truthy()) << where;
            }
        });
        // the first start entries of levels 14 and 28 have no name; they are named after their id when made
        const bool unnamed = row.idx == 1;
        // Must come before createAnimation, which fills in the missing name; afterwards the field
        // would no longer be nil for the two unnamed entries.
        EXPECT_EQ(entry->get("name").isNil(), unnamed) << where;
        // The cast is to a reference, so a service of another type throws instead of giving a null
        // pointer to call through.
        EXPECT_TRUE(dynamic_cast<TaskSystem&>(*host::TaskSystem::of(g.rt)).createAnimation(core::Value(row.id), {}, {}).asObject()) << where;
        if (unnamed) {
            EXPECT_EQ(entry->get("name"), core::Value(row.id)) << where;
        }
    }
}

// The level's event plays the start entries in their order, and every task of the level's
// sequences acts on an object of the location.
TEST(ChapterTwoEventSequences, EachLevelsEventAndLocationHoldWhatItsSequencesName) {
    // Pairs each folder with the number its level is loaded by. The bonus folder has no entries
    // and so no place here.
    const std::map<std::string, int> levels = {{"level02", 2}, {"level03", 3}, {"level08", 8}, {"level14", 14}, {"level23", 23}, {"level24", 24}, {"level28", 28}};
    for (const auto& [folder, number] : levels) {
        Game g;
        host::Level& level = host::testing::loadCatalogueLevel(g.engine, host::LevelInfo{2, 2, number, 0});
        // The description is a global that exists for the level just loaded, so it is read after
        // loadCatalogueLevel.
        const core::TablePtr desc = g.rt.global("levelDesc").asTable()->get("eventDesc").asTable();
        ASSERT_TRUE(desc) << folder;
        Names starts;
        for (const EntryRow& row : rows()) {
            // The start entries are recognised by their time: rows with a bar or request have ms
            // above 0, the win and fail entries have 0. For level02 this picks event2_order1 to
            // event2_order4.
            if (row.folder == folder && row.ms > 0) starts.push_back(row.id);
        }
        if (desc->get("class") == core::Value("PlayAnimationEvent")) {
            EXPECT_EQ(texts(desc->get("StartAnimationIDs")), starts) << folder;
            // One step for each start entry, so level28 with its five orders must give 5. The size
            // is converted because numbers in the tables are doubles.
            EXPECT_EQ(desc->get("eventSteps"), core::Value(static_cast<double>(starts.size()))) << folder;
        }
        std::set<std::string> ids;
        for (const EntryRow& row : rows()) {
            if (row.folder == folder) ids.insert(row.id);
        }
        // Loaded into the same Game as the level, so that the names in the tasks can be resolved
        // against the objects of that level.
        for (const auto& [idx, entry] : load(g, folder)) {
            entry->get("list").asTable()->forEach([&](const core::Value&, const core::Value& task) {
                const core::TablePtr d = task.asTable();
                for (const char* link : {"onPassedAnimation", "onFailedAnimation"}) {
                    if (d->get(link).isString()) {
                        // A follow-up must be an entry of the same level; for break these are
                        // breakWin and breakLose. This is checked ahead of the test for
                        // switched-off tasks, so their links have to be valid too.
                        EXPECT_TRUE(ids.count(d->get(link).asString())) << folder << " " << d->get(link).asString();
                    }
                }
                // Ends the work on this one task, and the walk goes on with the next. A
                // switched-off task may therefore name an object the location does not have.
                if (d->get("taskEnabled").isFalse()) return;
                for (const char* key : {"actor", "tgt", "target"}) {
                    if (!d->get(key).isString()) continue;
                    // The name goes through the level's own resolveSprite and not a plain lookup
                    // by name. The call can return several values, of which the first has to be an
                    // object.
                    EXPECT_TRUE(core::first(level.call("resolveSprite", {d->get(key)})).asObject()) << folder << ": " << d->get(key).asString();
                }
            });
        }
    }
}

}  // namespace
}  // namespace atelier::game::testing
