#include "host/settings/settingNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::settingNames {

[[gnu::init_priority(1000)]] const Name settings{"settings"};
[[gnu::init_priority(1000)]] const Name language{"language"};
[[gnu::init_priority(1000)]] const Name languageSet{"languageSet"};
[[gnu::init_priority(1000)]] const Name soundvolume{"soundvolume"};
[[gnu::init_priority(1000)]] const Name musicvolume{"musicvolume"};
[[gnu::init_priority(1000)]] const Name fullscreen{"fullscreen"};
[[gnu::init_priority(1000)]] const Name saveToRegistry{"saveToRegistry"};
[[gnu::init_priority(1000)]] const Name defaultSoundVolume{"defaultSoundVolume"};
[[gnu::init_priority(1000)]] const Name defaultMusicVolume{"defaultMusicVolume"};

}  // namespace atelier::host::settingNames
