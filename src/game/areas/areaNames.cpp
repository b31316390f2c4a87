/*
 * Holds the definitions behind the `extern` names in the header, which the trigger area, the door
 * and the sewing machine use as keys, class names and default values.
 */
#include "game/areas/areaNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::game::areaNames {

// GCC runs lower priorities first and objects without one last, so ordinary static objects may use
// these names in their constructors. Between files of equal priority the order is not fixed, so a
// name here must not be built from one defined elsewhere.
[[gnu::init_priority(1000)]] const Name TriggerObject{"TriggerObject"};
[[gnu::init_priority(1000)]] const Name OpenCloseDoor{"OpenCloseDoor"};
[[gnu::init_priority(1000)]] const Name SewingMachine{"SewingMachine"};
// Also the prefix `TriggerObject::init` falls back on.
[[gnu::init_priority(1000)]] const Name trigger{"trigger"};
[[gnu::init_priority(1000)]] const Name fireTrigger{"fireTrigger"};
[[gnu::init_priority(1000)]] const Name triggerObject{"triggerObject"};
[[gnu::init_priority(1000)]] const Name characterName{"characterName"};
[[gnu::init_priority(1000)]] const Name character{"character"};
[[gnu::init_priority(1000)]] const Name onEnter{"onEnter"};
[[gnu::init_priority(1000)]] const Name onLeave{"onLeave"};
[[gnu::init_priority(1000)]] const Name onFirstEnter{"onFirstEnter"};
[[gnu::init_priority(1000)]] const Name onLastLeave{"onLastLeave"};
[[gnu::init_priority(1000)]] const Name revolvingFrameTime{"revolvingFrameTime"};
[[gnu::init_priority(1000)]] const Name defaultFrameTime{"defaultFrameTime"};
// Equals what `TriggerObject::typeOf` joins from the default prefix and `onFirstEnter`; a change
// to either text has to be made here too.
[[gnu::init_priority(1000)]] const Name triggerOnFirstEnter{"trigger_onFirstEnter"};
[[gnu::init_priority(1000)]] const Name defaultRevolvingSound{"sound/plumo4/story/revolving_doors"};
[[gnu::init_priority(1000)]] const Name defaultAnim{"defaultAnim"};
[[gnu::init_priority(1000)]] const Name holdFirstFrameTime{"holdFirstFrameTime"};
[[gnu::init_priority(1000)]] const Name doHighlight{"doHighlight"};
[[gnu::init_priority(1000)]] const Name sewingMachineWorkOffset{"sewingMachineWorkOffset"};
[[gnu::init_priority(1000)]] const Name startMimic{"startMimic"};
[[gnu::init_priority(1000)]] const Name stopMimic{"stopMimic"};
[[gnu::init_priority(1000)]] const Name currentCycles{"currentCycles"};
[[gnu::init_priority(1000)]] const Name close{"close"};

}  // namespace atelier::game::areaNames
