#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the automatic player calls by name, interned once.
namespace atelier::host::autoplayNames {
using namespace host::keys;
using core::Name;
// The level's start of the shift: the game's level class may replace it.
}  // namespace atelier::host::autoplayNames
