#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the node and component classes on their bases, the screen queries under `Brim`,
// and the `setups` presets with the empty `blueprints` and `dialogs` registries.
void registerNodeClasses(core::Runtime& rt);
// The engine's text and button presets in `setups` (kept where data already made them).
void installPresets(core::Runtime& rt);

}  // namespace atelier::host
