#pragma once

#include "core/Str.hpp"

// Kept apart from the node names: each area lists its own.
namespace atelier::host::profileNames {
inline const core::Name player{"player"};
}  // namespace atelier::host::profileNames
