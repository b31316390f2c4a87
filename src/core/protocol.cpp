/*
 * Looks an operation up by name on an object and calls it only when the value found is callable.
 * The Value overloads unwrap the object and forward to the pointer forms, and `askIfBound` goes
 * through `callIfBound`, so the null check and the call sit in one place.
 */
#include "core/protocol.hpp"

#include "core/CallArgs.hpp"
#include "core/Function.hpp"
#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::core {

bool respondsTo(const Object& object, const Str& name) { return isCallable(object.get(name)); }

std::optional<Values> callIfBound(Object* object, const Str& name, const Values& args) {
    if (!object) return std::nullopt;
    // One look-up: what `call` would find is what answers.
    const Value fn = object->get(name);
    if (!isCallable(fn)) return std::nullopt;
    const CallArgs full(object, args);
    return object->runtime().call(fn, full.values());
}

std::optional<Values> callIfBound(const Value& target, const Str& name, const Values& args) {
    return callIfBound(target.asObject(), name, args);
}

// A nil result does not tell a missing operation from one that answered nil; `callIfBound` keeps
// them apart.
Value askIfBound(Object* object, const Str& name, const Values& args) {
    std::optional<Values> out = callIfBound(object, name, args);
    return out ? first(*out) : Value();
}

Value askIfBound(const Value& target, const Str& name, const Values& args) { return askIfBound(target.asObject(), name, args); }

}  // namespace atelier::core
