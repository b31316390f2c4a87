#pragma once

#include "core/Str.hpp"

namespace atelier::host::names {
inline const core::Name texts{"texts"};
}  // namespace atelier::host::names
