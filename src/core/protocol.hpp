#pragma once

#include <optional>

#include "core/Object.hpp"

namespace atelier::core {

// The object protocol for operations that may or may not be there: hooks a class or data may
// define ("when the object has onWorkUpdate"), broadcasts to whatever answers. A function stored
// on the object counts as much as a method of its class. Where the C++ type is known and data
// cannot replace the operation, call the typed member instead.

// True when the object answers to the operation.
bool respondsTo(const Object& object, const Str& name);
inline bool respondsTo(const Object* object, const Str& name) { return object && respondsTo(*object, name); }

// Calls the operation when the object answers to it: its results, or nullopt when it does not.
std::optional<Values> callIfBound(Object* object, const Str& name, const Values& args = {});
std::optional<Values> callIfBound(const Value& target, const Str& name, const Values& args = {});

// The first result of the operation, nil when the object does not answer to it (or gave none).
Value askIfBound(Object* object, const Str& name, const Values& args = {});
Value askIfBound(const Value& target, const Str& name, const Values& args = {});

}  // namespace atelier::core
