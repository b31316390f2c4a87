#pragma once

#include "core/Runtime.hpp"

namespace atelier::host {

// Registers the scene, transition and dialog classes on their bases.
void registerSceneClasses(core::Runtime& rt);

}  // namespace atelier::host
