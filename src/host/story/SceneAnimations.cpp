/*
 * Collects animation entries written by content modules, validates them and publishes them as a
 * list. Modules write into the global `animationsDesc`; `load` checks it after each module and
 * fills `animationsList` once all have passed. `clearEntries` followed by `adopt` does the same
 * for a single file that writes entries directly. `origins_` remembers which source each entry
 * table came from, so an error can name it.
 */
#include "host/story/SceneAnimations.hpp"


#include "core/Registry.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/ModuleLoader.hpp"
#include "host/content/dataText.hpp"
#include "host/story/storyNames.hpp"

namespace atelier::host {

namespace n = storyNames;
using core::Value;

namespace {

bool wholeNumber(const Value& v) { return v.isInteger(); }

// False for a value that is not a string and for an unregistered class, so callers need no
// separate lookup.
bool derivesFrom(core::Runtime& rt, const Value& cls, const core::Str& base) {
    if (!cls.isString()) return false;
    const core::ClassInfo* info = rt.registry().getClass(cls.asStr());
    const core::ClassInfo* root = rt.registry().getClass(base);
    return info && root && info->derivesFrom(*root);
}

}  // namespace

SceneAnimations::SceneAnimations(core::Runtime& rt) : rt_(rt) {}

std::string SceneAnimations::sceneModule(const std::string& levelFolder, const std::string& scene) {
    return levelFolder + "\\" + scene + "_animations";
}

std::string SceneAnimations::gameplayModule(const std::string& levelFolder) { return levelFolder + "\\gameplay_animations"; }

// `entry` may be null, because `check` builds the name before it knows the value is a table. An
// entry at 3 with the id "intro" reads: entry 3 ("intro").
std::string SceneAnimations::entryName(const Value& idx, const core::TablePtr& entry) {
    std::string out = "entry " + dataText(idx);
    if (const Value id = entry ? entry->get(n::id) : Value(); id.isString()) out += " (\"" + id.asString() + "\")";
    return out;
}

std::vector<std::string> SceneAnimations::load(ModuleLoader& loader, const std::vector<std::string>& modules) {
    // A fresh set: what an earlier scene loaded must not merge into this one.
    rt_.setGlobal(n::animationsDesc, Value(core::Table::make()));
    // The list stays empty until every module has passed, so a `ContentError` on the way does not
    // leave a partly checked set published.
    rt_.setGlobal(n::animationsList, Value(core::Table::make()));
    origins_.clear();
    std::vector<std::string> loaded;
    for (const std::string& module : modules) {
        // A module that does not exist is skipped without an error and is absent from the result.
        if (!loader.runIfPresent(module, ModuleLoader::Present::AsAnything)) continue;
        const std::string shown = loader.displayName(module);
        // Fetched again after each module, since a module may assign the global a new table or
        // something that is not a table.
        const core::TablePtr desc = rt_.global(n::animationsDesc).asTable();
        if (!desc) throw ContentError(shown, "animationsDesc must stay a table, got " + dataText(rt_.global(n::animationsDesc)));
        // Entries are checked again after every module, since a later module may amend them.
        desc->forEach([&](const Value& idx, const Value& entry) {
            const core::TablePtr t = entry.asTable();
            // An entry keeps the first module it was seen after. If module A writes an entry and
            // module B changes that same table, a fault is reported under A; if B puts a new table
            // in its place, it is reported under B.
            std::string from = t ? moduleOf(t) : std::string();
            if (from.empty()) {
                from = shown;
                if (t) origins_.emplace_back(t, shown);
            }
            check(idx, entry, from);
        });
        loaded.push_back(module);
    }
    core::TablePtr list = core::Table::make();
    // Appending drops the original idx: entries at 10 and 20 take positions 1 and 2 in the list,
    // in the order `forEach` visits them.
    if (const core::TablePtr desc = rt_.global(n::animationsDesc).asTable()) desc->forEach([&](const Value&, const Value& entry) { list->append(entry); });
    rt_.setGlobal(n::animationsList, Value(list));
    return loaded;
}

// Leaves `animationsList` and `origins_` alone, so if the file then writes nothing, `adopt`
// returns early and the earlier entries stay in use.
void SceneAnimations::clearEntries() { rt_.setGlobal(n::animationsDesc, Value(core::Table::make())); }

void SceneAnimations::adopt(const std::string& shown) {
    const core::TablePtr desc = rt_.global(n::animationsDesc).asTable();
    if (!desc || desc->empty()) return;
    origins_.clear();
    core::TablePtr list = core::Table::make();
    desc->forEach([&](const Value& idx, const Value& entry) {
        check(idx, entry, shown);
        // The entry is certainly a table here, since `check` throws for anything else.
        origins_.emplace_back(entry.asTable(), shown);
        list->append(entry);
    });
    // Published after the loop, so an entry that fails its check leaves the previous list in
    // place.
    rt_.setGlobal(n::animationsList, Value(list));
}

std::string SceneAnimations::moduleOf(const core::TablePtr& entry) const {
    for (const auto& [known, from] : origins_) {
        // Matches the table itself, not its contents, so a copy of an entry has no known origin.
        if (known == entry) return from;
    }
    return {};
}

void SceneAnimations::check(const Value& idx, const Value& entryValue, const std::string& shown) const {
    const core::TablePtr entry = entryValue.asTable();
    const std::string name = entryName(idx, entry);
    // This helper always throws. The lines below rely on that: once a test has passed, they use
    // the value without checking it again, as with `entry` and `list`.
    const auto bad = [&](const std::string& what) { throw ContentError(shown, name + ": " + what); };
    if (!wholeNumber(idx)) bad("the entry's idx must be a whole number");
    if (!entry) bad("must be an animation entry (a table), got " + dataText(entryValue));
    const Value id = entry->get(n::id);
    if (!id.isString() || id.asString().empty()) bad("id must be a non-empty text, got " + dataText(id));
    const Value cls = entry->get(n::class_);
    // The class may be left out; when given, it must be registered and derive from
    // `TasksAnimation`.
    if (!cls.isNil() && !derivesFrom(rt_, cls, n::TasksAnimation)) bad("class must name an animation class, got " + dataText(cls));
    const Value actors = entry->get(n::actors);
    if (!actors.isNil() && !actors.isTable()) bad("actors must be a list of actor ids, got " + dataText(actors));
    if (const core::TablePtr cast = actors.asTable()) {
        cast->forEach([&](const Value& key, const Value& actor) {
            // An actor may be a string or a table; the position in the message points to the one
            // that is neither.
            if (!actor.isString() && !actor.isTable()) bad("actors[" + dataText(key) + "] must be an actor id, got " + dataText(actor));
        });
    }
    const core::TablePtr list = entry->get(n::list).asTable();
    if (!list) bad("list must be a table of task descriptions, got " + dataText(entry->get(n::list)));
    list->forEach([&](const Value& key, const Value& task) {
        const std::string where = "list[" + dataText(key) + "]";
        // Refuses 0, 1.5 and text keys.
        if (!wholeNumber(key) || key.asNumber() < 1) bad(where + ": a list index must be a whole number from 1");
        const core::TablePtr desc = task.asTable();
        if (!desc) bad(where + " must be a task description, got " + dataText(task));
        const Value taskClass = desc->get(n::class_);
        if (!taskClass.isString()) bad(where + ".class must name a task class, got " + dataText(taskClass));
        // Kept apart from the test above so that the message can tell a misspelled class name from
        // a value that is not a name at all.
        if (!derivesFrom(rt_, taskClass, n::Task)) bad(where + ".class: unknown task class '" + taskClass.asString() + "'");
        const Value enabled = desc->get(n::taskEnabled);
        if (!enabled.isNil() && !enabled.isBool()) bad(where + ".taskEnabled must be true or false, got " + dataText(enabled));
    });
    // The tree is required: a missing one is not a table, and `checkTree` refuses it.
    checkTree(entry->get(n::tree), "tree", 1, shown, name);
}

void SceneAnimations::checkTree(const Value& tree, const std::string& where, int depth, const std::string& shown, const std::string& entry) const {
    const core::TablePtr t = tree.asTable();
    if (!t) throw ContentError(shown, entry + ": " + where + " must be a list of list indices, got " + dataText(tree));
    // The outermost list has depth 1, so 16 nested lists pass and a 17th raises the error. Without
    // the limit, a tree that contains itself would recurse until the stack ran out.
    if (depth > kMaxTaskTreeDepth) {
        throw ContentError(shown, entry + ": " + where + " nests deeper than " + std::to_string(kMaxTaskTreeDepth) + " lists (a tree that holds itself?)");
    }
    t->forEach([&](const Value& key, const Value& element) {
        const std::string at = where + "[" + dataText(key) + "]";
        if (element.isTable()) {
            // The path grows with each level, so a fault in a nested list is reported as, say,
            // tree[2][1].
            checkTree(element, at, depth + 1, shown, entry);
        } else if (!wholeNumber(element)) {
            throw ContentError(shown, entry + ": " + at + " is not a list index: " + dataText(element));
        }
    });
}

}  // namespace atelier::host
