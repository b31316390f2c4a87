#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the task runner reads and binds.
namespace atelier::host::taskNames {
using namespace host::keys;
using core::Name;
// task protocol
inline const Name finish{"finish"};
inline const Name click{"click"};
inline const Name cancel{"cancel"};
// task system hooks
inline const Name onTaskStart{"onTaskStart"};
inline const Name onTaskFinish{"onTaskFinish"};
inline const Name onTaskCancel{"onTaskCancel"};
// task fields
inline const Name actorId{"actorId"};
inline const Name timer{"timer"};
inline const Name skipped{"skipped"};
inline const Name skippable{"skippable"};
inline const Name needsUserInput{"needsUserInput"};
inline const Name isRunning{"isRunning"};
inline const Name hasEnded{"hasEnded"};
// work task and work hooks
inline const Name workObject{"workObject"};
inline const Name triggeredBy{"triggeredBy"};
inline const Name startTimer{"startTimer"};
inline const Name onWorkUpdate{"onWorkUpdate"};
// actor members
inline const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
inline const Name walkAnimation{"walkAnimation"};
// walk, animation and slide settings
inline const Name animation{"animation"};
inline const Name playDefaultOnFinish{"playDefaultOnFinish"};
inline const Name directionOnFinish{"directionOnFinish"};
inline const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
inline const Name ignoreBlocking{"ignoreBlocking"};
inline const Name cycles{"cycles"};
inline const Name ignoreDirection{"ignoreDirection"};
inline const Name slotId{"slotId"};
inline const Name slideDurationMs{"slideDurationMs"};
inline const Name startOffset{"startOffset"};
inline const Name endOffset{"endOffset"};
inline const Name alphaFade{"alphaFade"};
inline const Name delivered{"delivered"};
inline const Name deliver{"deliver"};
// node calls
inline const Name addGroup{"addGroup"};
inline const Name alsoGroup{"alsoGroup"};
inline const Name atEndGroup{"atEndGroup"};
// animations
inline const Name actors{"actors"};
inline const Name musicMoodStart{"musicMoodStart"};
inline const Name musicMoodEnd{"musicMoodEnd"};
inline const Name resetEmotionsOnFinish{"resetEmotionsOnFinish"};
inline const Name allowAutoSkip{"allowAutoSkip"};
inline const Name animSkippable{"animSkippable"};
inline const Name exclusive{"exclusive"};
inline const Name getActors{"getActors"};
inline const Name isSkipping{"isSkipping"};
// task system
inline const Name addTasks{"addTasks"};
inline const Name cancelTask{"cancelTask"};
inline const Name cancelAllTasksFor{"cancelAllTasksFor"};
inline const Name hasTaskFor{"hasTaskFor"};
inline const Name pendingWorkTaskWithCount{"pendingWorkTaskWithCount"};
inline const Name newAnimation{"newAnimation"};
inline const Name skipAnimation{"skipAnimation"};
inline const Name removeAnimation{"removeAnimation"};
inline const Name skipping{"skipping"};
inline const Name autoSkip{"autoSkip"};
inline const Name registerActor{"registerActor"};
inline const Name storySlots{"storySlots"};
// class names
inline const Name TaskNode{"TaskNode"};
inline const Name LuaTask{"LuaTask"};
inline const Name UpdateFuncTask{"UpdateFuncTask"};
inline const Name PlayAnimationTask{"PlayAnimationTask"};
inline const Name SlideTask{"SlideTask"};
inline const Name TaskGroup{"TaskGroup"};
inline const Name TasksAnimation{"TasksAnimation"};
inline const Name TaskSystem{"TaskSystem"};
}  // namespace atelier::host::taskNames
