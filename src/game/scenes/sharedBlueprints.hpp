#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The six setup tables level objects share, stored by name in `blueprints` (made when absent,
// with `dialogs` and `setups`): `progressbar_big`, `progressbar_fix_label`, `coffee_timer`,
// `click_to_continue`, `skip_story`, `product_chooser`. Presets from `setups` are copied in
// first and the blueprint's own keys laid over them.
void registerSharedBlueprints(core::Runtime& rt);

}  // namespace atelier::game
