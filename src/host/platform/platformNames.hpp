#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// The keys of the store's product list.
namespace atelier::host::platformNames {
using namespace host::keys;
inline const core::Name price{"price"};
inline const core::Name currencyCode{"currencyCode"};
}  // namespace atelier::host::platformNames
