/*
 * Holds names as inline constants, so the files that include this header share one object for
 * each. Within such a file they are constructed before the static objects defined further down,
 * which may therefore use them.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the game's customer spawning and customer additions use beyond the engine's.
namespace atelier::game::customerSpawnNames {
using namespace game::keys;
using core::Name;
// A qualified look-up finds a name declared here before one that comes in from game::keys, so a
// shared identifier hides the other and does not clash.
inline const Name man{"man"};
inline const Name used_{"__used"};
inline const Name defaultValues{"defaultValues"};
inline const Name mixedGenders{"mixedGenders"};
inline const Name isModel{"isModel"};
inline const Name defaultAppearances{"defaultAppearances"};
inline const Name appearances{"appearances"};
inline const Name appearance{"appearance"};
inline const Name dress{"dress"};
inline const Name shoes{"shoes"};
inline const Name hair{"hair"};
inline const Name alternateAppearance{"alternateAppearance"};
inline const Name alternateDress{"alternateDress"};
inline const Name alternateShoes{"alternateShoes"};
inline const Name alternateHair{"alternateHair"};
// the looks drawn for the model customers of this level, by type id
inline const Name modelAppearances{"modelAppearances"};
inline const Name systemLayer{"systemLayer"};
inline const Name getGenderTraits{"getGenderTraits"};

// customer additions
inline const Name originalWorkCharacter{"originalWorkCharacter"};
// This key and the next differ only by "On". They are separate entries, and a mix-up would still
// compile.
inline const Name minigamesThisDelivery{"minigamesThisDelivery"};
inline const Name minigamesOnThisDelivery{"minigamesOnThisDelivery"};
inline const Name deliverMiniGamesPosition{"deliverMiniGamesPosition"};
inline const Name traitsCustomer{"traitsCustomer"};
inline const Name minigameBlockingTask{"minigameBlockingTask"};
inline const Name setCustomerTraitForMinigame{"setCustomerTraitForMinigame"};
inline const Name createMiniGameOnDelivery{"createMiniGameOnDelivery"};
inline const Name isMiniGameOnDeliveryRunning{"isMiniGameOnDeliveryRunning"};
}  // namespace atelier::game::customerSpawnNames
