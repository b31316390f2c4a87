#pragma once

#include "core/Object.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::game {

using core::fieldOf;

// An object's operation or a table's callable field, both as data would call them.
bool answers(const core::Value& target, const core::Str& op);
// Calls it with the target first; nothing for a target that is neither.
core::Values callOn(core::Runtime& rt, const core::Value& target, const core::Str& op, core::Values args);

}  // namespace atelier::game
