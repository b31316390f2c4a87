#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Keys the game's customer spawning and its customers read by name, interned once.
namespace atelier::game::customerNames {
using namespace game::keys;
using core::Name;

// classes
extern const Name CustomerGroup;

// the level's customer types and group numbers
extern const Name customerGroupId;
// the think time of the level's first customer, and a customer's own
extern const Name firstCustomerThinkTime;
extern const Name thinkTime;
// the looks drawn for the model customers of this level, by type id
extern const Name modelAppearances;

// a group spec and its members
extern const Name groupSize;
extern const Name orderProducts;
extern const Name quickBonus;
extern const Name defaultValues;
extern const Name mixedGenders;
extern const Name used_;

// customer types and their looks
extern const Name man;
extern const Name isModel;
extern const Name defaultAppearances;
extern const Name appearances;
extern const Name appearance;
extern const Name shoes;
extern const Name hair;
extern const Name alternateAppearance;
extern const Name alternateDress;
extern const Name alternateShoes;
extern const Name alternateHair;
extern const Name getGenderTraits;

// a delivery's minigames
extern const Name isMiniGameOnDeliveryRunning;
}  // namespace atelier::game::customerNames
