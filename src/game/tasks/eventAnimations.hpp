#pragma once

#include <functional>

#include "core/Object.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {
class Event;
class TasksAnimation;
}  // namespace atelier::host

namespace atelier::game {

// The running animation-playing challenge event (`ActiveEvent`), or null.
host::Event* activeEvent(core::Runtime& rt);

// Starts the event animation `id` through the task system and, with `then`, runs it once the
// animation has ended (a "CallTask" chained at its end). Null when `id` names no animation.
host::TasksAnimation* startEventAnimation(core::Runtime& rt, const core::Value& id, std::function<void()> then = {});

// True while the animation is there and has not ended.
bool animationRuns(const core::ObjectRef& animation);

}  // namespace atelier::game
