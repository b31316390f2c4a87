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
#include "core/objectCast.hpp"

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
    T* as() const { return objectCast<std::remove_const_t<T>>(get()); }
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

    Type type() const {
        switch (v_.index()) {
            case 0: return Type::Nil;
            case 1: return Type::Boolean;
            case 2: return Type::Number;
            case 3: return Type::String;
            case 4: return Type::Table;
            case 5: return Type::Function;
            default: return std::get_if<ObjectRef>(&v_)->get() ? Type::Object : Type::Nil;
        }
    }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return v_.index() == 1; }
    bool isNumber() const { return v_.index() == 2; }
    bool isString() const { return v_.index() == 3; }
    bool isTable() const { return v_.index() == 4; }
    bool isFunction() const { return v_.index() == 5; }
    bool isObject() const { return type() == Type::Object; }
    // Holds an object reference, alive or gone: tells a removed object from an absent value.
    bool isObjectRef() const { return v_.index() == 6; }
    // A whole number that fits a 64-bit integer.
    bool isInteger() const;
    // Lua truth: everything but nil and false.
    bool truthy() const {
        switch (v_.index()) {
            case 0: return false;
            case 1: return *std::get_if<bool>(&v_);
            case 6: return std::get_if<ObjectRef>(&v_)->get() != nullptr;
            default: return true;
        }
    }
    bool isFalse() const { return isBool() && !*std::get_if<bool>(&v_); }

    bool asBool() const { return isBool() && *std::get_if<bool>(&v_); }
    double asNumber(double fallback = 0) const { return isNumber() ? *std::get_if<double>(&v_) : fallback; }
    std::int64_t asInt(std::int64_t fallback = 0) const;
    // The empty text when not a string.
    const Str& asStr() const {
        const Str* s = std::get_if<Str>(&v_);
        return s ? *s : emptyStr();
    }
    const std::string& asString() const { return asStr().str(); }
    // Null when not a table.
    const TablePtr& asTable() const {
        const TablePtr* t = std::get_if<TablePtr>(&v_);
        return t ? *t : noTable();
    }
    // Null when not a function.
    const FunctionPtr& asFunction() const {
        const FunctionPtr* f = std::get_if<FunctionPtr>(&v_);
        return f ? *f : noFunction();
    }
    // Null when not a live object.
    Object* asObject() const {
        const ObjectRef* o = std::get_if<ObjectRef>(&v_);
        return o ? o->get() : nullptr;
    }
    ObjectRef asObjectRef() const;
    template <class T>
    T* as() const { return objectCast<std::remove_const_t<T>>(asObject()); }

    // Identity for tables, functions and objects; value equality otherwise.
    friend bool operator==(const Value& a, const Value& b);
    friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }
    std::size_t hash() const;

    // A short description for messages: the text itself, the number, "table", the class name.
    std::string describe() const;

private:
    static const Str& emptyStr();
    static const TablePtr& noTable();
    static const FunctionPtr& noFunction();

    std::variant<std::monostate, bool, double, Str, TablePtr, FunctionPtr, ObjectRef> v_;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.hash(); }
};

// The text of a number as data shows it: whole numbers without a fraction, others with up to 14 digits.
std::string numberToString(double n);

}  // namespace atelier::core
