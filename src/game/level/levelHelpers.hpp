#pragma once

#include "core/Object.hpp"

namespace atelier::game {

// A field of a table or an object; nil for anything else.
core::Value fieldOf(const core::Value& v, const core::Str& name);

// An object's operation or a table's callable field, both as data would call them.
bool answers(const core::Value& target, const core::Str& op);
// Calls it with the target first; nothing for a target that is neither.
core::Values callOn(core::Runtime& rt, const core::Value& target, const core::Str& op, core::Values args);

}  // namespace atelier::game
