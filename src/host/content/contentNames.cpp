#include "host/content/contentNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::names {

[[gnu::init_priority(1000)]] const core::Name seasonsChapters{"seasonsChapters"};
[[gnu::init_priority(1000)]] const core::Name normal{"normal"};
[[gnu::init_priority(1000)]] const core::Name reward{"reward"};
[[gnu::init_priority(1000)]] const core::Name seasonID{"seasonID"};
[[gnu::init_priority(1000)]] const core::Name bonusID{"bonusID"};
[[gnu::init_priority(1000)]] const core::Name GameInfo{"GameInfo"};
[[gnu::init_priority(1000)]] const core::Name addLevelSpec{"addLevelSpec"};
[[gnu::init_priority(1000)]] const core::Name remoteConfig{"remoteConfig"};

}  // namespace atelier::host::names
