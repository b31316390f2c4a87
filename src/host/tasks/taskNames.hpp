#pragma once

#include "core/Str.hpp"

// Names the task runner reads and binds.
namespace atelier::host::taskNames {
using core::Name;
// task protocol
inline const Name start{"start"};
inline const Name update{"update"};
inline const Name finish{"finish"};
inline const Name skip{"skip"};
inline const Name click{"click"};
inline const Name cancel{"cancel"};
inline const Name handleTrigger{"handleTrigger"};
// task system hooks
inline const Name onTaskStart{"onTaskStart"};
inline const Name onTaskFinish{"onTaskFinish"};
inline const Name onTaskCancel{"onTaskCancel"};
inline const Name onAnimationStarted{"onAnimationStarted"};
inline const Name onAnimationFinished{"onAnimationFinished"};
// task fields
inline const Name actor{"actor"};
inline const Name actorId{"actorId"};
inline const Name duration{"duration"};
inline const Name timer{"timer"};
inline const Name fraction{"fraction"};
inline const Name time{"time"};
inline const Name skipped{"skipped"};
inline const Name skippable{"skippable"};
inline const Name needsUserInput{"needsUserInput"};
inline const Name isRunning{"isRunning"};
inline const Name hasEnded{"hasEnded"};
inline const Name func{"func"};
inline const Name call{"call"};
inline const Name object{"object"};
inline const Name params{"params"};
inline const Name target{"target"};
inline const Name x{"x"};
inline const Name y{"y"};
// work task and work hooks
inline const Name workObject{"workObject"};
inline const Name triggeredBy{"triggeredBy"};
inline const Name startTimer{"startTimer"};
inline const Name getWorkPos{"getWorkPos"};
inline const Name onWorkStart{"onWorkStart"};
inline const Name onWorkUpdate{"onWorkUpdate"};
inline const Name onWorkFinish{"onWorkFinish"};
inline const Name onWorkCancel{"onWorkCancel"};
inline const Name onActorWorkStart{"onActorWorkStart"};
inline const Name onActorWorkFinish{"onActorWorkFinish"};
inline const Name onActorWorkCancel{"onActorWorkCancel"};
// actor members
inline const Name walkSpeed{"walkSpeed"};
inline const Name overriddenWalkSpeed{"overriddenWalkSpeed"};
inline const Name walkAnimation{"walkAnimation"};
inline const Name playAnimation{"playAnimation"};
inline const Name playDefaultAnimation{"playDefaultAnimation"};
inline const Name getAnimationDuration{"getAnimationDuration"};
inline const Name direction{"direction"};
inline const Name flipHorizontal{"flipHorizontal"};
inline const Name alpha{"alpha"};
// walk, animation and slide settings
inline const Name animation{"animation"};
inline const Name playDefaultOnFinish{"playDefaultOnFinish"};
inline const Name directionOnFinish{"directionOnFinish"};
inline const Name newAnimationWalkSpeed{"newAnimationWalkSpeed"};
inline const Name ignoreBlocking{"ignoreBlocking"};
inline const Name frameTime{"frameTime"};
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
inline const Name add{"add"};
inline const Name also{"also"};
inline const Name atEnd{"atEnd"};
inline const Name addGroup{"addGroup"};
inline const Name alsoGroup{"alsoGroup"};
inline const Name atEndGroup{"atEndGroup"};
// animations
inline const Name id{"id"};
inline const Name name{"name"};
inline const Name actors{"actors"};
inline const Name musicMoodStart{"musicMoodStart"};
inline const Name musicMoodEnd{"musicMoodEnd"};
inline const Name resetEmotionsOnFinish{"resetEmotionsOnFinish"};
inline const Name allowAutoSkip{"allowAutoSkip"};
inline const Name animSkippable{"animSkippable"};
inline const Name exclusive{"exclusive"};
inline const Name setup{"setup"};
inline const Name getActors{"getActors"};
inline const Name isSkipping{"isSkipping"};
// task system
inline const Name taskSystem{"taskSystem"};
inline const Name addTask{"addTask"};
inline const Name addTaskAtFront{"addTaskAtFront"};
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
inline const Name Task{"Task"};
inline const Name LuaTask{"LuaTask"};
inline const Name CallTask{"CallTask"};
inline const Name UpdateFuncTask{"UpdateFuncTask"};
inline const Name WalkToTask{"WalkToTask"};
inline const Name PlayAnimationTask{"PlayAnimationTask"};
inline const Name SlideTask{"SlideTask"};
inline const Name OrderTask{"OrderTask"};
inline const Name WorkTask{"WorkTask"};
inline const Name TaskGroup{"TaskGroup"};
inline const Name TasksAnimation{"TasksAnimation"};
inline const Name TaskSystem{"TaskSystem"};
inline const Name LuaObject{"LuaObject"};
}  // namespace atelier::host::taskNames
