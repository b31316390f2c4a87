#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// For runs without the game's classes: declares each class a location layout names that the
// game would declare (the entrance and exit stations, table stations, helpers, restockers,
// mice, ...) on its engine base, so such a layout builds with the engine's own behaviour.
// Classes already registered are left alone; the game's classes, loaded first, win.
void declarePlaceholderClasses(core::Runtime& rt);

}  // namespace atelier::game
