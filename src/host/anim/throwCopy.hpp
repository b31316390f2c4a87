#pragma once

#include "host/nodes/geometry.hpp"

namespace atelier::host {

class GameNode;
class ModifierRoot;
class Sprite;

// How long a thrown copy flies, whatever the distance.
inline constexpr double kThrowFlightMs = 500;

// A copy of the sprite's picture put on `layer` (the sprite's parent when none) at `from`,
// flying to `to` in `kThrowFlightMs` and removed on landing. The handle ends on landing, so
// what is chained on it with `atEnd` runs then.
ModifierRoot& throwCopy(Sprite& sprite, Point from, Point to, GameNode* layer);

}  // namespace atelier::host
