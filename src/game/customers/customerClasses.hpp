#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// Extends the engine's "Customer" in place and gives the level classes the game's
// `spawnCustomerGroup` and `getGenderTraits` in place of the engine's default spawn.
void registerCustomerClasses(core::Runtime& rt);

}  // namespace atelier::game
