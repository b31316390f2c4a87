#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

#include "core/Str.hpp"

namespace atelier::core {

class Table;
class Function;
class Object;
class Value;

using TablePtr = std::shared_ptr<Table>;
using FunctionPtr = std::shared_ptr<Function>;
using Values = std::vector<Value>;

// What keeps an object's identity alive after the object itself is gone, so weak
// references can tell. The object clears `object` in its destructor.
struct LifeToken {
    Object* object;
};

// A weak reference to an object: reads as nil once the object is gone.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(const Object* object);
    explicit ObjectRef(std::shared_ptr<LifeToken> token) : token_(std::move(token)) {}

    Object* get() const { return token_ ? token_->object : nullptr; }
    template <class T>
    T* as() const { return dynamic_cast<T*>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    Object* operator->() const { return get(); }
    const LifeToken* identity() const { return token_.get(); }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.token_ == b.token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

enum class Type : std::uint8_t { Nil, Boolean, Number, String, Table, Function, Object };

const char* typeName(Type type);

// A dynamic value: what data, setup tables and by-name access deal in.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}                                 // NOLINT
    Value(bool b) : v_(b) {}                                 // NOLINT
    Value(double n) : v_(n) {}                               // NOLINT
    Value(int n) : v_(static_cast<double>(n)) {}             // NOLINT
    Value(long n) : v_(static_cast<double>(n)) {}            // NOLINT
    Value(long long n) : v_(static_cast<double>(n)) {}       // NOLINT
    Value(unsigned n) : v_(static_cast<double>(n)) {}        // NOLINT
    Value(unsigned long n) : v_(static_cast<double>(n)) {}   // NOLINT
    Value(Str s) : v_(std::move(s)) {}                       // NOLINT
    Value(const char* s) : v_(Str(s)) {}                     // NOLINT
    Value(const std::string& s) : v_(Str(s)) {}              // NOLINT
    Value(std::string_view s) : v_(Str(s)) {}                // NOLINT
    Value(TablePtr t);                                       // NOLINT
    Value(FunctionPtr f);                                    // NOLINT
    Value(ObjectRef o);                                      // NOLINT
    Value(const Object* o) : Value(ObjectRef(o)) {}          // NOLINT
    // Any other pointer would silently turn into a boolean.
    template <class T>
        requires(!std::is_base_of_v<Object, T> && !std::is_same_v<T, const char> && !std::is_same_v<T, char>)
    Value(T*) = delete;

    Type type() const;
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<Str>(v_); }
    bool isTable() const { return std::holds_alternative<TablePtr>(v_); }
    bool isFunction() const { return std::holds_alternative<FunctionPtr>(v_); }
    bool isObject() const { return type() == Type::Object; }
    // Holds an object reference, alive or gone: tells a removed object from an absent value.
    bool isObjectRef() const { return std::holds_alternative<ObjectRef>(v_); }
    // A whole number that fits a 64-bit integer.
    bool isInteger() const;
    // Lua truth: everything but nil and false.
    bool truthy() const;
    bool isFalse() const { return isBool() && !std::get<bool>(v_); }

    bool asBool() const { return isBool() && std::get<bool>(v_); }
    double asNumber(double fallback = 0) const { return isNumber() ? std::get<double>(v_) : fallback; }
    std::int64_t asInt(std::int64_t fallback = 0) const;
    const Str& asStr() const;  // the empty text when not a string
    const std::string& asString() const { return asStr().str(); }
    const TablePtr& asTable() const;    // null when not a table
    const FunctionPtr& asFunction() const;  // null when not a function
    Object* asObject() const;           // null when not a live object
    ObjectRef asObjectRef() const;
    template <class T>
    T* as() const { return dynamic_cast<T*>(asObject()); }

    // Identity for tables, functions and objects; value equality otherwise.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }
    std::size_t hash() const;

    // A short description for messages: the text itself, the number, "table", the class name.
    std::string describe() const;

private:
    std::variant<std::monostate, bool, double, Str, TablePtr, FunctionPtr, ObjectRef> v_;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.hash(); }
};

// The text of a number as data shows it: whole numbers without a fraction, others with up to 14 digits.
std::string numberToString(double n);

}  // namespace atelier::core
