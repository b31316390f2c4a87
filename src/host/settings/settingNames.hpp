#pragma once

#include "core/Str.hpp"

// The global `settings`, the keys it keeps and saves, and the defaults the build gives.
namespace atelier::host::settingNames {
using core::Name;
inline const Name settings{"settings"};
inline const Name language{"language"};
inline const Name languageSet{"languageSet"};
inline const Name soundvolume{"soundvolume"};
inline const Name musicvolume{"musicvolume"};
inline const Name fullscreen{"fullscreen"};
inline const Name saveToRegistry{"saveToRegistry"};
inline const Name defaultSoundVolume{"defaultSoundVolume"};
inline const Name defaultMusicVolume{"defaultMusicVolume"};
}  // namespace atelier::host::settingNames
