/*
 * Defines the interned names that prop code uses as table keys, method names, class names and
 * resource paths. The header declares them extern, so other code refers to these single objects
 * instead of building its own. A new name needs a declaration there and a definition here with the
 * same priority.
 */
#include "game/props/propNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::propNames {

// Lower priority numbers are constructed first, and objects without the attribute come after the
// numbered ones, so static objects at default priority can already use these names. Within this
// file the names are built in the order written.
[[gnu::init_priority(1000)]] const Name FixableObject{"FixableObject"};
[[gnu::init_priority(1000)]] const Name FixableObjectAnimated{"FixableObjectAnimated"};
[[gnu::init_priority(1000)]] const Name ended{"ended"};
[[gnu::init_priority(1000)]] const Name fractionalProgress{"fractionalProgress"};
[[gnu::init_priority(1000)]] const Name Pop{"Pop"};
[[gnu::init_priority(1000)]] const Name Fade{"Fade"};
[[gnu::init_priority(1000)]] const Name Appear{"Appear"};
[[gnu::init_priority(1000)]] const Name waitOnSwap{"waitOnSwap"};
[[gnu::init_priority(1000)]] const Name showOnSwap{"showOnSwap"};
// The text is a dotted path, not the identifier: it puts `blueprints.` in front of the key that
// registerSharedBlueprints stores.
[[gnu::init_priority(1000)]] const Name progressbar_fix_label{"blueprints.progressbar_fix_label"};
[[gnu::init_priority(1000)]] const Name hasTaskFor{"hasTaskFor"};
[[gnu::init_priority(1000)]] const Name hasShiftFinished{"hasShiftFinished"};
[[gnu::init_priority(1000)]] const Name needsToAddLevelTime{"needsToAddLevelTime"};
[[gnu::init_priority(1000)]] const Name isEndlessLevel{"isEndlessLevel"};
[[gnu::init_priority(1000)]] const Name cancelAllTasksFor{"cancelAllTasksFor"};
[[gnu::init_priority(1000)]] const Name calcValueI{"calcValueI"};
[[gnu::init_priority(1000)]] const Name startAnimation{"startAnimation"};
[[gnu::init_priority(1000)]] const Name isInsidePriority{"isInsidePriority"};
[[gnu::init_priority(1000)]] const Name shadowResource{"shadowResource"};
[[gnu::init_priority(1000)]] const Name hideMouse{"hideMouse"};
[[gnu::init_priority(1000)]] const Name MiceFound{"MiceFound"};
[[gnu::init_priority(1000)]] const Name defaultMouseAnimations{"images/animals/mouse"};
[[gnu::init_priority(1000)]] const Name soundMouseAppear{"sound/gameplay/mouse/mouse_appear"};
[[gnu::init_priority(1000)]] const Name soundMouseFound{"sound/gameplay/mouse/mouse_found"};
[[gnu::init_priority(1000)]] const Name suffixPop{"_pop"};
[[gnu::init_priority(1000)]] const Name suffixHit{"_hit"};
[[gnu::init_priority(1000)]] const Name HiddenObject{"HiddenObject"};

}  // namespace atelier::game::propNames
