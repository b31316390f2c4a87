#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Level;

// A story slot of a location: the place a story's `SlideTask` brings a figure to, by the slot's
// `slotId`. It stands in the location's layout like any node and draws nothing.
class StorySlot : public GameNode {
public:
    using GameNode::GameNode;

    core::Value slotId;

    // Puts the slots of the level's location, and only those, into the task system's
    // `storySlots`, so that a slot of another location is never slid to.
    static void fillStorySlots(Level& level);

    static void bind(core::ClassBuilder<StorySlot>& b);
};

}  // namespace atelier::host
