#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The chapter shop and the variant dialogs: their classes, their descriptions in `dialogs` and
// the shop's blueprints.
void registerShopClasses(core::Runtime& rt);

}  // namespace atelier::game
