#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// Extends the engine's "Station" in place with the work protocol and declares the game's
// stations: the entrance, the exit and the table station.
void registerStationClasses(core::Runtime& rt);

}  // namespace atelier::game
