#include "core/Value.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Table.hpp"

namespace atelier::core {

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
    if (t) v_ = std::move(t);
}
Value::Value(FunctionPtr f) {
    if (f) v_ = std::move(f);
}
Value::Value(ObjectRef o) {
    if (o) v_ = std::move(o);
}

bool Value::isInteger() const {
    if (!isNumber()) return false;
    const double d = std::get<double>(v_);
    return std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18;
}

std::int64_t Value::asInt(std::int64_t fallback) const {
    if (!isNumber()) return fallback;
    const double d = std::get<double>(v_);
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return fallback;
    return static_cast<std::int64_t>(d);
}

const Str& Value::emptyStr() {
    static const Str empty;
    return empty;
}

const TablePtr& Value::noTable() {
    static const TablePtr none;
    return none;
}

const FunctionPtr& Value::noFunction() {
    static const FunctionPtr none;
    return none;
}

ObjectRef Value::asObjectRef() const {
    if (const auto* o = std::get_if<ObjectRef>(&v_)) {
        if (*o) return *o;
    }
    return {};
}

bool operator==(const Value& a, const Value& b) {
    const Type ta = a.type();
    if (ta != b.type()) return false;
    switch (ta) {
        case Type::Nil: return true;
        case Type::Boolean: return std::get<bool>(a.v_) == std::get<bool>(b.v_);
        case Type::Number: return std::get<double>(a.v_) == std::get<double>(b.v_);
        case Type::String: return std::get<Str>(a.v_) == std::get<Str>(b.v_);
        case Type::Table: return std::get<TablePtr>(a.v_) == std::get<TablePtr>(b.v_);
        case Type::Function: return std::get<FunctionPtr>(a.v_) == std::get<FunctionPtr>(b.v_);
        case Type::Object: return std::get<ObjectRef>(a.v_) == std::get<ObjectRef>(b.v_);
    }
    return false;
}

std::size_t Value::hash() const {
    switch (type()) {
        case Type::Nil: return 0;
        case Type::Boolean: return std::get<bool>(v_) ? 1 : 2;
        case Type::Number: {
            const double d = std::get<double>(v_);
            return std::hash<double>{}(d == 0 ? 0.0 : d);
        }
        case Type::String: return std::get<Str>(v_).hash();
        case Type::Table: return std::hash<const void*>{}(std::get<TablePtr>(v_).get());
        case Type::Function: return std::hash<const void*>{}(std::get<FunctionPtr>(v_).get());
        case Type::Object: return std::hash<const void*>{}(std::get<ObjectRef>(v_).identity());
    }
    return 0;
}

std::string numberToString(double n) {
    if (std::isnan(n)) return n != n ? "nan" : "-nan";
    if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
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
        case Type::Boolean: return std::get<bool>(v_) ? "true" : "false";
        case Type::Number: return numberToString(std::get<double>(v_));
        case Type::String: return std::get<Str>(v_).str();
        case Type::Table: return "table";
        case Type::Function: return "function";
        case Type::Object: return asObject()->toText();
    }
    return "nil";
}

}  // namespace atelier::core
