#pragma once

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the level core's engine classes (level, objects, stations, characters, the hint
// and floater managers) and installs `hints` and `floaterManager`.
void registerLevelClasses(core::Runtime& rt);

}  // namespace atelier::host
