#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the event side of the level core reads and the hooks it calls by name, interned once.
namespace atelier::host::eventNames {
using namespace host::keys;
using core::Name;
inline const Name EventManager{"EventManager"};
inline const Name eventManager{"eventManager"};
inline const Name EventBar{"EventBar"};
inline const Name eventBar{"eventBar"};
// the event's own hooks
inline const Name onEventTrigger{"onEventTrigger"};
inline const Name onEventEnded{"onEventEnded"};
inline const Name onPassStep{"onPassStep"};
// the bar's hooks
inline const Name onStepsChanged{"onStepsChanged"};
inline const Name onFailStep{"onFailStep"};
inline const Name onRemoveStep{"onRemoveStep"};
inline const Name onProgressChanged{"onProgressChanged"};
inline const Name onEventEnd{"onEventEnd"};
inline const Name onCreateEventPassedEffect{"onCreateEventPassedEffect"};
// the description's shared keys
inline const Name eventSteps{"eventSteps"};
inline const Name scoreOneDone{"scoreOneDone"};
inline const Name scoreAllDone{"scoreAllDone"};
inline const Name eventText{"eventText"};
inline const Name undecidedSteps{"undecidedSteps"};
// the two bars the engine chooses from
inline const Name event_bar_circle{"event_bar_circle"};
inline const Name event_bar_circle_no_progress{"event_bar_circle_no_progress"};
// the floater of an event's score
inline const Name FloaterEventScore{"FloaterEventScore"};
inline const Name eventScore{"eventScore"};
inline const Name EVENT_STEP_BONUS{"EVENT_STEP_BONUS"};
}  // namespace atelier::host::eventNames
