/*
 * Gives dynamic values their out-of-line behaviour: building the held kinds, comparing, hashing,
 * and turning into integers or text. Equality, hashing and description all branch on type(), which
 * reports an object reference as nil once its object is gone, so a dead reference acts as nil in
 * each of them. Equality and hashing must change together, because table look-ups start from the
 * hash and then compare keys.
 */
#include "core/Value.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Table.hpp"

namespace atelier::core {

// A null object leaves the token empty, so the reference reads as nil from the start.
ObjectRef::ObjectRef(const Object* object) {
    if (object) token_ = object->lifeToken();
}

const char* typeName(Type type) {
    switch (type) {
        case Type::Nil: return "nil";
        case Type::Boolean: return "boolean";
        case Type::Number: return "number";
        case Type::String: return "string";
        case Type::Table: return "table";
        case Type::Function: return "function";
        case Type::Object: return "object";
    }
    return "nil";
}

Value::Value(TablePtr t) {
    // A null pointer leaves the value nil, so a table built here is never null; the union member
    // is not alive yet, hence the placement new.
    if (!t) return;
    new (&t_) TablePtr(std::move(t));
    kind_ = kTable;
}
Value::Value(FunctionPtr f) {
    if (!f) return;
    new (&f_) FunctionPtr(std::move(f));
    kind_ = kFunction;
}
Value::Value(ObjectRef o) {
    if (!o) return;
    new (&o_) ObjectRef(std::move(o));
    kind_ = kObject;
}

bool Value::isInteger() const {
    if (!isNumber()) return false;
    const double d = n_;
    // The bound lies just under 2^63 (about 9.223e18), so a number that passes can be cast to 64
    // bits.
    return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18;
}

std::int64_t Value::asInt(std::int64_t fallback) const {
    if (!isNumber()) return fallback;
    const double d = n_;
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return fallback;
    // The cast drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<std::int64_t>(d);
}

const Str& Value::emptyStr() {
    static const Str empty;
    return empty;
}

// Shared by asTable(), which returns a reference and so needs a null pointer that outlives the
// call.
const TablePtr& Value::noTable() {
    static const TablePtr none;
    return none;
}

const FunctionPtr& Value::noFunction() {
    static const FunctionPtr none;
    return none;
}

ObjectRef Value::asObjectRef() const {
    if (kind_ == kObject && o_) return o_;
    return {};
}

bool operator==(const Value& a, const Value& b) {
    const Type ta = a.type();
    if (ta != b.type()) return false;
    switch (ta) {
        case Type::Nil: return true;
        case Type::Boolean: return a.b_ == b.b_;
        case Type::Number: return a.n_ == b.n_;
        case Type::String: return a.s_ == b.s_;
        case Type::Table: return a.t_ == b.t_;
        case Type::Function: return a.f_ == b.f_;
        case Type::Object: return a.o_ == b.o_;
    }
    return false;
}

std::size_t Value::hash() const {
    switch (type()) {
        case Type::Nil: return 0;
        case Type::Boolean: return b_ ? 1 : 2;
        case Type::Number: {
            // The bits as they are: table indexes spread them before use.
            const double d = n_ == 0 ? 0.0 : n_;
            // Zero of either sign hashes alike, since -0 == 0 and equal keys need equal hashes.
            return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(d));
        }
        case Type::String: return s_.hash();
        case Type::Table: return std::hash<const void*>{}(t_.get());
        case Type::Function: return std::hash<const void*>{}(f_.get());
        case Type::Object: return std::hash<const void*>{}(o_.identity());
    }
    return 0;
}

std::string numberToString(double n) {
    if (std::isnan(n)) return n != n ? "nan" : "-nan";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
    // Whole numbers below 1e15 print as integers, so 3.0 gives "3" and -0.0 gives "0"; 1e15 itself
    // falls through and gives "1e+15".
    if (n == std::floor(n) && std::fabs(n) < 1e15) {
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(n)).ptr;
        return std::string(buf, end);
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::string Value::describe() const {
    switch (type()) {
        case Type::Nil: return "nil";
        case Type::Boolean: return b_ ? "true" : "false";
        case Type::Number: return numberToString(n_);
        case Type::String: return s_.str();
        case Type::Table: return "table";
        case Type::Function: return "function";
        case Type::Object: return asObject()->toText();
    }
    return "nil";
}

}  // namespace atelier::core
