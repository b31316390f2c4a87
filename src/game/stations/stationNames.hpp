#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the stations read by name and texts they send and play, interned once.
namespace atelier::game::stationNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name Station{"Station"};
inline const Name EntranceStation{"EntranceStation"};
inline const Name ExitStation{"ExitStation"};
inline const Name OrderTask{"OrderTask"};
inline const Name UpdateFuncTask{"UpdateFuncTask"};

// setup keys and the table's own fields read by name
inline const Name soundOnOccupy{"soundOnOccupy"};
inline const Name chairsIds{"chairsIds"};
inline const Name becomesDirty{"becomesDirty"};
inline const Name customEatingTime{"customEatingTime"};
inline const Name entertainPos{"entertainPos"};

// customers and their groups
inline const Name customerIndex{"customerIndex"};
inline const Name moodDropEnabled{"moodDropEnabled"};
inline const Name tableWaitTask{"tableWaitTask"};
inline const Name freeTableChair{"freeTableChair"};
inline const Name chair{"chair"};
inline const Name main{"main"};
inline const Name isNextStationSame{"isNextStationSame"};
inline const Name hasPaid{"hasPaid"};
inline const Name overheadPosition{"overheadPosition"};
inline const Name frameCount{"frameCount"};
inline const Name getMood{"getMood"};
inline const Name setMoodDropEnabled{"setMoodDropEnabled"};
inline const Name setOrderStateThinking{"setOrderStateThinking"};
inline const Name getThinkTime{"getThinkTime"};
inline const Name getEatingTime{"getEatingTime"};
inline const Name applyInventoryProductAppearances{"applyInventoryProductAppearances"};

// chairs
inline const Name reserved{"reserved"};
inline const Name occupied{"occupied"};
inline const Name place{"place"};
inline const Name standUp{"standUp"};
inline const Name sitAnimation{"sitAnimation"};

// the entertainer
inline const Name startEntertaining{"startEntertaining"};
inline const Name entertainObject{"entertainObject"};
inline const Name entertainCharacterAtCounter{"entertainCharacterAtCounter"};

// the dirty sign
inline const Name dirtySign{"dirtySign"};
inline const Name addSlot{"addSlot"};

// the table's steps, run later by name
inline const Name placeOrder{"placeOrder"};
inline const Name addEatingTasks{"addEatingTasks"};
inline const Name onTableReached{"onTableReached"};
inline const Name onOrderDelivered{"onOrderDelivered"};
inline const Name onFinishedEating{"onFinishedEating"};
inline const Name waitForPayment{"waitForPayment"};

// states
inline const Name thinking{"thinking"};
inline const Name ordered{"ordered"};
inline const Name eating{"eating"};
inline const Name eaten{"eaten"};
inline const Name clean{"clean"};
inline const Name dirty{"dirty"};

// what the table sends and plays
inline const Name soundThink{"sound/gameplay/customer/balloon_think"};
inline const Name soundCleanLoop{"sound/gameplay/hero/clean_fittingroom"};
inline const Name soundCleanSparkle{"sound/gameplay/hero/clean_sparkle"};
inline const Name& sparkleLibrary = keys::particlesEffects;

}  // namespace atelier::game::stationNames
