#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the level core's engine classes (level, objects, stations, characters, product
// buttons, trays, events, the hint and floater managers) and installs `productManager`,
// `eventManager`, `hints` and `floaterManager`.
void registerLevelClasses(core::Runtime& rt);

// For runs without the game's classes: declares each class a location layout names that the
// game would declare (the entrance and exit stations, table stations, helpers, restockers,
// mice, ...) on its engine base, so such a layout builds with the engine's own behaviour.
// Classes already registered are left alone; the game's classes, loaded first, win.
void declareStandInClasses(core::Runtime& rt);

}  // namespace atelier::host
