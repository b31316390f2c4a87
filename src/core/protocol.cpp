#include "core/protocol.hpp"

#include "core/Function.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::core {

bool respondsTo(const Object& object, const Str& name) { return isCallable(object.get(name)); }

std::optional<Values> callIfBound(Object* object, const Str& name, const Values& args) {
    if (!object || !respondsTo(*object, name)) return std::nullopt;
    return object->call(name, args);
}

std::optional<Values> callIfBound(const Value& target, const Str& name, const Values& args) {
    return callIfBound(target.asObject(), name, args);
}

Value askIfBound(Object* object, const Str& name, const Values& args) {
    std::optional<Values> out = callIfBound(object, name, args);
    return out ? first(*out) : Value();
}

Value askIfBound(const Value& target, const Str& name, const Values& args) { return askIfBound(target.asObject(), name, args); }

}  // namespace atelier::core
