#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Binds the balloon operations on "Object" and installs `createMessageDialogDescription`,
// `MakeCurrentChapterGlobal` and `MakeCurrentLevelGlobal`.
void registerBalloonClasses(core::Runtime& rt);

}  // namespace atelier::game
