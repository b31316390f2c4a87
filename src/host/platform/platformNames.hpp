#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// The keys of the store's product list.
namespace atelier::host::platformNames {
using namespace host::keys;
extern const core::Name price;
extern const core::Name currencyCode;
}  // namespace atelier::host::platformNames
