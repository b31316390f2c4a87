#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names of the level catalogue and the configuration modules.
namespace atelier::host::names {
using namespace host::keys;
extern const core::Name seasonsChapters;
extern const core::Name normal;
extern const core::Name reward;
extern const core::Name seasonID;
extern const core::Name bonusID;
extern const core::Name GameInfo;
extern const core::Name addLevelSpec;
extern const core::Name remoteConfig;
}  // namespace atelier::host::names
