/*
 * Keeps the names as inline constants, so that the files including it share one interned object
 * for each. The using directive lets an alias of this namespace reach the shared keys too, which
 * is how n::IngredientButton resolves where the workstation button is registered.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the workstation product buttons read and bind, interned once.
namespace atelier::game::workstationButtonNames {
using namespace game::keys;
using core::Name;

inline const Name WorkstationIngredientButton{"WorkstationIngredientButton"};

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
inline const Name getObject{"getObject"};
inline const Name throwCopy{"throwCopy"};

// the full-restock sparkle
inline const Name scaledSpriteCenter{"scaledSpriteCenter"};
inline const Name eScale{"eScale"};
// Unlike its neighbours, the text differs from the identifier, so a search for one misses the
// other.
inline const Name eventScore{"event_score"};
}  // namespace atelier::game::workstationButtonNames
