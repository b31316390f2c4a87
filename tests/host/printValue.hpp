#pragma once

#include <ostream>

#include "core/Value.hpp"

namespace atelier::core {
// Lets GoogleTest show values in failure messages.
inline void PrintTo(const Value& v, std::ostream* os) { *os << typeName(v.type()) << " " << v.describe(); }
}  // namespace atelier::core
