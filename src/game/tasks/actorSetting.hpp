#pragma once

#include "core/Object.hpp"

namespace atelier::game {

// A task setting that may be a condition (`evaluateActorSetting` of every task): absent is
// true; a text is read as an expression of `actor` and `task` (one that does not read gives
// nil); a callable, the read text included, holds unless it answers false; any other value is
// itself. The expression reaches the runtime's globals and nothing else.
core::Value evaluateActorSetting(core::Object& task, const core::Value& key);

// Adds `evaluateActorSetting` to the engine's base task class.
void installActorSetting(core::Runtime& rt);

}  // namespace atelier::game
