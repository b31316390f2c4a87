#pragma once

#include "core/Str.hpp"

// Keys the core reads from tables and globals. Each layer keeps one such list beside its code.
namespace atelier::core::names {
extern const Name __tostring;
extern const Name __call;
extern const Name init;
extern const Name className;
extern const Name class_;
extern const Name super;
extern const Name skipKeys;
extern const Name new_;
extern const Name superInit;
extern const Name classInit;
extern const Name setGetter;
extern const Name setSetter;
extern const Name setAccessors;
extern const Name classes;
extern const Name Brim;
extern const Name isDevelopment;
extern const Name errorFunction;
// keys the foundation helpers read and write
extern const Name x;
extern const Name y;
extern const Name distance;
extern const Name weight;
extern const Name iOS;
extern const Name print;
extern const Name __allowCompactSerialize;
extern const Name __allowInlineSerialize;
}  // namespace atelier::core::names
