#pragma once

#include "core/Str.hpp"

// Names the expression language reads.
namespace atelier::core::expr::names {
extern const Name function_;
extern const Name string;
extern const Name tryParse;
extern const Name tryParseAsTable;
}  // namespace atelier::core::expr::names
