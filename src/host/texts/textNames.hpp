#pragma once

#include "core/Str.hpp"

// The globals the texts live in and the build's forced language.
namespace atelier::host::textNames {
inline const core::Name texts{"texts"};
inline const core::Name forceLocale{"forceLocale"};
}  // namespace atelier::host::textNames
