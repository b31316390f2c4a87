/*
 * Holds the table station's names as inline constants, so that no source file has to define them.
 * Files that include the header carry the initialisers, and a guard lets the first one to run
 * build the shared object while the others skip it. Many of the texts also stand in
 * stationNames.cpp, as separate Name objects in another namespace. A key changed in one place has
 * to be changed in the other too if both are to mean the same entry.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the table station reads, binds and sends, interned once.
namespace atelier::game::tableStationNames {
using namespace game::keys;
using core::Name;

// An inline const at namespace scope has external linkage, so it is the same object in the files
// that include it. A static object defined below the include is initialised after these names and
// may use them; one in a file without the include has no such order.
inline const Name TableStation{"TableStation"};
inline const Name OrderBalloon{"OrderBalloon"};
inline const Name OrderTask{"OrderTask"};
inline const Name UpdateFuncTask{"UpdateFuncTask"};

// setup keys and fields
inline const Name thinkAnimation{"thinkAnimation"};
inline const Name orderAnimation{"orderAnimation"};
inline const Name orderAnimationTime{"orderAnimationTime"};
inline const Name eatingAnimation{"eatingAnimation"};
inline const Name eatingAnimationTime{"eatingAnimationTime"};
inline const Name cleanAnimation{"cleanAnimation"};
inline const Name cleanAnimationTime{"cleanAnimationTime"};
inline const Name cleanParticle{"cleanParticle"};
inline const Name plateImage{"plateImage"};
inline const Name cleanDuration{"cleanDuration"};
inline const Name eatingMultiplier{"eatingMultiplier"};
inline const Name clearEffectPosition{"clearEffectPosition"};
inline const Name orderBalloonPosition{"orderBalloonPosition"};
// This key and chairIds on the next line differ by one letter and are two separate texts.
inline const Name chairsIds{"chairsIds"};
inline const Name chairIds{"chairIds"};
inline const Name stateObjectIds{"stateObjectIds"};
inline const Name dirtyIconName{"dirtyIconName"};
inline const Name cleanDirection{"cleanDirection"};
inline const Name eatingOnly{"eatingOnly"};
inline const Name becomesDirty{"becomesDirty"};
inline const Name hasThinkingSound{"hasThinkingSound"};
inline const Name playDefaultAnimationOnArrival{"playDefaultAnimationOnArrival"};
inline const Name chairs{"chairs"};
inline const Name plates{"plates"};
inline const Name stateObjects{"stateObjects"};
inline const Name isDirty{"isDirty"};
inline const Name hasEaten{"hasEaten"};
inline const Name occupantsAtTable{"occupantsAtTable"};
inline const Name currentGroup{"currentGroup"};
// Differs from OrderBalloon above only in the case of the first letter, in the identifier and in
// the text.
inline const Name orderBalloon{"orderBalloon"};
inline const Name originalMainOverheadPos{"originalMainOverheadPos"};
inline const Name customEatingTime{"customEatingTime"};
inline const Name entertainPos{"entertainPos"};
inline const Name isBlinking{"isBlinking"};

// per customer
inline const Name tableWaitTask{"tableWaitTask"};
inline const Name freeTableChair{"freeTableChair"};
inline const Name chair{"chair"};
inline const Name group{"group"};
inline const Name main{"main"};
// Looked up as tableStationNames::size, a name declared here hides one spelled the same in
// game::keys, because using-directives are searched only when the namespace itself has no match.
inline const Name size{"size"};
inline const Name setMoodDropEnabled{"setMoodDropEnabled"};
inline const Name setOrderStateThinking{"setOrderStateThinking"};
inline const Name getThinkTime{"getThinkTime"};
inline const Name getEatingTime{"getEatingTime"};
inline const Name applyInventoryProductAppearances{"applyInventoryProductAppearances"};
inline const Name isNextStationSame{"isNextStationSame"};
inline const Name hasPaid{"hasPaid"};
inline const Name overheadPosition{"overheadPosition"};

// chairs
inline const Name setTable{"setTable"};
inline const Name platePosition{"platePosition"};
inline const Name reserved{"reserved"};
// occupiedState further down carries the same text, so both give the same key; the second
// identifier is for use as a state.
inline const Name occupied{"occupied"};
inline const Name place{"place"};
inline const Name standUp{"standUp"};
inline const Name sitAnimation{"sitAnimation"};

// the entertainer
inline const Name startEntertaining{"startEntertaining"};
inline const Name entertainObject{"entertainObject"};
inline const Name entertainCharacterAtCounter{"entertainCharacterAtCounter"};

// states
inline const Name occupiedState{"occupied"};
inline const Name thinking{"thinking"};
inline const Name ordered{"ordered"};
inline const Name eating{"eating"};
inline const Name eaten{"eaten"};
inline const Name clean{"clean"};
inline const Name dirty{"dirty"};

// operations
inline const Name mayOccupy{"mayOccupy"};
inline const Name behaviourComeInTasks{"behaviourComeInTasks"};
inline const Name onStationLeave{"onStationLeave"};
inline const Name setDirty{"setDirty"};
inline const Name checkMaySit{"checkMaySit"};
inline const Name placeOrder{"placeOrder"};
inline const Name addEatingTasks{"addEatingTasks"};
inline const Name onTableReached{"onTableReached"};
inline const Name onOrderDelivered{"onOrderDelivered"};
inline const Name onFinishedEating{"onFinishedEating"};
inline const Name getFreeChair{"getFreeChair"};
inline const Name resetTable{"resetTable"};
inline const Name showPlates{"showPlates"};
inline const Name setPlateState{"setPlateState"};
inline const Name changeObjectStates{"changeObjectStates"};
inline const Name onDirty{"onDirty"};
inline const Name onClean{"onClean"};

// what the table sends and plays
inline const Name DirtyStation{"DirtyStation"};
inline const Name CleanStation{"CleanStation"};
// The text is the path that gets looked up and need not resemble the identifier: soundCleanLoop,
// for one, points to clean_fittingroom.
inline const Name soundThink{"sound/gameplay/customer/balloon_think"};
inline const Name soundCleanLoop{"sound/gameplay/hero/clean_fittingroom"};
inline const Name soundCleanSparkle{"sound/gameplay/hero/clean_sparkle"};
inline const Name sparkleEmitter{"sparkle_fittingroom"};
// A reference, so no further Name is made: reading it reads keys::particlesEffects, and a change
// to that key reaches the table station as well.
inline const Name& sparkleLibrary = keys::particlesEffects;
inline const Name ex{"ex"};
inline const Name dirtySign{"dirtySign"};

}  // namespace atelier::game::tableStationNames
