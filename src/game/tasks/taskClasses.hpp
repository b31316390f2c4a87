#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The game's side of the task runner: the task system extended in place (and installed as
// `taskSystem`), `evaluateActorSetting` on every task, and the game's task classes.
void registerTaskClasses(core::Runtime& rt);

}  // namespace atelier::game
