#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the scene pieces read: the dial's child and frame, and the presets in `setups`.
namespace atelier::game::sceneNames {
using namespace game::keys;
using core::Name;
extern const Name txt_outline_number;
}  // namespace atelier::game::sceneNames
