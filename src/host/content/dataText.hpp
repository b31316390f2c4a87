#pragma once

#include <string>

#include "core/Value.hpp"

namespace atelier::host {

// A value as the data notation writes it, for messages: { 300, 420, "x", a = 1 }. Nested tables
// beyond `depth` and long tables are cut short.
std::string dataText(const core::Value& v, int depth = 2);

}  // namespace atelier::host
