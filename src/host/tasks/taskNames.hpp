#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the task runner reads from task descriptions and actors, and the hooks it calls by name.
namespace atelier::host::taskNames {
using namespace host::keys;
using core::Name;
// work hooks
extern const Name onWorkUpdate;
extern const Name onOrderTaskStart;
extern const Name createWorkMiniGame;
extern const Name hasActiveWorkMiniGame;
// the level's note of the last minigame's loss
extern const Name miniGameFailed;
// actor members
extern const Name overriddenWalkSpeed;
extern const Name walkAnimation;
extern const Name walk;
// the task whose walk the actor walks
extern const Name walkedBy;
// facings
extern const Name up;
extern const Name down;
// walk, animation and slide settings
extern const Name animation;
extern const Name directionOnFinish;
extern const Name newAnimationWalkSpeed;
extern const Name cycles;
extern const Name slotId;
extern const Name slideDurationMs;
extern const Name startOffset;
extern const Name endOffset;
extern const Name alphaFade;
// a setting the engine evaluates before a task starts, and how
extern const Name evaluateActorSetting;
// class names
extern const Name TaskNode;
extern const Name LuaTask;
extern const Name UpdateFuncTask;
extern const Name PlayAnimationTask;
extern const Name SlideTask;
extern const Name TaskGroup;
extern const Name TaskSystem;
}  // namespace atelier::host::taskNames
