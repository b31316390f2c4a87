#pragma once

#include "core/Runtime.hpp"

namespace atelier::game {

// The map's setup tables: the five kinds of level node (`map_scene_day`, `map_scene_tailor`,
// `map_scene_reward_day`, `map_scene_challenge`, `map_scene_endless`), the heroine and shop
// buttons (`heroButton`, `shopButton`), the chapter shortcut (`chapterButton`), in `blueprints`;
// and the map dialog "map_world" in `dialogs`.
void registerMapBlueprints(core::Runtime& rt);

// The chapter background art: "ch1" to "ch6", all hidden, each with its picture and effects.
core::TablePtr chapterBackgroundArt();

}  // namespace atelier::game
