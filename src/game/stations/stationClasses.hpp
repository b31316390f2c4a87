#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::game {

// The game's station classes beyond the entrance and the exit: the table station.
void registerStationClasses(core::Runtime& rt);

}  // namespace atelier::game
