#pragma once

#include <vector>

#include "core/Table.hpp"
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
// A field of a table or of an object (through the object's look-up); nil for anything else.
Value fieldOf(const Value& v, const Str& name);
// The objects of class T in a list value, in order; anything else in the list is skipped.
template <class T>
std::vector<T*> objectsIn(const Value& list) {
    std::vector<T*> found;
    if (const TablePtr& t = list.asTable()) {
        for (const Value& v : t->array()) {
            if (auto* o = v.as<T>()) found.push_back(o);
        }
    }
    return found;
}
// a when the engine's flag `iOS` is set, else b.
Value iOSChoice(Runtime& rt, const Value& a, const Value& b);

// `isTable`, `isString`, `isNumber`, `isBoolean`, `isCallable`, `_iOS`.
void installValueHelpers(Runtime& rt);

}  // namespace atelier::core
