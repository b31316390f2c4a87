#pragma once

#include "core/Value.hpp"

namespace atelier::host {
class Level;
}

namespace atelier::game {

// The setup of one customer group from a group spec on this level: the members with their
// customer types, male variants and model looks, the start mood and the group spec's own keys. It
// takes the level's next group number. Nothing when a check on the group spec fails (reported through
// the engine's assertion).
core::TablePtr customerGroupSetup(host::Level& level, const core::TablePtr& spec);
// The group built from that setup in the level's system layer; the caller starts it.
core::Value spawnCustomerGroup(host::Level& level, const core::TablePtr& spec);
// The customer type member `index` (from 1) of a group takes: the male variant for the second
// member always and for later members on an even draw, when the group spec allows mixed genders.
core::Value getGenderTraits(host::Level& level, int index, const core::TablePtr& member, const core::TablePtr& spec);

}  // namespace atelier::game
