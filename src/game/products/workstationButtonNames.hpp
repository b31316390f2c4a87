#pragma once

#include "core/Str.hpp"

// Names the workstation product buttons read and bind, interned once.
namespace atelier::game::workstationButtonNames {
using core::Name;

inline const Name WorkstationIngredientButton{"WorkstationIngredientButton"};
inline const Name IngredientButton{"IngredientButton"};

// fields
inline const Name workstationName{"workstationName"};
inline const Name creationStation{"creationStation"};
inline const Name throwCopyToWorkstation{"throwCopyToWorkstation"};
inline const Name originalMinigameID{"originalMinigameID"};
inline const Name originalIngredientName{"originalIngredientName"};
inline const Name stockFullSound{"stockFullSound"};

// operations
inline const Name commitTo{"commitTo"};
inline const Name restockNotifyObjectDirectly{"restockNotifyObjectDirectly"};
inline const Name onReceiveNotifyCommit{"onReceiveNotifyCommit"};
inline const Name getThrowPosition{"getThrowPosition"};
inline const Name workMiniGameLost{"workMiniGameLost"};
inline const Name getObject{"getObject"};
inline const Name throwCopy{"throwCopy"};

// the full-restock sparkle
inline const Name scaledSpriteCenter{"scaledSpriteCenter"};
inline const Name particle{"particle"};
inline const Name emitter{"emitter"};
inline const Name ey{"ey"};
inline const Name eScale{"eScale"};
inline const Name particlesEffects{"particles/effects"};
inline const Name eventScore{"event_score"};
}  // namespace atelier::game::workstationButtonNames
