#pragma once

namespace atelier::host {
class Engine;
}

namespace atelier::game {

// The tailor levels' classes, their dialogs in `dialogs`, the HUD, check box and coin blueprints
// in `blueprints`, and the tailor data of the content's module "script/MinigamesTailor"
// (`minigamesTailor`, `miniGameTypes`, `tailorAssetTable`).
void registerTailorClasses(host::Engine& engine);

}  // namespace atelier::game
