/*
 * Checks story scenes against expected rows: a scene's task descriptions and the nested tree of
 * indices that orders them are loaded into a game, measured, and compared field by field. The
 * measuring helpers flatten the tree into one list of indices, and the other figures (spoken
 * lines, sounds, emotions, offsets) are read off the descriptions in that order. A second check
 * loads the level itself and tests that the names used by enabled steps resolve there. Text ids
 * collected by the row check go into a vector owned by the caller, which has the form the
 * day-numbering check at the end takes.
 */
#include "sceneRows.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/tasks/TaskSystem.hpp"
#include "gameTestSupport.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game::testing {

using core::TablePtr;
using core::Value;

// Walks depth first, so `indices` receives the leaves in tree order. Both outputs accumulate: the
// caller passes an empty vector and a zero, and starts `depth` at 1 for the outermost list. The
// tree {1, {2, 3}} gives indices 1, 2, 3 and a deepest level of 2.
void measureTree(const TablePtr& tree, int depth, std::vector<double>& indices, int& deepest) {
    deepest = std::max(deepest, depth);
    tree->forEach([&](const Value&, const Value& element) {
        if (const TablePtr nested = element.asTable()) {
            measureTree(nested, depth + 1, indices, deepest);
        } else {
            indices.push_back(element.asNumber());
        }
    });
}

// Builds expected lines in the "speaker textId" form that `measureGiven` produces, numbered from 1
// without gaps: prefix "T" with speakers a, b gives "a T1", "b T2".
std::vector<std::string> inTurn(const std::string& prefix, const std::vector<std::string>& speakers) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n < speakers.size(); ++n) out.push_back(speakers[n] + " " + prefix + std::to_string(n + 1));
    return out;
}

// Like `inTurn`, but the number comes with each speaker, for lines whose numbering skips or does
// not start at 1.
std::vector<std::string> numbered(const std::string& prefix, const std::vector<std::pair<int, std::string>>& lines) {
    std::vector<std::string> out;
    for (const auto& [n, speaker] : lines) out.push_back(speaker + " " + prefix + std::to_string(n));
    return out;
}

namespace {

std::string folderPath(const char* chapter, const SceneRow& row) { return std::string("chapters/season02/") + chapter + "/" + row.folder; }

// Gives the first entry with this id, or null when the global list is missing or holds no such
// entry; callers assert on the result before using it.
TablePtr entryWithId(core::Runtime& rt, const char* id) {
    const TablePtr list = rt.global("animationsList").asTable();
    if (!list) return nullptr;
    for (const Value& e : list->array()) {
        if (const TablePtr t = e.asTable(); t && t->get("id") == Value(id)) return t;
    }
    return nullptr;
}

// A missing key and a value that is not a string both read as an empty string, so comparisons with
// a class name simply fail instead of throwing.
std::string text(const TablePtr& desc, const char* key) { return desc->get(key).isString() ? desc->get(key).asString() : std::string(); }

std::string point(const Value& v) {
    const TablePtr t = v.asTable();
    return t ? t->get("x").describe() + "," + t->get("y").describe() : std::string();
}

// What the row states of one entry, measured on the entry.
struct Measured {
    Counts counts;
    int notes = 0;
    int disabled = 0;
    std::vector<std::string> lines;
    // A set per actor: an animation the actor plays several times counts once, and the order of
    // playing is lost.
    PerActor emotions;
    int mirrored = 0;
    int unlooped = 0;
    std::vector<std::string> sounds;
    PerActor offsets;
};

// Takes two passes because the figures differ in kind. Counts, notes and disabled steps come from
// the table of descriptions, whatever the tree says; the rest follows `order`, since lines and
// sounds are compared as sequences. A `givenTo` of 0 measures the whole list, otherwise indices
// above it are left out of both passes.
Measured measureGiven(const TablePtr& tasks, const std::vector<double>& order, int givenTo) {
    Measured m;
    auto given = [&](double i) { return givenTo == 0 || i <= givenTo; };
    tasks->forEach([&](const Value& key, const Value& value) {
        const TablePtr d = value.asTable();
        if (!d || !given(key.asNumber())) return;
        ++m.counts[text(d, "class")];
        // A note is a plain `Task` holding two keys, its class and a comment; a further key such
        // as an actor makes it an ordinary step. It is still included in `counts`.
        if (text(d, "class") == "Task" && d->get("comment").isString() && d->count() == 2) ++m.notes;
        if (d->get("taskEnabled").isFalse()) ++m.disabled;
    });
    for (double i : order) {
        const TablePtr d = tasks->get(Value(i)).asTable();
        if (!given(i) || !d) continue;
        const std::string cls = text(d, "class");
        const std::string actor = text(d, "actor");
        // Message lines are taken even from disabled steps, unlike the animations below, so the
        // expected lines must list those too.
        if (cls == "MessageTask") {
            m.lines.push_back(actor + " " + text(d, "textId"));
            if (d->get("offset").isTable()) m.offsets[actor].insert(point(d->get("offset")));
        }
        if (cls == "PlaySoundTask") m.sounds.push_back(text(d, "sound"));
        if (cls == "PlayAnimationTask" && !d->get("taskEnabled").isFalse()) {
            m.emotions[actor].insert(text(d, "animation"));
            if (d->get("flipHorizontal").truthy()) ++m.mirrored;
            // Looped means `cycles` -1 together with `frameTime` 0; a step that differs in either
            // one, or lacks it, is counted here.
            if (!(d->get("cycles") == Value(-1) && d->get("frameTime") == Value(0))) ++m.unlooped;
        }
    }
    return m;
}

}  // namespace

// Uses a game of its own, so nothing loaded for one row reaches the next. The ASSERT lines return
// from this function at once, in which case `texts` gains nothing from the row; the EXPECT lines
// let the remaining checks run.
void checkSceneRow(const char* chapter, const SceneRow& row, std::vector<std::string>& texts) {
    Game g;
    const std::string where = std::string(chapter) + "/" + row.folder + "/" + row.scene + " " + row.id;
    SCOPED_TRACE(where);
    const std::string module = folderPath(chapter, row) + "/" + row.scene + "_animations";
    g.rt.service<host::SceneAnimations>().load(g.engine.content().modules(), {module});
    const TablePtr entry = entryWithId(g.rt, row.id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->get("idx"), Value(row.idx));
    EXPECT_EQ(entry->get("class"), Value("TasksAnimation"));
    std::vector<std::string> cast;
    if (const TablePtr actors = entry->get("actors").asTable()) {
        for (const Value& a : actors->array()) cast.push_back(a.asString());
    }
    EXPECT_EQ(cast, row.cast);

    const TablePtr tasks = entry->get("list").asTable();
    ASSERT_TRUE(tasks);
    std::vector<double> order;
    int depth = 0;
    const TablePtr tree = entry->get("tree").asTable();
    measureTree(tree, 1, order, depth);
    double lowest = 1e9, highest = 0;
    tasks->forEach([&](const Value& key, const Value&) {
        lowest = std::min(lowest, key.asNumber());
        highest = std::max(highest, key.asNumber());
    });
    EXPECT_EQ(static_cast<int>(order.size()), row.treeIndices);
    EXPECT_EQ(depth, row.depth);
    EXPECT_EQ(lowest, row.first);
    // A `highest` of 0 in the row stands for unbroken numbering: with `first` 5 and 10 indices in
    // the tree, the top index must be 14.
    EXPECT_EQ(highest, row.highest ? row.highest : row.first + row.treeIndices - 1);

    const Measured m = measureGiven(tasks, order, row.givenTo);
    EXPECT_EQ(m.counts, row.counts);
    EXPECT_EQ(m.notes, row.notes);
    EXPECT_EQ(m.disabled, row.disabled);
    EXPECT_EQ(m.lines, row.lines);
    EXPECT_EQ(m.emotions, row.emotions);
    EXPECT_EQ(m.mirrored, row.mirrored);
    EXPECT_EQ(m.unlooped, row.unlooped);
    EXPECT_EQ(m.sounds, row.sounds);
    EXPECT_EQ(m.offsets, row.offsets);
    if (row.givenTo > 0) {
        // the given part is whole up to its last index
        int described = 0;
        for (int i = row.first; i <= row.givenTo; ++i) described += tasks->get(i).isTable() ? 1 : 0;
        int stated = 0;
        for (const auto& [cls, n] : row.counts) stated += n;
        EXPECT_EQ(described, stated);
    }

    // the shape of the tree: what stands before the story starts, and the steps past the given part
    int startAt = -1;
    // Finds the first top-level element containing the story start, at whatever depth. Positions
    // count from 1, so subtracting 1 gives the number of elements ahead of it: a start inside the
    // third element gives 2. Without a start the result stays -1.
    for (std::size_t top = 1; top <= tree->length() && startAt < 0; ++top) {
        std::vector<double> inside;
        int d = 0;
        const Value element = tree->get(static_cast<std::int64_t>(top));
        if (const TablePtr nested = element.asTable()) {
            measureTree(nested, 1, inside, d);
        } else {
            inside.push_back(element.asNumber());
        }
        for (double i : inside) {
            const TablePtr desc = tasks->get(Value(i)).asTable();
            if (desc && text(desc, "class") == "StartStoryTask") startAt = static_cast<int>(top) - 1;
        }
    }
    EXPECT_EQ(startAt, row.beforeStart);
    int opening = 0;
    // Counts the indices nested in the first top-level element; a bare index there leaves
    // `opening` at 0.
    if (const TablePtr first = tree->get(1).asTable()) {
        std::vector<double> inside;
        int d = 0;
        measureTree(first, 1, inside, d);
        opening = static_cast<int>(inside.size());
    }
    EXPECT_EQ(opening, row.opening);
    if (row.givenTo > 0) {
        auto given = [&](double i) { return i <= row.givenTo; };
        // The distances from either end to the nearest given index are the numbers of further
        // steps around the given part. With order 9, 1, 2, 3, 8, 7 and `givenTo` 3 they are 1
        // before and 2 after. A negative figure in the row leaves that side unchecked.
        const auto firstGiven = std::find_if(order.begin(), order.end(), given);
        const auto lastGiven = std::find_if(order.rbegin(), order.rend(), given);
        if (row.furtherBefore >= 0) {
            EXPECT_EQ(firstGiven - order.begin(), row.furtherBefore);
        }
        if (row.furtherAfter >= 0) {
            EXPECT_EQ(lastGiven - order.rbegin(), row.furtherAfter);
        }
    }

    // the whole list: every description named once and every index described, one story start
    // and one end, the end last
    std::vector<double> sorted = order;
    // Sorting a copy brings repeated indices side by side, while `order` keeps the tree order
    // needed below. No repeats, a description behind each index and equal totals together make
    // tree and list match one to one.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (double index : order) EXPECT_TRUE(tasks->get(Value(index)).isTable()) << "index " << index;
    EXPECT_EQ(tasks->count(), order.size());
    std::vector<std::string> frame;
    for (double i : order) {
        const TablePtr d = tasks->get(Value(i)).asTable();
        // Disabled steps add neither a story frame nor a text id, so a line present only in a
        // disabled step does not reach the caller's `texts`.
        if (!d || d->get("taskEnabled").isFalse()) continue;
        const std::string cls = text(d, "class");
        if (cls == "StartStoryTask" || cls == "EndStoryTask") frame.push_back(cls);
        for (const char* key : {"textId", "subtitleId"}) {
            if (d->get(key).isString()) texts.push_back(text(d, key));
        }
    }
    EXPECT_THAT(frame, ::testing::ElementsAre("StartStoryTask", "EndStoryTask"));
    const TablePtr last = tasks->get(Value(order.back())).asTable();
    EXPECT_EQ(text(last, "class"), "EndStoryTask");
    // and the tree builds
    EXPECT_TRUE(dynamic_cast<TaskSystem&>(*host::TaskSystem::of(g.rt)).createAnimation(Value(row.id), {}, {}).asObject());
}

// Rows without a location are passed over. The animations are not loaded separately here, as the
// row check does: the entry is looked up only after the level load, which has to have brought it
// in.
void checkSceneFigures(int chapter, const SceneRow& row) {
    if (!row.location) return;
    Game g;
    g.engine.content().loadLevelCatalogue();
    host::testing::declareChapterOneClasses(g.rt);
    const std::string where = std::to_string(chapter) + "/" + row.folder + "/" + row.scene + " at " + row.location;
    SCOPED_TRACE(where);
    const std::string folder = row.folder;
    host::LevelRequest request;
    // The level number is the two characters after the first five of the folder name: "level04"
    // gives "04", hence 4. A folder name containing "bonus" sets the last field to 1.
    request.info = {2, chapter, std::stoi(folder.substr(5, 2)), folder.find("bonus") != std::string::npos ? 1 : 0};
    request.scene = row.scene;
    request.location = row.location;
    host::Level& level = g.rt.service<host::LevelHost>().load(request, g.engine.content().modules());
    const TablePtr entry = entryWithId(g.rt, row.id);
    ASSERT_TRUE(entry);
    const TablePtr slots = host::TaskSystem::of(g.rt)->storySlots();
    entry->get("list").asTable()->forEach([&](const Value& key, const Value& value) {
        const TablePtr d = value.asTable();
        if (d->get("taskEnabled").isFalse()) return;
        std::vector<Value> named;
        if (d->get("actor").isString()) named.push_back(d->get("actor"));
        if (d->get("tgt").isString()) named.push_back(d->get("tgt"));
        // A camera step needs the camera itself to resolve, in addition to any actor or target it
        // names.
        if (d->get("class") == Value("CameraTask")) named.emplace_back("camera");
        for (const Value& id : named) {
            EXPECT_TRUE(core::first(level.call("resolveSprite", {id})).asObject()) << "index " << key.describe() << ": " << id.describe();
        }
        if (d->get("class") == Value("SlideTask")) {
            EXPECT_TRUE(slots->get(d->get("slotId")).isTable()) << "slot " << d->get("slotId").describe();
        }
    });
}

void checkDaysRunOn(const std::vector<std::string>& texts, const std::string& prefix, const std::set<std::string>& twice) {
    std::map<int, std::set<int>> days;
    std::map<std::string, int> said;
    for (const std::string& id : texts) {
        if (id.rfind(prefix, 0) != 0) continue;
        const std::size_t mark = id.find("_DAY_START");
        if (mark == std::string::npos) continue;
        // The 10 is the length of "_DAY_START", which puts the reading position on the line
        // number.
        days[std::stoi(id.substr(prefix.size(), mark - prefix.size()))].insert(std::stoi(id.substr(mark + 10)));
        ++said[id];
    }
    for (const auto& [day, numbers] : days) {
        EXPECT_EQ(*numbers.begin(), 1) << "day " << day;
        // The numbers are distinct and start at 1, so their count equals the largest only when
        // none is missing: 1, 2, 4 has three numbers but ends at 4. Repeats vanish in the set,
        // which is why `said` counts them separately.
        EXPECT_EQ(static_cast<int>(numbers.size()), *numbers.rbegin()) << "day " << day << " skips a line";
    }
    for (const auto& [id, n] : said) EXPECT_EQ(n, twice.count(id) ? 2 : 1) << id;
}

}  // namespace atelier::game::testing
