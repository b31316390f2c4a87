#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the event side of the level core reads and binds, interned once.
namespace atelier::host::eventNames {
using namespace host::keys;
using core::Name;
inline const Name Event{"Event"};
inline const Name EventBar{"EventBar"};
inline const Name EventManager{"EventManager"};
inline const Name eventManager{"eventManager"};
inline const Name bar{"bar"};
inline const Name eventSteps{"eventSteps"};
inline const Name eventStepsPassed{"eventStepsPassed"};
inline const Name eventStepsFailed{"eventStepsFailed"};
inline const Name eventStepsAdded{"eventStepsAdded"};
inline const Name ended{"ended"};
inline const Name passed{"passed"};
inline const Name progress{"progress"};
inline const Name eventText{"eventText"};
inline const Name scoreOneDone{"scoreOneDone"};
inline const Name scoreAllDone{"scoreAllDone"};
inline const Name passStep{"passStep"};
inline const Name failStep{"failStep"};
inline const Name removeStep{"removeStep"};
inline const Name setProgress{"setProgress"};
inline const Name eventTrigger{"eventTrigger"};
inline const Name onEventInitialize{"onEventInitialize"};
inline const Name onEventStart{"onEventStart"};
inline const Name onEventTick{"onEventTick"};
inline const Name onEventTrigger{"onEventTrigger"};
inline const Name onEventEnded{"onEventEnded"};
inline const Name onPassStep{"onPassStep"};
inline const Name onSetupEvent{"onSetupEvent"};
inline const Name onStepsChanged{"onStepsChanged"};
inline const Name onFailStep{"onFailStep"};
inline const Name onRemoveStep{"onRemoveStep"};
inline const Name onProgressChanged{"onProgressChanged"};
inline const Name onEventEnd{"onEventEnd"};
inline const Name onCreateEventPassedEffect{"onCreateEventPassedEffect"};
}  // namespace atelier::host::eventNames
