/*
 * Checks the event data of the third chapter against tables held here. For each module folder,
 * entries() runs the module and collects its entries by id, describeTree() and describeTask()
 * flatten each task tree into one line of text, and that line is compared with the one the row
 * builders compose for modules(). A second table, events(), pairs levels with the event
 * description, step count and start entries they should carry. The describers and the builders
 * share one notation, so a change to the wording or order of parts in one must be made in the
 * other. The module runs share the runtime's animationsDesc global, which entries() resets before
 * each run.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chapterDescriptionsFixture.hpp"
#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/content/dataText.hpp"
#include "host/textFile.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Value;

// A task as the figures write it: "walk event1_postman 1780,1160 walk_box", "bar event4_chloe
// 6000 > event4_order1_win / event4_fail", ...; a left-out task is marked "off".
std::string point(const Value& p) {
    // A value that is no table is written as "?", so a missing position shows up as a text
    // mismatch instead of a null dereference.
    const core::TablePtr t = p.asTable();
    return t ? core::numberToString(t->get("x").asNumber()) + "," + core::numberToString(t->get("y").asNumber()) : "?";
}

// A missing key gives an empty string, which lets describeTask() read class and actor before it
// knows what kind of task it has.
std::string text(const core::TablePtr& task, const char* key) { return task->get(key).isNil() ? "" : task->get(key).asString(); }

// The class picks the leading verb, then the optional figures follow in a fixed order. Flags are
// worded for the case that departs from the usual one, so a plain task stays short and an
// unexpected flag adds words that break the comparison.
std::string describeTask(const core::TablePtr& t) {
    const std::string cls = text(t, "class"), actor = text(t, "actor");
    std::string out;
    // Puts the separating space in front of each part. Expected strings that pass an optional
    // part, such as the callerTip of answer(), need the same leading space.
    const auto add = [&](const std::string& part) { out += " " + part; };
    if (cls == "WalkToTask") {
        out = "walk " + actor + " " + point(t->get("target"));
        if (t->get("animation").isString()) add(text(t, "animation"));
        // A missing playDefaultOnFinish counts as false here. As no expected row contains "(no
        // default)", each walk in the modules has to set it to a true value.
        if (!t->get("playDefaultOnFinish").truthy()) add("(no default)");
    } else if (cls == "PositionTask") {
        out = "place " + actor + " " + point(t->get("position"));
    } else if (cls == "PlayAnimationTask") {
        out = "anim " + actor + " " + text(t, "animation");
        // Three cases: -1 is written "loop", another number such as 5 becomes "x5", and a missing
        // count adds nothing. The -1 test has to come first, or a loop would read "x-1".
        const Value cycles = t->get("cycles");
        if (cycles == Value(-1)) add("loop");
        else if (cycles.isNumber()) add("x" + core::numberToString(cycles.asNumber()));
        if (t->get("duration").isNumber()) add(core::numberToString(t->get("duration").asNumber()) + "ms");
        if (t->get("frameTime").isNumber()) add("frame " + core::numberToString(t->get("frameTime").asNumber()));
        if (t->get("flipHorizontal").truthy()) add("mirrored");
    } else if (cls == "AttentionBarTask") {
        out = "bar " + actor + " " + core::numberToString(t->get("attentionBarTime").asNumber()) + " > " + text(t, "onPassedAnimation");
        // A bar without a failure link ends after the passed animation, as in "bar
        // event2_sketchbook 8000 > orderWin".
        if (t->get("onFailedAnimation").isString()) add("/ " + text(t, "onFailedAnimation"));
        if (!t->get("showGreenRect").truthy()) add("(no time bar)");
        if (t->get("failAttentionBarTimeTaskFailStep").truthy()) add("failStep");
    } else if (cls == "MessageTask") {
        out = "say " + actor + " " + text(t, "textId") + " " + core::numberToString(t->get("duration").asNumber()) + "ms";
        // Only an explicit false suppresses "click"; a missing needsClick is written as click. The
        // expected messages have no "click", so their tasks must state needsClick = false.
        if (!t->get("needsClick").isFalse()) add("click");
        if (t->get("maxLineCount").isNumber()) add(core::numberToString(t->get("maxLineCount").asNumber()) + " line");
        if (t->get("tipSide").isString()) add("tip " + text(t, "tipSide"));
        if (t->get("customTip").isString()) add(text(t, "customTip"));
        // Offsets are written after the tip side and the custom tip. The builders have to keep
        // this order: "tip left", image, "offset 134,73".
        if (t->get("offset").isTable()) add("offset " + point(t->get("offset")));
        if (t->get("style").isString()) add("style " + text(t, "style"));
    } else if (cls == "PlaySoundTask") {
        out = "sound " + actor + " " + text(t, "sound");
    } else if (cls == "Task") {
        out = "wait " + core::numberToString(t->get("duration").asNumber());
    } else if (cls == "VisibleTask") {
        // Nil is kept apart from false: a task without a visible value reads "unset
        // event20_phone", one with false reads "hide ...". Testing truthiness alone would merge
        // the two.
        const Value v = t->get("visible");
        out = (v.isNil() ? "unset " : v.truthy() ? "show " : "hide ") + actor;
    } else if (cls == "SetTask") {
        out = "set " + actor + ": " + text(t, "values");
    } else if (cls == "CloneValueTask") {
        // The target is the object copied from and the actor the one copied to: "clone visible of
        // d3_pattern to event17_brokenpattern3".
        out = "clone " + text(t, "value") + " of " + text(t, "target") + " to " + actor;
    } else {
        // Another class is shown by its bare name, without actor or figures, as in the "off
        // EventFailStep" that ends breakLose.
        out = cls;
    }
    // Only an explicit false marks a task as off; a task that leaves taskEnabled out counts as
    // enabled.
    return t->get("taskEnabled").isFalse() ? "off " + out : out;
}

// The tree as the figures write it: a sequence joined by " > ", a side-by-side group in
// brackets joined by " + ", a sequence inside a group in parentheses.
std::string describeTree(const core::TablePtr& list, const Value& tree, int depth = 1) {
    // Depth starts at 1 and its parity decides the meaning: odd levels are sequences, even levels
    // are side-by-side groups. A tree of a, then a table of b and a table of c and d, gives "a > [
    // b + ( c > d ) ]".
    const core::TablePtr t = tree.asTable();
    std::string out;
    for (const Value& element : t ? t->array() : std::vector<Value>{}) {
        if (!out.empty()) out += depth % 2 ? " > " : " + ";
        // A nested table is a subtree, anything else is a key into the entry's task list. The
        // brackets are written even around a single child, because they record a nesting level
        // that really exists in the data.
        if (element.isTable()) {
            const std::string inner = describeTree(list, element, depth + 1);
            out += depth % 2 ? "[ " + inner + " ]" : "( " + inner + " )";
        } else {
            // A key without a task in the list is written as "missing" plus the key, so the failed
            // comparison names the broken reference.
            const core::TablePtr task = list->get(element).asTable();
            out += task ? describeTask(task) : "missing " + dataText(element);
        }
    }
    return out;
}

// One entry: its idx, its cast ("stored" for one taken from what the idx held), its tree.
struct EntryRow {
    // Null for the rows made by phoneCall() until named() fills it in. The tests build strings
    // from it, so it must be set before a row goes into modules().
    const char* id;
    int idx;
    // Compared as a sequence, so the order of the names counts as well as the names themselves.
    std::vector<std::string> cast;
    std::string tree;
};

// The folder serves as part of the module's path and also as a sort key for the early and late
// totals, which relies on level numbers written with two digits.
struct ModuleRow {
    const char* folder;
    std::vector<EntryRow> entries;
};

// A marker, not a real cast. The test compares a row's whole cast with it and, on a match, looks
// at the module's source text instead of the loaded actors.
const std::vector<std::string> kStored = {"stored"};

const char* const kLeft = "images/balloon/default/balloon_pointer_left";
const char* const kRight = "images/balloon/default/balloon_pointer_right";
const char* const kGrab = "sound/gameplay/products/grab_heavy";

// The bar stands in a bracket of its own because the module nests it one table deeper. Level01's
// first walk-in puts a disabled "off place" task in front of this same text.
std::string postmanVisit() {
    return "walk event1_postman 1780,1160 walk_box > anim event1_postman idle_box > [ bar event1_postman 7500 > event1_win / event1_lose ]";
}

// The start point is the only figure that differs between level07 and level09. The flag adds
// failStep to the bar, which the tables expect on the first walk-in alone.
std::string rubenVisit(const std::string& start, bool first) {
    return "place event7_ruben " + start + " > walk event7_ruben 701,680 walk > anim event7_ruben tired_1 mirrored > " +
           "bar event7_ruben 5000 > event7_win / event7_lose" + (first ? " failStep" : "");
}

// The order number goes only into the passed link. The four orders share the failure entry
// event4_fail.
std::string order(int k) {
    return "[ anim event4_chloe phonelook_r1 ] > bar event4_chloe 6000 > event4_order" + std::to_string(k) + "_win / event4_fail";
}

// Each order uses two consecutive text ids, 2k-1 for velissa and 2k for the reply: order 3 uses
// EVENT_CH3_LVL3_5 and EVENT_CH3_LVL3_6. The callerTip is either empty or starts with a space,
// since it is glued directly after "1 line".
std::string answer(int k, const std::string& offset, const std::string& callerTip) {
    return std::string("[ ( anim velissa talk_l1 > anim event4_chloe talk_phone_r1 > say velissa EVENT_CH3_LVL3_") + std::to_string(2 * k - 1) +
           " 1200ms 1 line tip left " + kLeft + " offset " + offset + " > anim event4_chloe shhh_phone_r1 > anim velissa idle > " +
           "say event4_chloe EVENT_CH3_LVL3_" + std::to_string(2 * k) + " 1200ms 1 line" + callerTip +
           " > anim event4_chloe talk_phone_r2 mirrored ) ]";
}

// Bar, sound and looping vibration stand side by side in one group. The win and fail names must be
// ids in the same module, which the start entry test checks through the links.
std::string ringing(const std::string& phone, const std::string& win, const std::string& fail) {
    return "[ bar " + phone + " 12000 > " + win + " / " + fail + " + sound " + phone + " sound/plumo4/story/phone_vibrate_01 + anim " + phone +
           " vibrate loop frame 150 ]";
}

// The rows come in the order ringing, win, fail and have no ids yet; named() must be given three
// ids in that order. The prefix has to match them: "event16" links to event16_win and
// event16_fail.
std::vector<EntryRow> phoneCall(const std::string& prefix, const std::string& phone, const std::string& away) {
    return {{nullptr, 86854, {phone}, ringing(phone, prefix + "_win", prefix + "_fail")},
            {nullptr, 14682, {phone}, "unset " + phone + " > wait " + away + " > show " + phone + " > anim " + phone + " idle"},
            {nullptr, 8773, kStored, "anim " + phone + " idle"}};
}

// The visits differ only in the number that ends the text id. The message and the bar share one
// group, so they run side by side.
std::string chloeVisit(int k) {
    return "place event9_chloe -190,76 > walk event9_chloe 804,881 walk_box > anim event9_chloe idle_box > [ say event9_chloe EVENT_CH3_LVL9_" +
           std::to_string(k) + " 4000ms tip left " + kLeft + " offset 134,73 + bar event9_chloe 5000 > event9_win / event9_lose ]";
}

// The pause is the wait between the message and the phone coming back into view; the third message
// of level20 uses 500 where the others use 400.
std::string textMessage(int k, const std::string& pause) {
    return "unset event20_phone > sound event20_phone sound/plumo4/story/phone_text > say event20_phone EVENT_CH3_LVL20_" + std::to_string(k) +
           " 3500ms 1 line offset 150,-75 style sms_green > wait " + pause + " > show event20_phone > anim event20_phone idle";
}

// The second argument is the already worded tail of the sketch animation, "frame 150" or "1500ms".
// It stands after "x5" because describeTask() writes duration and frame time after the cycles.
std::vector<EntryRow> sketchOrder(const std::string& book, const std::string& sketch) {
    return {{"order", 87969, {book}, "bar " + book + " 8000 > orderWin"},
            {"orderWin", 81372, {book}, "hide " + book + " > anim velissa sketch x5 " + sketch + " > show " + book}};
}

// The two texts differ in their joiner as well as in the value: " + " because the switching off
// stands inside a group, " > " because the switching on is part of a plain sequence.
const char* const kPatternsOff = "set d1_pattern: clickable = false + set d2_pattern: clickable = false + set d3_pattern: clickable = false";
const char* const kPatternsOn = "set d1_pattern: clickable = true > set d2_pattern: clickable = true > set d3_pattern: clickable = true";

// Ids and keys of entries that repeat a pattern under other ids.
std::vector<EntryRow> named(std::vector<EntryRow> rows, const std::vector<const char*>& ids) {
    // Pairs rows and ids by position, so there must be at least as many ids as rows; the index is
    // not checked.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].id = ids[i];
    return rows;
}

// Built on the first call and kept for the whole run, so the returned reference stays valid. That
// first call comes from a test body, by which time kStored has been initialised.
const std::vector<ModuleRow>& modules() {
    static const std::vector<ModuleRow> kModules = {
        {"level01",
         {{"event1_walkin1", 70466, {"event1_postman"}, "off place event1_postman 2170,779 > " + postmanVisit()},
          {"event1_walkin2", 36989, {"event1_postman"}, postmanVisit()},
          {"event1_walkin3", 22388, {"event1_postman"}, postmanVisit()},
          {"event1_walkin4", 88087, {"event1_postman"}, postmanVisit()},
          {"event1_win", 12602, {"event1_postman"},
           std::string("[ ( anim velissa excited_1 1200ms mirrored > walk event1_postman 1780,839 walk_box > walk event1_postman -437,839 walk_box > ") +
               "sound event1_postman " + kGrab + " > wait 1000 > walk event1_postman 2644,799 ) ]"},
          {"event1_lose", 97442, {"event1_postman"}, "walk event1_postman 2644,795 walk_box"}}},
        {"level04",
         {{"event4_order1", 40417, {"event4_chloe"}, order(1)},
          {"event4_order1_win", 54515, {"event4_chloe", "event4_tim"}, answer(1, "102,85", "")},
          {"event4_order2", 65443, {"event4_chloe"}, order(2)},
          {"event4_order2_win", 33011, {"event4_chloe"}, answer(2, "94,77", "")},
          {"event4_order3", 38579, {"event4_chloe"}, order(3)},
          {"event4_order3_win", 19238, {"event4_chloe"}, answer(3, "94,77", std::string(" tip right ") + kRight + " offset -67,80")},
          {"event4_order4", 34650, {"event4_chloe"}, order(4)},
          {"event4_order4_win", 97657, {"event4_chloe"}, answer(4, "94,77", "")},
          {"event4_fail", 9445, {"event4_chloe"}, "[ anim event4_chloe talk_phone_r1 mirrored ]"}}},
        {"level04_bonus01",
         {{"challenge2_disable", 17020, kStored,
           "[ set challenge2_p1: clickable = false + set challenge2_p2: clickable = false ] > wait 10000 > "
           "[ set challenge2_p1: clickable = true + set challenge2_p2: clickable = true ]"}}},
        {"level07",
         {{"event7_walkin1", 81372, {"event7_ruben"}, rubenVisit("-91,725", true)},
          {"event7_walkin2", 73415, {"event7_ruben"}, rubenVisit("-91,725", false)},
          {"event7_walkin3", 77612, {"event7_ruben"}, rubenVisit("-91,725", false)},
          {"event7_walkin4", 91981, {"event7_ruben"}, rubenVisit("-91,725", false)},
          {"event7_win", 49444, {"event7_ruben"},
           "[ anim event7_ruben happy_1 1200ms + anim velissa jig_dance_01 x3 ] > walk event7_ruben -91,725 walk"},
          {"event7_lose", 87969, {"event7_ruben"}, "walk event7_ruben 2176,767 walk"}}},
        {"level09",
         {{"event7_walkin1", 81372, {"event7_ruben"}, rubenVisit("-440,725", true)},
          {"event7_walkin2", 73415, {"event7_ruben"}, rubenVisit("-440,725", false)},
          {"event7_walkin3", 77612, {"event7_ruben"}, rubenVisit("-440,725", false)},
          {"event7_walkin4", 91981, {"event7_ruben"}, rubenVisit("-440,725", false)},
          {"event7_win", 49444, {"event7_ruben"},
           "anim event7_ruben happy_1 1200ms > anim velissa jig_dance_01 x4 > [ walk event7_ruben -440,725 walk + anim velissa idlestory_1 x4 ]"},
          {"event7_lose", 87969, {"event7_ruben"}, "walk event7_ruben -440,725 walk"}}},
        {"level11", named(phoneCall("event11", "event11_phone", "1000"), {"event11_phone", "event11_win", "event11_fail"})},
        {"level12", sketchOrder("event2_sketchbook", "frame 150")},
        {"level13",
         {{"event9_walkin1", 70466, {"event9_chloe"}, chloeVisit(1)},
          {"event9_walkin2", 36989, kStored, chloeVisit(2)},
          {"event9_walkin3", 22388, kStored, chloeVisit(3)},
          {"event9_walkin4", 88087, kStored, chloeVisit(4)},
          {"event9_win", 12602, {"event9_chloe"},
           std::string("[ ( anim velissa excited_l1 1200ms > walk event9_chloe -204,840 walk_box > sound event9_chloe ") + kGrab +
               " > wait 1000 > walk event9_chloe -193,70 ) ]"},
          {"event9_lose", 97442, {"event9_chloe"}, "walk event9_chloe -191,72 walk_box"}}},
        {"level14", sketchOrder("event14_sketchbook", "frame 150")},
        {"level16", named(phoneCall("event11", "event11_phone", "1500"), {"event11_phone", "event11_win", "event11_fail"})},
        {"level20",
         {{"event20_1", 20772, {"event20_phone"}, ringing("event20_phone", "event20_1_win", "event20_fail")},
          {"event20_1_win", 14682, {"event20_phone"}, textMessage(1, "400")},
          {"event20_2", 81407, {"event20_phone"}, ringing("event20_phone", "event20_2_win", "event20_fail")},
          {"event20_2_win", 24901, {"event20_phone"}, textMessage(2, "400")},
          {"event20_3", 94303, {"event20_phone"}, ringing("event20_phone", "event20_3_win", "event20_fail")},
          {"event20_3_win", 71455, {"event20_phone"}, textMessage(3, "500")},
          {"event20_fail", 8773, {"event20_phone"}, "anim event20_phone idle"}}},
        {"level21", sketchOrder("event14_sketchbook", "1500ms")},
        {"level24", named(phoneCall("event16", "event16_phone", "1500"), {"event16_phone", "event16_win", "event16_fail"})},
        {"level25",
         {{"break", 23557,
           {"sewingmachine", "event17_dummy", "event17_sewingmachine_dummy", "event17_brokenpattern1", "event17_brokenpattern2", "event17_brokenpattern3"},
           std::string("[ sound event17_sewingmachine_dummy sound/plumo4/story/plug_in + show event17_sewingmachine_dummy + hide sewingmachine + ") +
               "clone visible of d3_pattern to event17_brokenpattern3 + clone visible of d2_pattern to event17_brokenpattern2 + " +
               "clone visible of d1_pattern to event17_brokenpattern1 + show sewingMachineBrokenSparks + " + kPatternsOff +
               " + bar event17_sewingmachine_dummy 12000 > breakWin / breakLose ]"},
          {"breakWin", 74225,
           {"sewingmachine", "sewingmachine_broken", "event17_sewingmachine_dummy", "event17_dummy", "event17_brokenpattern1", "event17_brokenpattern2"},
           std::string("wait 1800 > hide event17_sewingmachine_dummy > show sewingmachine > hide sewingmachine_broken > hide sewingMachineBrokenSparks > ") +
               "hide event17_brokenpattern3 > hide event17_brokenpattern2 > hide event17_brokenpattern1 > " + kPatternsOn},
          {"breakLose", 83464,
           {"sewingmachine", "event17_dummy", "event17_sewingmachine_dummy", "event17_brokenpattern1", "event17_brokenpattern2", "event17_brokenpattern3"},
           std::string("sound event17_sewingmachine_dummy sound/gameplay/events/machine_break > hide event17_sewingmachine_dummy > show sewingmachine_broken > ") +
               "hide sewingmachine > show sewingMachineBrokenSparks > hide event17_brokenpattern3 > hide event17_brokenpattern2 > " +
               "hide event17_brokenpattern1 > " + kPatternsOn + " > wait 150 > hide event17_sewingmachine_dummy > show sewingmachine > " +
               "hide sewingmachine_broken > hide sewingMachineBrokenSparks > hide event17_brokenpattern2 > hide event17_brokenpattern1 > off EventFailStep"}}},
    };
    return kModules;
}

class ChapterThreeEventsTest : public testing::ChapterDescriptionsFixture {
protected:
    ChapterThreeEventsTest() : ChapterDescriptionsFixture("gameplay_chapter3_flagship", 3) {}

    // The entries of a level folder's event module by id, with the module's text so the cast
    // written as "what the idx holds" can be told apart.
    std::map<std::string, core::TablePtr> entries(const std::string& folder) {
        // Without this reset, entries of a folder run earlier would still be in the table. Several
        // folders reuse the same idx, such as 81372 in level07 and level12, so the leftovers would
        // mix with or hide the new ones.
        rt.setGlobal(core::Str("animationsDesc"), Value());
        engine.content().modules().run("chapters\\season02\\chapter03\\" + folder + "\\gameplay_animations");
        std::map<std::string, core::TablePtr> out;
        // If the module leaves no table behind, the map stays empty and the callers' own size or
        // lookup checks report it.
        if (const core::TablePtr desc = rt.global(core::Str("animationsDesc")).asTable()) {
            desc->forEach([&](const Value& idx, const Value& e) {
                const core::TablePtr entry = e.asTable();
                // The key under which an entry is stored has to equal the idx the entry states
                // about itself. A value that is no table fails here and is then skipped.
                EXPECT_TRUE(entry && entry->get("idx") == idx) << folder << " " << dataText(idx);
                if (entry) {
                    // emplace() keeps the first entry and reports false for a repeated id. Without
                    // the check a duplicate would just disappear from the map.
                    EXPECT_TRUE(out.emplace(entry->get("id").asString(), entry).second) << "twice: " << entry->get("id").asString();
                }
            });
        }
        return out;
    }

    // The raw text is needed because a loaded table no longer shows which expression produced a
    // cast.
    std::string source(const std::string& folder) {
        return readTextFile(std::filesystem::path(ATELIER_CONTENT_DIR) / "chapters/season02/chapter03" / folder / "gameplay_animations.tbl");
    }
};

// Every module holds its entries as given: ids, keys, casts and the task trees, each task with
// the figures given for it.
TEST_F(ChapterThreeEventsTest, TheEventModulesHoldTheirEntriesAsGiven) {
    // Folder names are compared as text: "level09" and "level04_bonus01" sort before "level10"
    // because the level numbers are padded to two digits.
    std::size_t early = 0, late = 0;
    for (const ModuleRow& m : modules()) {
        SCOPED_TRACE(m.folder);
        const std::map<std::string, core::TablePtr> got = entries(m.folder);
        (std::string(m.folder) < "level10" ? early : late) += got.size();
        // Catches entries the table does not list; the lookup of each row below catches listed
        // ones that are absent. Together they require the same set of ids.
        EXPECT_EQ(got.size(), m.entries.size());
        const std::string text = source(m.folder);
        for (const EntryRow& row : m.entries) {
            SCOPED_TRACE(row.id);
            const auto it = got.find(row.id);
            // Fatal, since the iterator is dereferenced on the next line.
            ASSERT_NE(it, got.end());
            const core::TablePtr e = it->second;
            EXPECT_EQ(e->get("idx"), Value(row.idx));
            EXPECT_EQ(e->get("class"), Value("TasksAnimation"));
            EXPECT_EQ(e->get("name"), Value(""));
            // Only the breakdown may not be skipped.
            const Value skip = std::string(row.id) == "break" ? Value(false) : Value();
            EXPECT_EQ(e->get("allowAutoSkip"), skip);
            EXPECT_EQ(e->get("animSkippable"), skip);
            // For idx 17020 the source must contain "animationsDesc[17020].actors =
            // animationsDesc[17020].actors or {}", spaces included, so reformatting that line of a
            // module fails the test.
            const std::string at = "animationsDesc[" + std::to_string(row.idx) + "].actors";
            if (row.cast == kStored) {
                EXPECT_THAT(text, ::testing::HasSubstr(at + " = " + at + " or {}"));
            } else {
                std::vector<std::string> cast;
                for (const Value& a : e->get("actors").asTable()->array()) cast.push_back(a.asString());
                EXPECT_EQ(cast, row.cast);
            }
            // One comparison covers the shape of the tree, the order of the tasks and the figures
            // describeTask() writes. A failure prints both lines in full.
            EXPECT_EQ(describeTree(e->get("list").asTable(), e->get("tree")), row.tree);
            // Every task of the list stands in the tree once.
            std::size_t named = 0;
            // A std::function rather than auto, because the lambda calls itself through the
            // captured name. The walk counts the leaves at whatever depth they stand.
            const std::function<void(const Value&)> count = [&](const Value& t) {
                // The cast to void gives both arms of the conditional the same type, as the
                // recursive call returns nothing.
                for (const Value& x : t.asTable()->array()) x.isTable() ? count(x) : (void)++named;
            };
            count(e->get("tree"));
            // The description follows the tree alone, so a task left in the list but never placed
            // would go unseen there. It makes the list larger than the count and fails here.
            EXPECT_EQ(named, e->get("list").asTable()->entries().size());
        }
    }
    // The totals are written as plain numbers so that dropping a whole folder from modules() is
    // noticed; the loop above visits only the folders listed there. The early folders add up as 6
    // + 9 + 1 + 6 + 6 = 28.
    EXPECT_EQ(early, 28u) << "levels 1 to 9";
    EXPECT_EQ(late, 31u) << "levels 11 to 25";
}

// The event each level carries; `steps` -1 where the class counts its own.
struct EventRow {
    int level;
    bool bonus;
    const char* folder;
    const char* className;
    const char* name;
    int steps;
    std::set<std::string> shows;  // the layout's hidden props the level brings into view
};

// Step counts are not the number of start entries: level11 has three steps but a single start
// entry, event11_phone. A row with PlayAnimationEvent also needs a module that entries() can run
// under its folder name.
const std::vector<EventRow>& events() {
    static const std::vector<EventRow> kEvents = {
        {1, false, "level01", "PlayAnimationEvent", "postman", 4, {}},
        {4, false, "level04", "PlayAnimationEvent", "phoneOrders", 4, {"event4_chloe"}},
        {4, true, "level04_bonus01", "RequestWorkEvent", "pieces", -1, {"challenge2_p1", "challenge2_p2"}},
        {7, false, "level07", "PlayAnimationEvent", "tiredRuben", 4, {}},
        {7, true, "level07_bonus01", "MemorizeOrdersEvent", "rememberOrders", -1, {}},
        {9, false, "level09", "PlayAnimationEvent", "tiredRuben", 4, {}},
        {9, true, "level09_bonus01", "FirstComeFirstServeEvent", "inTurn", 3, {}},
        {11, false, "level11", "PlayAnimationEvent", "phoneCall", 3, {"event11_phone"}},
        {12, false, "level12", "PlayAnimationEvent", "sketch", 3, {"event2_sketchbook"}},
        {12, true, "level12_bonus01", "ComboEvent", "checkoutCombos", 4, {}},
        {13, false, "level13", "PlayAnimationEvent", "chloesBoxes", 4, {}},
        {14, false, "level14", "PlayAnimationEvent", "sketch", 3, {"event14_sketchbook"}},
        {14, true, "level14_bonus01", "TrayEvent", "breakingTray", -1, {}},
        {16, false, "level16", "PlayAnimationEvent", "phoneCall", 3, {"event11_phone"}},
        {17, true, "level17_bonus01", "TimedTriggerEvent", "cleanInTime", 12, {}},
        {19, true, "level19_bonus01", "ProductsDecreaseEvent", "shakyShelves", -1, {}},
        {20, false, "level20", "PlayAnimationEvent", "textMessages", 3, {"event20_phone"}},
        {21, false, "level21", "PlayAnimationEvent", "sketch", 3, {"event14_sketchbook"}},
        {22, true, "level22_bonus01", "WalkingChallengeEvent", "walkLittle", 3, {}},
        {24, false, "level24", "PlayAnimationEvent", "phoneCall", 3, {"event16_phone"}},
        {24, true, "level24_bonus01", "OnlyOrderedProductsEvent", "onlyOrdered", 3, {}},
        {25, false, "level25", "PlayAnimationEvent", "machineBreakdown", 3, {}},
    };
    return kEvents;
}

// Keeps the order of the list. A value that is no table gives an empty result, so a missing field
// reads as an empty list in the comparisons.
std::vector<std::string> textList(const Value& v) {
    std::vector<std::string> out;
    if (const core::TablePtr t = v.asTable()) {
        for (const Value& x : t->array()) out.push_back(x.asString());
    }
    return out;
}

// The layout's objects by name: the first setup of each entry.
std::map<std::string, core::TablePtr> objectsByName(const core::TablePtr& desc) {
    // Names act as keys, so if two entries' first setups share a name, the one visited later
    // replaces the other.
    std::map<std::string, core::TablePtr> out;
    desc->get("objects").asTable()->forEach([&](const Value&, const Value& entry) {
        // Script arrays count from 1, so index 1 is the first setup. Each entry must hold a table
        // of setups with at least one in it, as the result is used unchecked.
        const core::TablePtr setup = entry.asTable()->get("objects").asTable()->get(1).asTable();
        out[setup->get("name").asString()] = setup;
    });
    return out;
}

// Every task of an entry, in no order.
std::vector<core::TablePtr> tasksOf(const core::TablePtr& entry) {
    std::vector<core::TablePtr> out;
    // Takes the tasks from the flat list, so nesting in the tree plays no part. The entry must
    // have a list table.
    entry->get("list").asTable()->forEach([&](const Value&, const Value& t) { out.push_back(t.asTable()); });
    return out;
}

bool hasBar(const core::TablePtr& entry) {
    for (const core::TablePtr& t : tasksOf(entry)) {
        // A bar whose time is zero does not count as a timed bar.
        if (t->get("class") == Value("AttentionBarTask") && t->get("attentionBarTime").asNumber() > 0) return true;
    }
    return false;
}

TEST_F(ChapterThreeEventsTest, EachEventLevelCarriesItsEvent) {
    // The reference state: the visibility of each object in the level's description is compared
    // with the object of the same name here.
    const std::map<std::string, core::TablePtr> base = objectsByName(fresh());
    for (const EventRow& row : events()) {
        SCOPED_TRACE(row.folder);
        const core::TablePtr desc = describe(row.level, row.bonus);
        const core::TablePtr event = desc->get("eventDesc").asTable();
        // Fatal, because the following checks read fields through this pointer.
        ASSERT_TRUE(event);
        EXPECT_EQ(event->get("class"), Value(row.className));
        EXPECT_EQ(event->get("name"), Value(row.name));
        // A row with -1 expects the field to be absent, not to hold -1.
        EXPECT_EQ(event->get("eventSteps"), row.steps < 0 ? Value() : Value(row.steps));
        EXPECT_TRUE(event->get("image").isString() && event->get("eventText").isString());
        // The props the event needs in view, and no others, come into view.
        std::set<std::string> shown;
        for (const auto& [name, setup] : objectsByName(desc)) {
            // at() throws for a name the base layout lacks, so an object added by a level ends the
            // test with an error.
            const core::TablePtr before = base.at(name);
            // A changed visibility is accepted in one direction only, from an explicit false to a
            // true value. An object that a level hides fails the check and is also added to the
            // shown set.
            if (setup->get("visible") != before->get("visible")) {
                EXPECT_TRUE(setup->get("visible").truthy() && before->get("visible").isFalse()) << name;
                shown.insert(name);
            }
        }
        EXPECT_EQ(shown, row.shows);
    }
}

// An event that plays animations starts the start entries of its level's module, in the order
// of their numbers: the entries that no task names and that put up a timed bar. Every bar's
// object is in view when the bar comes up, and every link names an entry of the module.
TEST_F(ChapterThreeEventsTest, AnimatedEventsStartTheirModulesStartEntries) {
    for (const EventRow& row : events()) {
        if (std::string(row.className) != "PlayAnimationEvent") continue;
        SCOPED_TRACE(row.folder);
        const core::TablePtr desc = describe(row.level, row.bonus);
        const std::map<std::string, core::TablePtr> objects = objectsByName(desc);
        const std::map<std::string, core::TablePtr> module = entries(row.folder);
        // The ids reached from some bar's passed or failed link. They are gathered over the whole
        // module first, because an entry may be linked from one that comes later in the map.
        std::set<std::string> linked;
        for (const auto& [id, entry] : module) {
            for (const core::TablePtr& t : tasksOf(entry)) {
                for (const char* link : {"onPassedAnimation", "onFailedAnimation"}) {
                    if (!t->get(link).isString()) continue;
                    linked.insert(t->get(link).asString());
                    EXPECT_TRUE(module.count(t->get(link).asString())) << id << " " << link;
                }
            }
        }
        // The map yields ids in text order, which matches number order while the numbers have one
        // digit; a "walkin10" would sort before "walkin2". In level01 the win and lose entries are
        // linked, which leaves the four walk-ins.
        std::vector<std::string> starts;
        for (const auto& [id, entry] : module) {
            if (!linked.count(id) && hasBar(entry)) starts.push_back(id);
        }
        EXPECT_EQ(textList(desc->get("eventDesc").asTable()->get("StartAnimationIDs")), starts);
        for (const std::string& id : starts) {
            for (const core::TablePtr& t : tasksOf(module.at(id))) {
                if (t->get("class") != Value("AttentionBarTask")) continue;
                const std::string actor = t->get("actor").asString();
                // Level25 needs this second way: the layout keeps event17_sewingmachine_dummy out
                // of view and the break entry itself shows it in the group that holds the bar.
                bool shownByEntry = false;
                for (const core::TablePtr& other : tasksOf(module.at(id))) {
                    shownByEntry |= other->get("class") == Value("VisibleTask") && other->get("actor") == Value(actor) && other->get("visible").truthy();
                }
                // Fatal, so that at() on the next line cannot throw for an unknown actor.
                ASSERT_TRUE(objects.count(actor)) << actor;
                // A setup without a visible value counts as in view; only an explicit false puts
                // the object out of view.
                EXPECT_TRUE(shownByEntry || !objects.at(actor)->get("visible").isFalse()) << actor << " is out of view";
            }
        }
    }
}

// Every object a task acts on or copies from stands in the layout; only the casts may name
// ids that are no object.
TEST_F(ChapterThreeEventsTest, TheTasksActOnObjectsOfTheLayout) {
    const std::map<std::string, core::TablePtr> objects = objectsByName(fresh());
    for (const ModuleRow& m : modules()) {
        SCOPED_TRACE(m.folder);
        for (const auto& [id, entry] : entries(m.folder)) {
            for (const core::TablePtr& t : tasksOf(entry)) {
                // In a walk, target is a table with a point; in a clone it is the name of the
                // object copied from. The string test below picks out the names and passes over
                // the points.
                for (const char* key : {"actor", "target"}) {
                    if (t->get(key).isString()) {
                        EXPECT_TRUE(objects.count(t->get(key).asString())) << id << " " << t->get(key).asString();
                    }
                }
            }
        }
    }
}

// 4 bonus asks for its two pieces and takes them out of reach before each request; 17 bonus
// watches the five tables.
TEST_F(ChapterThreeEventsTest, TheChallengesNameTheirObjects) {
    const core::TablePtr four = describe(4, true)->get("eventDesc").asTable();
    EXPECT_EQ(textList(four->get("requestObjectIDs")), (std::vector<std::string>{"challenge2_p1", "challenge2_p2"}));
    EXPECT_EQ(four->get("requester"), Value("hero"));
    // The animation run before a request has to be an entry of the bonus level's own module, where
    // the table lists challenge2_disable.
    EXPECT_TRUE(entries("level04_bonus01").count(four->get("preRequestAnimationID").asString()));
    const std::map<std::string, core::TablePtr> objects = objectsByName(fresh());
    for (const std::string& piece : textList(four->get("requestObjectIDs"))) {
        // A piece can be requested only if the hero can work at it, so each needs a place to stand
        // and a duration above zero.
        EXPECT_TRUE(objects.at(piece)->get("workPos").isTable()) << piece;
        EXPECT_GT(objects.at(piece)->get("workDuration").asNumber(), 0) << piece;
    }

    const core::TablePtr seventeen = describe(17, true)->get("eventDesc").asTable();
    const std::vector<std::string> tables = textList(seventeen->get("targetObjects"));
    EXPECT_EQ(tables.size(), 5u);
    // The names are looked up in the base layout; at() throws if a table the event names does not
    // stand there.
    for (const std::string& table : tables) EXPECT_EQ(objects.at(table)->get("class"), Value("TableStation")) << table;
}

}  // namespace
}  // namespace atelier::host
