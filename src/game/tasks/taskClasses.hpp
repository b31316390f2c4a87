#pragma once

#include "host/Engine.hpp"

namespace atelier::game {

// The game's side of the task runner: the task system extended in place (and installed as
// `taskSystem`), `evaluateActorSetting` on every task, the game's task classes with the caption
// dialogs, and the lengths of the story movies (`movieLengths`, from the content's
// "script/Movies" when it has one).
void registerTaskClasses(host::Engine& engine);

}  // namespace atelier::game
