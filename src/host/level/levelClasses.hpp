#pragma once

#include <initializer_list>

#include "core/Str.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Registers the level core's engine classes (level, objects, stations, characters, the hint
// and floater managers) and installs `hints` and `floaterManager`.
void registerLevelClasses(core::Runtime& rt);

// Adds trigger types a description may name; the level builder refuses any other.
void acceptTriggerTypes(core::Runtime& rt, std::initializer_list<const core::Str*> types);

}  // namespace atelier::host
