#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// The eight gesture element classes, declared on "Object", and the circle's vector helpers.
void registerMiniGameElements(core::Runtime& rt);
// Puts each element's blueprint into `minigames` (made when absent) under its key: `button`,
// `circle`, `dragAndDrop`, `hold`, `picking`, `range`, `rub`, `slider`.
void addMiniGameBlueprints(core::Runtime& rt);

}  // namespace atelier::game
