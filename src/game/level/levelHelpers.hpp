#pragma once

#include "core/Object.hpp"

namespace atelier::game {

// A field of a table or an object; nil for anything else.
core::Value fieldOf(const core::Value& v, const core::Str& name);

}  // namespace atelier::game
