#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the customer simulation reads, binds and sends, interned once.
namespace atelier::host::customerNames {
using namespace host::keys;
using core::Name;
// classes
inline const Name CustomerGroup{"CustomerGroup"};
inline const Name OrderBalloon{"OrderBalloon"};
inline const Name TableStation{"TableStation"};

// setup and description keys
inline const Name customers{"customers"};
inline const Name size{"size"};
inline const Name startMood{"startMood"};
inline const Name quickBonus{"quickBonus"};
inline const Name groupSize{"groupSize"};
inline const Name orderSize{"orderSize"};
inline const Name orderProducts{"orderProducts"};
inline const Name offeredProducts{"offeredProducts"};
inline const Name customerPositions{"customerPositions"};
inline const Name spawnPositions{"spawnPositions"};
inline const Name angryLeavePosition{"angryLeavePosition"};
inline const Name checkout{"checkout"};
inline const Name mandatory{"mandatory"};
inline const Name revisit{"revisit"};
inline const Name onStart{"onStart"};
inline const Name customerGroupId{"customerGroupId"};
inline const Name thinkTime{"thinkTime"};
inline const Name eatingTime{"eatingTime"};
inline const Name checkoutBonus{"checkoutBonus"};
inline const Name moodDropMultiplier{"moodDropMultiplier"};
inline const Name cleanDuration{"cleanDuration"};
inline const Name becomesDirty{"becomesDirty"};
inline const Name isDirty{"isDirty"};
inline const Name customersServed{"customersServed"};
inline const Name customersLost{"customersLost"};

// members
inline const Name main{"main"};
inline const Name setMoodDropEnabled{"setMoodDropEnabled"};
inline const Name customerIndex{"customerIndex"};
inline const Name moodDropEnabled{"moodDropEnabled"};
inline const Name getMood{"getMood"};
inline const Name mood{"mood"};
inline const Name changeMood{"changeMood"};
inline const Name setOrderStateThinking{"setOrderStateThinking"};
inline const Name getThinkTime{"getThinkTime"};
inline const Name getEatingTime{"getEatingTime"};
inline const Name hasPaid{"hasPaid"};
inline const Name reorder{"reorder"};
inline const Name behaviourList{"behaviourList"};
inline const Name currentBehaviourIndex{"currentBehaviourIndex"};
inline const Name isLeaving{"isLeaving"};
inline const Name isAngry{"isAngry"};
inline const Name order{"order"};
inline const Name orderBalloon{"orderBalloon"};
inline const Name isOrdering{"isOrdering"};
inline const Name isWaitingForCheckout{"isWaitingForCheckout"};
inline const Name onOrderTaskStart{"onOrderTaskStart"};
inline const Name chair{"chair"};

// station hooks
inline const Name getEntranceOverride{"getEntranceOverride"};
inline const Name behaviourComeInTasks{"behaviourComeInTasks"};
inline const Name behaviourOccupyTasks{"behaviourOccupyTasks"};
inline const Name mayOccupy{"mayOccupy"};
inline const Name onStationLeave{"onStationLeave"};
inline const Name behaviourLeaveTasks{"behaviourLeaveTasks"};

// balloon
inline const Name addSlot{"addSlot"};
inline const Name addSlots{"addSlots"};
inline const Name removeSlot{"removeSlot"};
inline const Name slotCount{"slotCount"};
inline const Name showTimeBar{"showTimeBar"};
inline const Name hideTimeBar{"hideTimeBar"};
inline const Name SetFraction{"SetFraction"};
inline const Name hide{"hide"};
inline const Name showDuringStory{"showDuringStory"};
inline const Name slots{"slots"};
inline const Name timeBarShown{"timeBarShown"};

// chair
inline const Name place{"place"};
inline const Name standUp{"standUp"};
inline const Name customer{"customer"};

// event triggers
inline const Name ProductOrdered{"ProductOrdered"};
inline const Name CompleteOrder{"CompleteOrder"};
inline const Name IncompleteOrder{"IncompleteOrder"};
inline const Name DeliveredNoProducts{"DeliveredNoProducts"};
inline const Name CheckoutCustomer{"CheckoutCustomer"};
inline const Name QuickBonus{"QuickBonus"};
inline const Name LeaveAngry{"LeaveAngry"};
inline const Name AngryLeave{"AngryLeave"};
inline const Name CustomerGroupLeave{"CustomerGroupLeave"};
inline const Name DirtyStation{"DirtyStation"};
inline const Name CleanStation{"CleanStation"};
}  // namespace atelier::host::customerNames
