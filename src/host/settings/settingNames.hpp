#pragma once

#include "core/Str.hpp"

// The global `settings`, the keys it keeps and saves, and the defaults the build gives.
namespace atelier::host::settingNames {
using core::Name;
extern const Name settings;
extern const Name language;
extern const Name languageSet;
extern const Name soundvolume;
extern const Name musicvolume;
extern const Name fullscreen;
extern const Name saveToRegistry;
extern const Name defaultSoundVolume;
extern const Name defaultMusicVolume;
}  // namespace atelier::host::settingNames
