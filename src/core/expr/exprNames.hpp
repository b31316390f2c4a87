#pragma once

#include "core/Str.hpp"

// Names the expression language reads.
namespace atelier::core::expr::names {
inline const Name function_{"function"};
inline const Name string{"string"};
inline const Name tryParse{"tryParse"};
inline const Name tryParseAsTable{"tryParseAsTable"};
}  // namespace atelier::core::expr::names
