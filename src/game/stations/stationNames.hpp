#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the stations read by name and texts they send and play, interned once.
namespace atelier::game::stationNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name Station;
extern const Name EntranceStation;
extern const Name ExitStation;
extern const Name OrderTask;
extern const Name UpdateFuncTask;

// setup keys and the table's own fields read by name
extern const Name soundOnOccupy;
extern const Name chairsIds;
extern const Name becomesDirty;
extern const Name customEatingTime;
extern const Name entertainPos;

// customers and their groups
extern const Name customerIndex;
extern const Name moodDropEnabled;
extern const Name tableWaitTask;
extern const Name freeTableChair;
extern const Name chair;
extern const Name main;
extern const Name isNextStationSame;
extern const Name hasPaid;
extern const Name overheadPosition;
extern const Name frameCount;
extern const Name getMood;
extern const Name setMoodDropEnabled;
extern const Name setOrderStateThinking;
extern const Name getThinkTime;
extern const Name getEatingTime;
extern const Name applyInventoryProductAppearances;

// chairs
extern const Name reserved;
extern const Name occupied;
extern const Name place;
extern const Name standUp;
extern const Name sitAnimation;

// the entertainer
extern const Name startEntertaining;
extern const Name entertainObject;
extern const Name entertainCharacterAtCounter;

// the dirty sign
extern const Name dirtySign;
extern const Name addSlot;

// the table's steps, run later by name
extern const Name placeOrder;
extern const Name addEatingTasks;
extern const Name onTableReached;
extern const Name onOrderDelivered;
extern const Name onFinishedEating;
extern const Name waitForPayment;

// states
extern const Name thinking;
extern const Name ordered;
extern const Name eating;
extern const Name eaten;
extern const Name clean;
extern const Name dirty;

// what the table sends and plays
extern const Name soundThink;
extern const Name soundCleanLoop;
extern const Name soundCleanSparkle;
inline const Name& sparkleLibrary = keys::particlesEffects;

}  // namespace atelier::game::stationNames
