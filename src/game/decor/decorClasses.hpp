#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Declares the staging and decorative node classes: the camera, particle holders, point
// collections, cutscene points and the moving decorations.
void registerDecorClasses(core::Runtime& rt);

}  // namespace atelier::game
