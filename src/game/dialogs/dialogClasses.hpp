#pragma once

namespace atelier::host {
class Engine;
}

namespace atelier::game {

// The level and front-end dialogs: their classes and their descriptions in `dialogs`, and the
// score-node blueprints in `blueprints`.
void registerDialogClasses(host::Engine& engine);

}  // namespace atelier::game
