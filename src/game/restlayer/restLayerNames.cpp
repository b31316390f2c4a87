#include "game/restlayer/restLayerNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::restLayerNames {

[[gnu::init_priority(1000)]] const Name animationCycleDuration{"animationCycleDuration"};
[[gnu::init_priority(1000)]] const Name animationSpeed{"animationSpeed"};
[[gnu::init_priority(1000)]] const Name Background{"Background"};
[[gnu::init_priority(1000)]] const Name button_continue{"button_continue"};
[[gnu::init_priority(1000)]] const Name ConnectionNotification{"ConnectionNotification"};
[[gnu::init_priority(1000)]] const Name reset{"reset"};
[[gnu::init_priority(1000)]] const Name RestLayerConnectionFailDialogInstance{"RestLayerConnectionFailDialogInstance"};
[[gnu::init_priority(1000)]] const Name RestLayerConnectionStatusInstance{"RestLayerConnectionStatusInstance"};

}  // namespace atelier::game::restLayerNames
