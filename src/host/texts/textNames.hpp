#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// The globals the texts live in and the build's forced language.
namespace atelier::host::textNames {
using namespace host::keys;
inline const core::Name forceLocale{"forceLocale"};
}  // namespace atelier::host::textNames
