/*
 * Rebuilds the task system's slot table from the StorySlot nodes found under the level's game
 * layer.
 */
#include "host/story/StorySlot.hpp"

#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {

void StorySlot::fillStorySlots(Level& level) {
    TaskSystem* system = TaskSystem::of(level.runtime());
    if (!system) return;
    const core::TablePtr& slots = system->storySlots();
    slots->clear();
    GameNode& root = level.gameLayer();
    for (GameNode* node = &root; node; node = node->getNext(&root)) {
        const auto* slot = dynamic_cast<const StorySlot*>(node);
        if (!slot || slot->slotId.isNil()) continue;
        // The position is copied as numbers, so a slot moved later needs another fill; of two
        // slots with one id, the later in the walk wins.
        slots->set(slot->slotId, core::Table::of({{"x", slot->x()}, {"y", slot->y()}}));
    }
}

void StorySlot::bind(core::ClassBuilder<StorySlot>& b) { b.field<&StorySlot::slotId>("slotId"); }

}  // namespace atelier::host
