#include "game/effects/effectNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::effectNames {

[[gnu::init_priority(1000)]] const Name activate{"activate"};
[[gnu::init_priority(1000)]] const Name stationaryActive{"stationaryActive"};
[[gnu::init_priority(1000)]] const Name modify{"modify"};
[[gnu::init_priority(1000)]] const Name modifyObject{"modifyObject"};
[[gnu::init_priority(1000)]] const Name modifyLevelObject{"modifyLevelObject"};
[[gnu::init_priority(1000)]] const Name modifyLevelObjects{"modifyLevelObjects"};

}  // namespace atelier::game::effectNames
