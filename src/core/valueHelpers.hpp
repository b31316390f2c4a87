#pragma once

#include "core/Value.hpp"

namespace atelier::core {

class Runtime;

// Objects count as tables, as `type` reports them.
bool isTable(const Value& v);
bool isString(const Value& v);
bool isNumber(const Value& v);
bool isBoolean(const Value& v);
// A function, or a table whose handler table holds a callable `__call`.
bool isCallable(const Value& v);
// a when the engine's flag `iOS` is set, else b.
Value iOSChoice(Runtime& rt, const Value& a, const Value& b);

// `isTable`, `isString`, `isNumber`, `isBoolean`, `isCallable`, `_iOS`.
void installValueHelpers(Runtime& rt);

}  // namespace atelier::core
