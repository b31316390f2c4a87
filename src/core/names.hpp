#pragma once

#include "core/Str.hpp"

// Keys the core reads from tables and globals. Each layer keeps one such list beside its code.
namespace atelier::core::names {
inline const Name __tostring{"__tostring"};
inline const Name __call{"__call"};
inline const Name init{"init"};
inline const Name className{"className"};
inline const Name class_{"class"};
inline const Name super{"super"};
inline const Name skipKeys{"skipKeys"};
inline const Name new_{"new"};
inline const Name superInit{"superInit"};
inline const Name classInit{"classInit"};
inline const Name setGetter{"setGetter"};
inline const Name setSetter{"setSetter"};
inline const Name setAccessors{"setAccessors"};
inline const Name classes{"classes"};
inline const Name Brim{"Brim"};
inline const Name isDevelopment{"isDevelopment"};
inline const Name errorFunction{"errorFunction"};
// keys the foundation helpers read and write
inline const Name x{"x"};
inline const Name y{"y"};
inline const Name distance{"distance"};
inline const Name weight{"weight"};
inline const Name iOS{"iOS"};
inline const Name print{"print"};
inline const Name __allowCompactSerialize{"__allowCompactSerialize"};
inline const Name __allowInlineSerialize{"__allowInlineSerialize"};
}  // namespace atelier::core::names
