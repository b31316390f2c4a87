#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The six setup tables level objects share, stored by name in `blueprints` (made when absent,
// with `dialogs` and `setups`): `progressbar_big`, `progressbar_fix_label`, `coffee_timer`,
// `click_to_continue`, `skip_story`, `product_chooser`. Presets from `setups` are copied in
// first and the blueprint's own keys laid over them.
void registerSharedBlueprints(core::Runtime& rt);

// A new setup: the preset's keys (a table of `setups`, or nothing), then `own` laid over them.
core::TablePtr withPreset(const core::Value& preset, std::initializer_list<std::pair<core::Value, core::Value>> own);

}  // namespace atelier::game
