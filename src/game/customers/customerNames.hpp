#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the game's customer spawning and its customers read by name, interned once.
namespace atelier::game::customerNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name CustomerGroup{"CustomerGroup"};

// the level's customer types and group numbers
inline const Name customerGroupId{"customerGroupId"};
// the think time of the level's first customer, and a customer's own
inline const Name firstCustomerThinkTime{"firstCustomerThinkTime"};
inline const Name thinkTime{"thinkTime"};
// the looks drawn for the model customers of this level, by type id
inline const Name modelAppearances{"modelAppearances"};

// a group spec and its members
inline const Name groupSize{"groupSize"};
inline const Name orderProducts{"orderProducts"};
inline const Name quickBonus{"quickBonus"};
inline const Name defaultValues{"defaultValues"};
inline const Name mixedGenders{"mixedGenders"};
inline const Name used_{"__used"};

// customer types and their looks
inline const Name man{"man"};
inline const Name isModel{"isModel"};
inline const Name defaultAppearances{"defaultAppearances"};
inline const Name appearances{"appearances"};
inline const Name appearance{"appearance"};
inline const Name shoes{"shoes"};
inline const Name hair{"hair"};
inline const Name alternateAppearance{"alternateAppearance"};
inline const Name alternateDress{"alternateDress"};
inline const Name alternateShoes{"alternateShoes"};
inline const Name alternateHair{"alternateHair"};
inline const Name getGenderTraits{"getGenderTraits"};

// a delivery's minigames
inline const Name isMiniGameOnDeliveryRunning{"isMiniGameOnDeliveryRunning"};
}  // namespace atelier::game::customerNames
