/*
 * Turns entries of the global `animationsList` into running animations. `createAnimation` looks up
 * the entry, resolves its cast into a parameter map and lets `fillTree` walk the tree of task
 * numbers, with `addElement` making a task from each numbered description. Lists made by script
 * take the same path through `createSequentialAnimation`. The hooks pass animation events on to
 * the level, and two lists of weak leftovers, covers and story loops, are cleared when an
 * animation finishes.
 */
#include "game/tasks/TaskSystem.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "game/level/levelHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/dataText.hpp"
#include "host/level/Level.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using core::fieldOf;

namespace {

host::TaskNode* nodeOf(const Value& v) { return v.as<host::TaskNode>(); }

// The tree's place of an element, for messages: "3", or "2, 4" for the fourth of the second list.
std::string positionText(const std::string& outer, const Value& key) {
    const std::string here = host::dataText(key);
    return outer.empty() ? here : outer + ", " + here;
}

}  // namespace

// ---- look-up ----

Value TaskSystem::getAnimationDesc(const Value& id) {
    core::Runtime& rt = runtime();
    if (!id.isString()) {
        rt.assertion(false, "Must provide an animation id");
        return {};
    }
    const TablePtr list = rt.global(n::animationsList).asTable();
    if (!list) return {};
    Value found;
    // The first entry with the id wins; the walk can't be broken off, so later entries are just
    // ignored.
    list->forEach([&](const Value&, const Value& entry) {
        if (!found.isNil()) return;
        if (const TablePtr t = entry.asTable(); t && t->get(n::id) == id) found = entry;
    });
    return found;
}

std::string TaskSystem::sourceOf(const TablePtr& entry) const {
    const std::string module = runtime().service<host::SceneAnimations>().moduleOf(entry);
    // An entry with no known module is reported under the name of the global list.
    return module.empty() ? std::string("animationsList") : module;
}

// ---- animations ----

TablePtr TaskSystem::actorMap(const TablePtr& entry, const Value& params) {
    core::Runtime& rt = runtime();
    // A copy, because the cast is added to it and the caller's table must stay unchanged. A cast
    // key equal to a parameter key replaces that parameter.
    TablePtr map = params.isTable() ? core::copy(params.asTable()) : Table::make();
    const TablePtr cast = entry->get(n::actors).asTable();
    if (!cast) return map;
    host::Level* level = host::Level::current(rt);
    cast->forEach([&](const Value& key, const Value& actorId) {
        Value actor;
        if (level && core::respondsTo(*level, n::resolveActor)) {
            actor = core::first(level->call(n::resolveActor, {actorId, params}));
        } else {
            // Without a level an id names a registered actor or stays itself, as the level's rule does.
            actor = resolveActor(actorId);
            if (actor.isNil()) actor = actorId;
        }
        // An actor that resolves to nil stops the build here, since `addElement` would otherwise
        // find no replacement and leave the bare key in the task.
        if (actor.isNil()) throw core::Error(rt.toText(actorId) + " is not a value (" + rt.toText(key) + ")");
        map->set(key, actor);
    });
    return map;
}

Value TaskSystem::createAnimation(const Value& id, const Value& params, const Value& existing) {
    if (!id.isString() || id.asString().empty()) return {};
    const TablePtr entry = getAnimationDesc(id).asTable();
    // An unknown id answers nil without an error, so callers have to check the result.
    if (!entry) return {};
    const Value name = entry->get(n::name);
    // The id is written into the entry itself, so later uses of the entry find the name too.
    if (!name.isString() || name.asString().empty()) entry->set(n::name, id);
    host::TasksAnimation* animation = nullptr;
    // Remembers whether the animation is new: on failure only a new one is discarded, never the
    // one the caller passed in.
    const bool made = existing.as<host::TasksAnimation>() == nullptr;
    try {
        const TablePtr map = actorMap(entry, params);
        if (auto* reused = existing.as<host::TasksAnimation>()) {
            reused->setup(entry);
            reused->set(n::params, map);
            animation = reused;
        } else {
            animation = newAnimation(entry, map);
        }
        animation->set(n::musicMoodStart, entry->get(n::musicMoodStart));
        animation->set(n::musicMoodEnd, entry->get(n::musicMoodEnd));
        // The top list runs in sequence (`sideBySide` false).
        fillTree(id, *animation, entry->get(n::tree).asTable(), entry->get(n::list).asTable(), map, false, {}, 1);
    } catch (const host::ContentError&) {
        if (made) discardAnimation(animation);
        // A content error already names its source and goes on unchanged; other exceptions are
        // wrapped below with the entry's module and name.
        throw;
    } catch (const std::exception& e) {
        if (made) discardAnimation(animation);
        throw host::ContentError(sourceOf(entry), host::SceneAnimations::entryName(entry->get(n::idx), entry) + ": " + e.what());
    }
    return Value(animation);
}

Value TaskSystem::createTaskTree(const Value& name, const Value& node, const Value& tree, const Value& list, const Value& params,
                                 bool sideBySide) {
    host::TaskNode* root = nodeOf(node);
    if (!root) throw core::Error("createTaskTree needs a node of an animation, got " + node.describe());
    // Answers the last node added, or the given node when nothing was, so a script can go on
    // building from there.
    return Value(fillTree(name, *root, tree.asTable(), list.asTable(), params.asTable(), sideBySide, {}, 1));
}

// Each nested list flips the mode: the top list runs one after another, a list inside it side by
// side, one inside that in sequence again. The tree {1, {2, 3}, 4} therefore plays 1, then 2 and 3
// together, then 4. `where` carries the position for error messages.
host::TaskNode* TaskSystem::fillTree(const Value& name, host::TaskNode& node, const TablePtr& tree, const TablePtr& list,
                                     const TablePtr& params, bool sideBySide, const std::string& where, int depth) {
    if (depth > host::kMaxTaskTreeDepth) {
        throw core::Error("the tree nests deeper than " + std::to_string(host::kMaxTaskTreeDepth) + " lists (a tree that holds itself?)");
    }
    host::TaskNode* cursor = &node;
    if (!tree) return cursor;
    tree->forEach([&](const Value& key, const Value& element) {
        // This stays true until something has been added, so if the first task is a gap or
        // disabled, the next one still takes the opening place under `node`.
        const bool first = cursor == &node;
        const std::string here = positionText(where, key);
        if (const TablePtr nested = element.asTable()) {
            host::TaskNode* group = first ? cursor->addGroup() : sideBySide ? cursor->alsoGroup() : cursor->atEndGroup();
            if (!group) return;
            fillTree(name, *group, nested, list, params, !sideBySide, here, depth + 1);
            // The group becomes the cursor even if its list added no task; what follows is
            // attached to the group, not to its last member.
            cursor = group;
            return;
        }
        if (!element.isNumber()) throw core::Error("This is not a number: " + host::dataText(element) + " (" + here + ")");
        // A left-out task keeps the cursor where it was, so its neighbours join up.
        if (host::TaskNode* task = addElement(name, *cursor, first, sideBySide, element, list, params)) cursor = task;
    });
    return cursor;
}

host::TaskNode* TaskSystem::addElement(const Value& name, host::TaskNode& cursor, bool first, bool sideBySide, const Value& element,
                                       const TablePtr& list, const TablePtr& params) {
    const TablePtr desc = list ? list->get(element).asTable() : nullptr;
    if (!desc) return nullptr;  // a gap: a deleted task
    // The description is shared by every run of the animation, so the replacements below go into a
    // copy.
    TablePtr copy = core::copy(desc);
    if (copy->get(n::taskEnabled).isFalse()) return nullptr;
    if (params) {
        for (const auto& [key, value] : copy->entries()) {
            // Values are looked up as keys of `params`: with `customer` mapped to a node, `actor =
            // "customer"` becomes that node. Numbers are exempt, or a `duration` of 1 would be
            // swapped for a parameter stored under key 1.
            if (value.isNumber()) continue;
            if (Value replacement = params->get(value); !replacement.isNil()) copy->set(key, replacement);
        }
    }
    // Set after the replacement, so the task's number is never exchanged for a parameter.
    copy->set(n::animationID, element);
    host::TaskNode* task = first ? cursor.add(copy) : sideBySide ? cursor.also(copy) : cursor.atEnd(copy);
    core::Runtime& rt = runtime();
    if (task && rt.global(n::debug).truthy()) {
        std::string info;
        const Value current = fieldOf(rt.global(n::player), n::currentLevel);
        if (!rt.global(n::player).isNil()) {
            info = "episode: " + rt.toText(fieldOf(current, n::chapterID)) + " shift: " + rt.toText(fieldOf(current, n::levelID)) + " ";
        }
        info += "animation: '" + rt.toText(name) + "' task: " + rt.toText(element);
        task->set(n::debugInformation, info);
    }
    return task;
}

void TaskSystem::createSequentialAnimation(const Value& list, const Value& name, const Value& params, const Value& exclusive,
                                           const Value& allowAutoSkip) {
    core::Runtime& rt = runtime();
    rt.assertion(params.isNil() || params.isTable(), "createSequentialAnimation: the parameters must be a table, got " + params.describe());
    const TablePtr tasks = list.asTable();
    TablePtr tree = Table::make();
    // Builds the tree {1, 2, 3} for three tasks. Counting stops at the first nil, so tasks behind
    // a gap are not played.
    for (std::int64_t i = 1; tasks && !tasks->get(i).isNil(); ++i) tree->append(i);
    const TablePtr map = params.isTable() ? params.asTable() : Table::make();
    host::TasksAnimation* animation =
        newAnimation(Table::of({{n::name, name}, {n::exclusive, exclusive}, {n::allowAutoSkip, allowAutoSkip}}), map);
    fillTree(name, *animation, tree, tasks, map, false, {}, 1);
}

// ---- single tasks ----

TablePtr TaskSystem::wrapSingleTable(core::Runtime& rt, const Value& table) {
    const TablePtr t = table.asTable();
    if (!t) {
        rt.assertion(false, "wrapSingleTable needs a table, got " + table.describe());
        return Table::make();
    }
    bool isList = true;
    // Only number keys with table values make a list; {duration = 5} is a single description and
    // gets wrapped. An empty table passes as a list and yields no tasks.
    t->forEach([&](const Value& key, const Value& value) { isList = isList && key.isNumber() && value.isTable(); });
    return isList ? t : Table::list({table});
}

TablePtr TaskSystem::addTasks(const Value& descs) {
    TablePtr made = Table::make();
    wrapSingleTable(runtime(), descs)->forEach([&](const Value&, const Value& desc) {
        if (const TablePtr t = desc.asTable()) {
            // Descriptions for which `addTask` gives no task are left out, so the result can be
            // shorter than the input.
            if (host::Task* task = addTask(t)) made->append(Value(task));
        }
    });
    return made;
}

// ---- hooks ----

void TaskSystem::onTaskStart(host::Task* task) {
    if (!task) return;
    core::Runtime& rt = runtime();
    const Value actor = task->actorValue();
    // Only tasks of the heroine or the current helper matter here; for those, a tray that is
    // making a compound has its ingredients checked again.
    if (actor.isNil() || (actor != rt.global(n::hero) && actor != rt.global(n::CurrentHelper))) return;
    host::Level* level = host::Level::current(rt);
    if (!level) return;
    const Value tray = core::askIfBound(level, n::getTray, {actor});
    if (fieldOf(tray, n::isMakingCompound).truthy() && answers(tray, n::checkCompoundIngredients)) {
        callOn(rt, tray, n::checkCompoundIngredients, {actor});
    }
}

void TaskSystem::onAnimationStarted(host::TasksAnimation* animation) {
    if (host::Level* level = host::Level::current(runtime())) core::callIfBound(level, n::onAnimationStarted, {Value(animation)});
}

void TaskSystem::onAnimationFinished(host::TasksAnimation* animation) {
    // Loops and covers are dealt with before the level is told, so its handler runs after the
    // clean-up.
    stopStoryLoops(animation);
    dropSkippedCovers(animation);
    if (host::Level* level = host::Level::current(runtime())) core::callIfBound(level, n::onAnimationFinished, {Value(animation)});
}

// ---- what stories leave behind ----

void TaskSystem::noteCover(const host::Task& task, const core::Object& cover) {
    // A cover from a task outside any animation is not noted, as no animation's end would release
    // it.
    if (const host::TasksAnimation* animation = task.animation()) covers_.push_back({animation->ref(), cover.ref()});
}

void TaskSystem::dropSkippedCovers(const host::TasksAnimation* animation) {
    const bool skipped = animation && animation->wasSkipped();
    std::erase_if(covers_, [&](const Leftover& cover) {
        // Covers of other animations still alive are kept; those whose animation is gone are
        // dropped along with this one's.
        if (cover.animation.get() && cover.animation.get() != animation) return false;
        // After a normal end the cover is merely forgotten and stays in the scene; only a skip
        // marks it obsolete.
        if (skipped) {
            if (core::Object* node = cover.node.get()) node->set(n::obsolete, true);
        }
        return true;
    });
}

void TaskSystem::noteLoop(const host::Task& task) {
    const host::TasksAnimation* animation = task.animation();
    core::Object* actor = task.actor();
    if (!animation || !actor) return;
    const Value id = animation->animationId();
    // Loops are tracked for the stories before and after a shift only; in other animations they
    // play on past the end.
    if (id != Value(n::preShift) && id != Value(n::postShift)) return;
    // Drops the actor's older note first, so each actor has at most one and the newest animation
    // owns it.
    forgetLoop(Value(actor));
    storyLoops_.push_back({animation->ref(), actor->ref()});
}

void TaskSystem::forgetLoop(const Value& actor) {
    const core::Object* who = actor.asObject();
    // Notes whose actor no longer exists are cleared in the same pass.
    std::erase_if(storyLoops_, [who](const Leftover& loop) { return !loop.node.get() || loop.node.get() == who; });
}

void TaskSystem::stopStoryLoops(const host::TasksAnimation* animation) {
    std::vector<core::ObjectRef> stop;
    std::erase_if(storyLoops_, [&](const Leftover& loop) {
        if (loop.animation.get() && loop.animation.get() != animation) return false;
        // A loop whose animation is already gone is forgotten without being stopped.
        if (loop.animation.get()) stop.push_back(loop.node);
        return true;
    });
    // The calls wait until the list has been cleaned, so an actor's handler that leads back to
    // `forgetLoop` can't change the vector while it is being walked.
    for (const core::ObjectRef& actor : stop) core::callIfBound(actor.get(), n::stopLoopSample);
}

namespace {

// Scripts don't pass a runtime, so this adapter takes it from the system; a missing argument
// reaches `wrapSingleTable` as a value that is no table.
Values wrapFromData(TaskSystem& system, const Values& args) { return {TaskSystem::wrapSingleTable(system.runtime(), core::arg(args, 0))}; }

}  // namespace

void TaskSystem::bind(core::ClassBuilder<TaskSystem>& b) {
    using T = TaskSystem;
    b.method<&T::getAnimationDesc>("getAnimationDesc");
    b.method<&T::createAnimation>("createAnimation");
    b.method<&T::createTaskTree>("createTaskTree");
    b.method<&T::createSequentialAnimation>("createSequentialAnimation");
    b.rawMethod<&wrapFromData>("wrapSingleTable");
}

}  // namespace atelier::game
