#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the customer simulation reads, sends and calls by name, interned once.
namespace atelier::host::customerNames {
using namespace host::keys;
using core::Name;
// classes
extern const Name CustomerGroup;
extern const Name OrderBalloon;
extern const Name TableStation;

// setup and description keys
extern const Name default_;
extern const Name customers;
extern const Name size;
extern const Name startMood;
extern const Name quickBonus;
extern const Name groupSize;
extern const Name orderProducts;
extern const Name offeredProducts;
extern const Name customerPositions;
extern const Name spawnPositions;
extern const Name angryLeavePosition;
extern const Name mandatory;
extern const Name revisit;
extern const Name onStart;
extern const Name customerGroupId;
extern const Name thinkTime;
extern const Name eatingTime;
extern const Name becomesDirty;
extern const Name isDirty;

// level values
extern const Name moodDropTime;
extern const Name quickBonusTimeBase;
extern const Name quickBonusTimePerProduct;
extern const Name checkoutBonusMoodAngry;
extern const Name checkoutBonusMoodAnnoyed;
extern const Name checkoutBonusMoodNormal;
extern const Name checkoutBonusMoodHappy;
extern const Name checkoutBonusMoodEcstatic;

// animations and nodes
extern const Name think;
extern const Name orderBalloon;

// deliveries: the level's offer, and the minigames a visit's delivery starts
extern const Name onDeliver;
extern const Name deliverMinigames;
extern const Name minigamesOnThisDelivery;
extern const Name deliverMiniGamesPosition;
extern const Name createMiniGameOnDelivery;
extern const Name setCustomerTraitForMinigame;
extern const Name minigameBlockingTask;
extern const Name isMiniGameOnDeliveryRunning;
extern const Name products;
extern const Name worker;

// station hooks
extern const Name getEntranceOverride;
extern const Name behaviourComeInTasks;
extern const Name behaviourOccupyTasks;
extern const Name mayOccupy;
extern const Name onStationLeave;
extern const Name behaviourLeaveTasks;

// event triggers
extern const Name ProductOrdered;
extern const Name CompleteOrder;
extern const Name IncompleteOrder;
extern const Name DeliveredNoProducts;
extern const Name CheckoutCustomer;
extern const Name QuickBonus;
extern const Name LeaveAngry;
extern const Name AngryLeave;
extern const Name CustomerGroupLeave;
extern const Name DirtyStation;
extern const Name CleanStation;
// the level's hook when an order is placed (a memory challenge sets it)
extern const Name onOrderPlaced;
}  // namespace atelier::host::customerNames
