#pragma once

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

// A one-off burst of an emitter of "particles/effects" on the level at a point of the game
// layer, started at once; it goes when it has played.
void burstOnLevel(core::Runtime& rt, const core::Value& emitter, host::Point at);

// Queues a task of that class on the object, its keys given.
core::Value queueOn(host::GameNode& object, const core::Str& taskClass, core::TablePtr keys);

}  // namespace atelier::game
