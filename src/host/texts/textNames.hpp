#pragma once

#include "core/Str.hpp"

// Kept apart from the node names: each area lists its own.
namespace atelier::host::textNames {
inline const core::Name texts{"texts"};
}  // namespace atelier::host::textNames
