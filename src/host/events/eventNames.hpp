#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the event side of the level core reads and the hooks it calls by name, interned once.
namespace atelier::host::eventNames {
using namespace host::keys;
using core::Name;
extern const Name EventManager;
extern const Name eventManager;
extern const Name EventBar;
extern const Name eventBar;
// the event's own hooks
extern const Name onEventTrigger;
extern const Name onEventEnded;
extern const Name onPassStep;
// the bar's hooks
extern const Name onStepsChanged;
extern const Name onFailStep;
extern const Name onRemoveStep;
extern const Name onProgressChanged;
extern const Name onEventEnd;
extern const Name onCreateEventPassedEffect;
// the description's shared keys
extern const Name eventSteps;
extern const Name scoreOneDone;
extern const Name scoreAllDone;
extern const Name eventText;
extern const Name undecidedSteps;
// the two bars the engine chooses from
extern const Name event_bar_circle;
extern const Name event_bar_circle_no_progress;
// the floater of an event's score
extern const Name FloaterEventScore;
extern const Name eventScore;
extern const Name EVENT_STEP_BONUS;
}  // namespace atelier::host::eventNames
