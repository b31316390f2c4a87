/*
 * String keys for reading tables and calling methods by name, so that code in different folders
 * cannot drift apart in spelling. Each identifier repeats its string exactly, capitals included: a
 * mistyped identifier fails to compile, while a mistyped literal would simply find nothing. The
 * variables are inline, so all sources that include this header share one object per key. A folder
 * header that declares the same name itself hides the one here when code looks the name up through
 * that folder's namespace.
 */
#pragma once

#include "core/Str.hpp"

// Keys that several folders of the host layer read from tables, defined once for the layer.
// A folder's own keys stay in its folder's header, which sees these through a using-directive.
namespace atelier::host::keys {
using core::Name;

inline const Name actor{"actor"};
inline const Name add{"add"};
inline const Name AddProduct{"AddProduct"};
inline const Name addTask{"addTask"};
inline const Name addTaskAtFront{"addTaskAtFront"};
inline const Name alpha{"alpha"};
inline const Name also{"also"};
inline const Name atEnd{"atEnd"};
inline const Name behaviourID{"behaviourID"};
inline const Name call{"call"};
inline const Name CallTask{"CallTask"};
inline const Name characterTypes{"characterTypes"};
// Level counts customers by testing nodes against this class name, so derived classes count too.
inline const Name Customer{"Customer"};
inline const Name customerBehaviours{"customerBehaviours"};
inline const Name decPaused{"decPaused"};
inline const Name delay{"delay"};
inline const Name direction{"direction"};
inline const Name DropProduct{"DropProduct"};
inline const Name duration{"duration"};
// Also the global name under which Level::adoptEvent publishes the running event.
inline const Name event{"event"};
inline const Name flipHorizontal{"flipHorizontal"};
inline const Name fraction{"fraction"};
inline const Name frameTime{"frameTime"};
// Holds the function of a trigger entry whose type is `call`; it receives the entry and the level.
inline const Name func{"func"};
inline const Name GameNode{"GameNode"};
inline const Name getAnimationDuration{"getAnimationDuration"};
inline const Name getSpriteExt{"getSpriteExt"};
inline const Name getWorkPos{"getWorkPos"};
inline const Name group{"group"};
// Level::fireTrigger calls this on the event, then the task system, then the level, until one
// answers with a truthy value.
inline const Name handleTrigger{"handleTrigger"};
inline const Name id{"id"};
inline const Name image{"image"};
inline const Name incPaused{"incPaused"};
inline const Name level{"level"};
inline const Name location{"location"};
inline const Name LuaObject{"LuaObject"};
inline const Name name{"name"};
inline const Name object{"object"};
inline const Name onActorWorkCancel{"onActorWorkCancel"};
inline const Name onActorWorkFinish{"onActorWorkFinish"};
inline const Name onActorWorkStart{"onActorWorkStart"};
inline const Name onAnimationFinished{"onAnimationFinished"};
inline const Name onAnimationStarted{"onAnimationStarted"};
inline const Name onClick{"onClick"};
inline const Name onInitialized{"onInitialized"};
// Level::tickEvent calls this on the event with the frame's time, ahead of `onEventTick`.
inline const Name onTick{"onTick"};
inline const Name onWorkCancel{"onWorkCancel"};
inline const Name onWorkFinish{"onWorkFinish"};
inline const Name onWorkStart{"onWorkStart"};
inline const Name OrderTask{"OrderTask"};
inline const Name params{"params"};
inline const Name playAnimation{"playAnimation"};
inline const Name playDefaultAnimation{"playDefaultAnimation"};
inline const Name playSample{"playSample"};
// In a floater's setup this wins over `score`, `textId` and `text` when the floater is logged.
inline const Name points{"points"};
inline const Name possibleProducts{"possibleProducts"};
inline const Name scenes{"scenes"};
inline const Name setup{"setup"};
inline const Name skip{"skip"};
inline const Name Sprite{"Sprite"};
inline const Name SpriteExt{"SpriteExt"};
inline const Name start{"start"};
inline const Name state{"state"};
inline const Name station{"station"};
inline const Name stationType{"stationType"};
inline const Name target{"target"};
inline const Name Task{"Task"};
inline const Name taskSystem{"taskSystem"};
inline const Name text{"text"};
inline const Name textId{"textId"};
inline const Name throwCopy{"throwCopy"};
inline const Name tick{"tick"};
inline const Name time{"time"};
inline const Name traits{"traits"};
inline const Name update{"update"};
inline const Name walkSpeed{"walkSpeed"};
inline const Name WalkToTask{"WalkToTask"};
inline const Name WorkTask{"WorkTask"};
inline const Name worldFloor{"worldFloor"};
inline const Name x{"x"};
inline const Name y{"y"};

}  // namespace atelier::host::keys
