/*
 * Turns Values into C++ types and back for the bindings. fromValue and toValue strip references
 * and const from the type and pick a Convert specialization, each a from/to pair. The primary
 * template is declared but not defined, so a type with no specialization fails to compile.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Table.hpp"

namespace atelier::core {

// Conversions between typed C++ members and values, used by the bindings.
template <class T, class = void>
struct Convert;

template <>
struct Convert<Value> {
    static Value from(const Value& v) { return v; }
    static Value to(Value v) { return v; }
};
template <>
struct Convert<bool> {
    static bool from(const Value& v) { return v.truthy(); }
    static Value to(bool b) { return Value(b); }
};
template <class N>
struct Convert<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
    static N from(const Value& v) {
        if constexpr (std::is_integral_v<N>) {
            return static_cast<N>(v.asInt(0));
        } else {
            return static_cast<N>(v.asNumber(0));
        }
    }
    // Numbers travel as double, so a 64-bit integer beyond 2^53 can lose its low digits.
    static Value to(N n) { return Value(static_cast<double>(n)); }
};
template <>
struct Convert<std::string> {
    // A number gives its text and any other non-string an empty one, so a mismatch is not
    // reported.
    static std::string from(const Value& v) { return v.isString() ? v.asString() : v.isNumber() ? v.describe() : std::string(); }
    static Value to(const std::string& s) { return Value(s); }
};
template <>
struct Convert<Str> {
    static Str from(const Value& v) { return v.isString() ? v.asStr() : Str(v.isNumber() ? v.describe() : std::string()); }
    static Value to(const Str& s) { return Value(s); }
};
template <>
struct Convert<TablePtr> {
    static TablePtr from(const Value& v) { return v.asTable(); }
    static Value to(const TablePtr& t) { return Value(t); }
};
template <>
struct Convert<FunctionPtr> {
    static FunctionPtr from(const Value& v) { return v.asFunction(); }
    static Value to(const FunctionPtr& f) { return Value(f); }
};
template <>
struct Convert<ObjectRef> {
    static ObjectRef from(const Value& v) { return v.asObjectRef(); }
    static Value to(const ObjectRef& o) { return Value(o); }
};
// Covers a pointer to any class derived from Object; objectCast narrows on the way in, and the way
// out widens to Object.
template <class P>
struct Convert<P*, std::enable_if_t<std::is_base_of_v<Object, P>>> {
    static P* from(const Value& v) { return objectCast<P>(v.asObject()); }
    static Value to(const P* p) { return Value(static_cast<const Object*>(p)); }
};

template <class T>
using Plain = std::remove_cvref_t<T>;

template <class T>
Plain<T> fromValue(const Value& v) {
    return Convert<Plain<T>>::from(v);
}
template <class T>
Value toValue(T&& x) {
    // Forwarding lets an rvalue Value be moved into `to` rather than copied.
    return Convert<Plain<T>>::to(std::forward<T>(x));
}

}  // namespace atelier::core
