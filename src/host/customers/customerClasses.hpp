#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers "Customer", "CustomerGroup" and "OrderBalloon" (after the level classes).
void registerCustomerClasses(core::Runtime& rt);

}  // namespace atelier::host
