#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the task runner reads from task descriptions and actors, and the hooks it calls by name.
namespace atelier::host::taskNames {
using namespace host::keys;
using core::Name;
// work hooks
inline const Name onWorkUpdate{"onWorkUpdate"};
inline const Name onOrderTaskStart{"onOrderTaskStart"};
inline const Name createWorkMiniGame{"createWorkMiniGame"};
inline const Name hasActiveWorkMiniGame{"hasActiveWorkMiniGame"};
// the level's note of the last minigame's loss
inline const Name miniGameFailed{"miniGameFailed"};
// actor members
inline const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
inline const Name walkAnimation{"walkAnimation"};
inline const Name walk{"walk"};
// the task whose walk the actor walks
inline const Name walkedBy{"walkedBy"};
// facings
inline const Name up{"up"};
inline const Name down{"down"};
// walk, animation and slide settings
inline const Name animation{"animation"};
inline const Name directionOnFinish{"directionOnFinish"};
inline const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
inline const Name cycles{"cycles"};
inline const Name slotId{"slotId"};
inline const Name slideDurationMs{"slideDurationMs"};
inline const Name startOffset{"startOffset"};
inline const Name endOffset{"endOffset"};
inline const Name alphaFade{"alphaFade"};
// a setting the engine evaluates before a task starts, and how
inline const Name evaluateActorSetting{"evaluateActorSetting"};
// class names
inline const Name TaskNode{"TaskNode"};
inline const Name LuaTask{"LuaTask"};
inline const Name UpdateFuncTask{"UpdateFuncTask"};
inline const Name PlayAnimationTask{"PlayAnimationTask"};
inline const Name SlideTask{"SlideTask"};
inline const Name TaskGroup{"TaskGroup"};
inline const Name TaskSystem{"TaskSystem"};
}  // namespace atelier::host::taskNames
