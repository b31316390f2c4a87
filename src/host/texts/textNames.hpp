#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// The globals the texts live in and the build's forced language.
namespace atelier::host::textNames {
using namespace host::keys;
extern const core::Name forceLocale;
}  // namespace atelier::host::textNames
