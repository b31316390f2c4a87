#pragma once

#include "core/Str.hpp"
#include "game/shop/shopNames.hpp"

// Names the meta-game screens read and build by, interned once (with the shop's).
namespace atelier::game::metaNames {
using namespace game::shopNames;
using core::Name;

inline const Name saveToDisk{"saveToDisk"};

// the abilities screen
inline const Name AbilitiesDialog{"AbilitiesDialog"};
inline const Name abilities{"abilities"};
inline const Name AbilityNode{"AbilityNode"};
inline const Name ability_node{"ability_node"};
inline const Name FloaterThrowCopy{"FloaterThrowCopy"};
inline const Name heroAbilities{"heroAbilities"};
inline const Name abilitiesParent{"abilitiesParent"};
inline const Name close_button{"close_button"};
inline const Name skillpoints_label{"skillpoints_label"};
inline const Name upgrade_button{"upgrade_button"};
inline const Name heart_button{"heart_button"};
inline const Name buyAbility{"buyAbility"};
inline const Name descriptions{"descriptions"};
inline const Name trophy{"trophy"};
}  // namespace atelier::game::metaNames
