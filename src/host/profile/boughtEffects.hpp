#pragma once

#include "core/Runtime.hpp"
#include "host/LevelInfo.hpp"

namespace atelier::host {

// What the player bought reaches the shift: before a level of chapter c is set up, the changes
// that the shop data gives for every level bought of chapter c's upgrades (`upgradesv2`), and
// that the ability table gives for every level of the heroine's abilities (`heroAbilities`), are
// made to its description, upgrades first, each in the order of its data. A change is
// `{value = key, add = n}` or `{value = key, multiply = f}` on `levelDesc.values` (every
// number of a value by difficulty), or `{effect = name, args = {...}}`, run through the
// `effects` registry. Bad data raises an error naming the upgrade or ability.
void applyBoughtEffects(core::Runtime& rt, const core::TablePtr& desc, const LevelInfo& level);

}  // namespace atelier::host
