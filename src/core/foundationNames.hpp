#pragma once

#include "core/Str.hpp"

// Keys the foundation helpers read and write.
namespace atelier::core::fnames {
inline const Name x{"x"};
inline const Name y{"y"};
inline const Name distance{"distance"};
inline const Name weight{"weight"};
inline const Name iOS{"iOS"};
inline const Name print{"print"};
inline const Name __allowCompactSerialize{"__allowCompactSerialize"};
inline const Name __allowInlineSerialize{"__allowInlineSerialize"};
}  // namespace atelier::core::fnames
