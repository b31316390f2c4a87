#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// Registers the timed product button and its timer displays.
void registerTimedProductClasses(core::Runtime& rt);

}  // namespace atelier::game
