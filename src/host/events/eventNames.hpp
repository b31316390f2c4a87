#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the event side of the level core reads and the hooks it calls by name, interned once.
namespace atelier::host::eventNames {
using namespace host::keys;
using core::Name;
inline const Name EventManager{"EventManager"};
inline const Name eventManager{"eventManager"};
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
}  // namespace atelier::host::eventNames
