#pragma once

#include <string>
#include <vector>

#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
class TaskNode;
}

namespace atelier::game {

// The game's task system: the engine's runner extended in place. It looks animation entries up
// in `animationsList`, builds task trees from them (nested lists alternate between running in
// sequence and side by side), queues single tasks, and passes the start and end of animations
// on to the level. A malformed entry is a content error naming its module, entry and bad value.
class TaskSystem : public host::TaskSystem {
public:
    using host::TaskSystem::TaskSystem;

    // The first entry of `animationsList` with this id, or nil.
    core::Value getAnimationDesc(const core::Value& id);
    // The running animation of the entry with this id, its actors resolved; nil for no entry.
    core::Value createAnimation(const core::Value& id, const core::Value& params, const core::Value& existing);
    // Fills `node` from `tree`: elements run in sequence, or side by side when `sideBySide`;
    // a nested list is a group of the other kind. Gives the last node made at this level.
    core::Value createTaskTree(const core::Value& name, const core::Value& node, const core::Value& tree,
                               const core::Value& list, const core::Value& params, bool sideBySide);
    // An animation of the list's tasks 1, 2, ... up to the first gap, one after another.
    void createSequentialAnimation(const core::Value& list, const core::Value& name, const core::Value& params,
                                   const core::Value& exclusive, const core::Value& allowAutoSkip);
    core::TablePtr addTasks(const core::Value& descs) override;
    // The table when it is a list of tables (or empty), else a list holding it.
    static core::TablePtr wrapSingleTable(core::Runtime& rt, const core::Value& table);

    // A loop a story ("preShift", "postShift") starts is stopped when that story ends, skipped
    // or not, unless a task of it stopped the loop first.
    void noteLoop(const host::Task& task);
    void forgetLoop(const core::Value& actor);
    // A cover a story puts up goes with the story when the story is skipped.
    void noteCover(const host::Task& task, const core::Object& cover);

    void onTaskStart(host::Task* task) override;
    void onAnimationStarted(host::TasksAnimation* animation) override;
    void onAnimationFinished(host::TasksAnimation* animation) override;

    static void bind(core::ClassBuilder<TaskSystem>& b);

private:
    host::TaskNode* fillTree(const core::Value& name, host::TaskNode& node, const core::TablePtr& tree, const core::TablePtr& list,
                             const core::TablePtr& params, bool sideBySide, const std::string& where, int depth);
    host::TaskNode* addElement(const core::Value& name, host::TaskNode& cursor, bool first, bool sideBySide, const core::Value& element,
                               const core::TablePtr& list, const core::TablePtr& params);
    core::TablePtr actorMap(const core::TablePtr& entry, const core::Value& params);
    // Where a failing entry came from, for its message.
    std::string sourceOf(const core::TablePtr& entry) const;
    void stopStoryLoops(const host::TasksAnimation* animation);
    void dropSkippedCovers(const host::TasksAnimation* animation);

    struct Leftover {
        core::ObjectRef animation;
        core::ObjectRef node;  // the figure looping a sound, or the cover
    };
    std::vector<Leftover> storyLoops_;
    std::vector<Leftover> covers_;
};

}  // namespace atelier::game
