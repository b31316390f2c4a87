#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the customer simulation reads, sends and calls by name, interned once.
namespace atelier::host::customerNames {
using namespace host::keys;
using core::Name;
// classes
inline const Name CustomerGroup{"CustomerGroup"};
inline const Name OrderBalloon{"OrderBalloon"};
inline const Name TableStation{"TableStation"};

// setup and description keys
inline const Name default_{"default"};
inline const Name customers{"customers"};
inline const Name size{"size"};
inline const Name startMood{"startMood"};
inline const Name quickBonus{"quickBonus"};
inline const Name groupSize{"groupSize"};
inline const Name orderProducts{"orderProducts"};
inline const Name offeredProducts{"offeredProducts"};
inline const Name customerPositions{"customerPositions"};
inline const Name spawnPositions{"spawnPositions"};
inline const Name angryLeavePosition{"angryLeavePosition"};
inline const Name mandatory{"mandatory"};
inline const Name revisit{"revisit"};
inline const Name onStart{"onStart"};
inline const Name customerGroupId{"customerGroupId"};
inline const Name thinkTime{"thinkTime"};
inline const Name eatingTime{"eatingTime"};
inline const Name becomesDirty{"becomesDirty"};
inline const Name isDirty{"isDirty"};

// level values
inline const Name moodDropTime{"moodDropTime"};
inline const Name quickBonusTimeBase{"quickBonusTimeBase"};
inline const Name quickBonusTimePerProduct{"quickBonusTimePerProduct"};
inline const Name checkoutBonusMoodAngry{"checkoutBonusMoodAngry"};
inline const Name checkoutBonusMoodAnnoyed{"checkoutBonusMoodAnnoyed"};
inline const Name checkoutBonusMoodNormal{"checkoutBonusMoodNormal"};
inline const Name checkoutBonusMoodHappy{"checkoutBonusMoodHappy"};
inline const Name checkoutBonusMoodEcstatic{"checkoutBonusMoodEcstatic"};

// animations and nodes
inline const Name think{"think"};
inline const Name orderBalloon{"orderBalloon"};

// deliveries: the level's offer, and the minigames a visit's delivery starts
inline const Name onDeliver{"onDeliver"};
inline const Name deliverMinigames{"deliverMinigames"};
inline const Name minigamesOnThisDelivery{"minigamesOnThisDelivery"};
inline const Name deliverMiniGamesPosition{"deliverMiniGamesPosition"};
inline const Name createMiniGameOnDelivery{"createMiniGameOnDelivery"};
inline const Name setCustomerTraitForMinigame{"setCustomerTraitForMinigame"};
inline const Name minigameBlockingTask{"minigameBlockingTask"};
inline const Name isMiniGameOnDeliveryRunning{"isMiniGameOnDeliveryRunning"};
inline const Name products{"products"};
inline const Name worker{"worker"};

// station hooks
inline const Name getEntranceOverride{"getEntranceOverride"};
inline const Name behaviourComeInTasks{"behaviourComeInTasks"};
inline const Name behaviourOccupyTasks{"behaviourOccupyTasks"};
inline const Name mayOccupy{"mayOccupy"};
inline const Name onStationLeave{"onStationLeave"};
inline const Name behaviourLeaveTasks{"behaviourLeaveTasks"};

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
// the level's hook when an order is placed (a memory challenge sets it)
inline const Name onOrderPlaced{"onOrderPlaced"};
}  // namespace atelier::host::customerNames
