/*
 * Defines the names the event code uses for globals, classes, hooks and description keys. Their
 * declarations in the header are extern, which gives these constants external linkage; a const at
 * namespace scope would otherwise be private to this file. Case matters: EventManager is the class
 * and eventManager the global object that holds its instance.
 */
#include "host/events/eventNames.hpp"

// Each name is made once, here, before any other static object of the program: a header
// that defined them inline would make every file that includes it check them all again.
namespace atelier::host::eventNames {

// Objects with an init_priority are constructed before those without one, across all files, so a
// static object elsewhere can use these names in its constructor. A name added without the
// attribute would lose that guarantee.
[[gnu::init_priority(1000)]] const Name EventManager{"EventManager"};
[[gnu::init_priority(1000)]] const Name eventManager{"eventManager"};
[[gnu::init_priority(1000)]] const Name EventBar{"EventBar"};
[[gnu::init_priority(1000)]] const Name eventBar{"eventBar"};
[[gnu::init_priority(1000)]] const Name onEventTrigger{"onEventTrigger"};
[[gnu::init_priority(1000)]] const Name onEventEnded{"onEventEnded"};
[[gnu::init_priority(1000)]] const Name onPassStep{"onPassStep"};
[[gnu::init_priority(1000)]] const Name onStepsChanged{"onStepsChanged"};
[[gnu::init_priority(1000)]] const Name onFailStep{"onFailStep"};
[[gnu::init_priority(1000)]] const Name onRemoveStep{"onRemoveStep"};
[[gnu::init_priority(1000)]] const Name onProgressChanged{"onProgressChanged"};
[[gnu::init_priority(1000)]] const Name onEventEnd{"onEventEnd"};
[[gnu::init_priority(1000)]] const Name onCreateEventPassedEffect{"onCreateEventPassedEffect"};
[[gnu::init_priority(1000)]] const Name eventSteps{"eventSteps"};
[[gnu::init_priority(1000)]] const Name scoreOneDone{"scoreOneDone"};
[[gnu::init_priority(1000)]] const Name scoreAllDone{"scoreAllDone"};
[[gnu::init_priority(1000)]] const Name eventText{"eventText"};
[[gnu::init_priority(1000)]] const Name undecidedSteps{"undecidedSteps"};
[[gnu::init_priority(1000)]] const Name event_bar_circle{"event_bar_circle"};
[[gnu::init_priority(1000)]] const Name event_bar_circle_no_progress{"event_bar_circle_no_progress"};
[[gnu::init_priority(1000)]] const Name FloaterEventScore{"FloaterEventScore"};
[[gnu::init_priority(1000)]] const Name eventScore{"eventScore"};
[[gnu::init_priority(1000)]] const Name EVENT_STEP_BONUS{"EVENT_STEP_BONUS"};

}  // namespace atelier::host::eventNames
