#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names of the level catalogue and the configuration modules.
namespace atelier::host::names {
using namespace host::keys;
inline const core::Name seasonsChapters{"seasonsChapters"};
inline const core::Name normal{"normal"};
inline const core::Name reward{"reward"};
inline const core::Name chapterID{"chapterID"};
inline const core::Name seasonID{"seasonID"};
inline const core::Name levelID{"levelID"};
inline const core::Name bonusID{"bonusID"};
inline const core::Name GameInfo{"GameInfo"};
inline const core::Name addLevelSpec{"addLevelSpec"};
inline const core::Name remoteConfig{"remoteConfig"};
}  // namespace atelier::host::names
