#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <new>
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
    Value() noexcept {}
    Value(std::nullptr_t) noexcept {}                             // NOLINT
    Value(bool b) noexcept : kind_(kBool) { b_ = b; }             // NOLINT
    Value(double n) noexcept : n_(n), kind_(kNumber) {}           // NOLINT
    Value(int n) noexcept : Value(static_cast<double>(n)) {}      // NOLINT
    Value(long n) noexcept : Value(static_cast<double>(n)) {}     // NOLINT
    Value(long long n) noexcept : Value(static_cast<double>(n)) {}      // NOLINT
    Value(unsigned n) noexcept : Value(static_cast<double>(n)) {}       // NOLINT
    Value(unsigned long n) noexcept : Value(static_cast<double>(n)) {}  // NOLINT
    Value(Str s) noexcept : s_(std::move(s)), kind_(kString) {}   // NOLINT
    Value(const char* s) : Value(Str(s)) {}                       // NOLINT
    Value(const std::string& s) : Value(Str(s)) {}                // NOLINT
    Value(std::string_view s) : Value(Str(s)) {}                  // NOLINT
    Value(TablePtr t);                                       // NOLINT
    Value(FunctionPtr f);                                    // NOLINT
    Value(ObjectRef o);                                      // NOLINT
    Value(const Object* o) : Value(ObjectRef(o)) {}          // NOLINT
    // Any other pointer would silently turn into a boolean.
    template <class T>
        requires(!std::is_base_of_v<Object, T> && !std::is_same_v<T, const char> && !std::is_same_v<T, char>)
    Value(T*) = delete;

    // Copies and moves by kind: the plain kinds are copied as they are, the held ones through
    // their own copy. A moved-from value keeps its kind, holding the moved-from member.
    Value(const Value& other) : kind_(other.kind_) {
        if (other.plain()) {
            n_ = other.n_;
        } else {
            copyHeld(other);
        }
    }
    Value(Value&& other) noexcept : kind_(other.kind_) {
        if (other.plain()) {
            n_ = other.n_;
        } else {
            moveHeld(std::move(other));
        }
    }
    Value& operator=(const Value& other) {
        if (plain() && other.plain()) {
            n_ = other.n_;
            kind_ = other.kind_;
        } else if (this != &other) {
            Value copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (plain() && other.plain()) {
            n_ = other.n_;
            kind_ = other.kind_;
        } else if (this != &other) {
            if (kind_ == other.kind_) {
                moveAssignHeld(std::move(other));
            } else {
                destroyHeld();
                kind_ = other.kind_;
                if (other.plain()) {
                    n_ = other.n_;
                } else {
                    moveHeld(std::move(other));
                }
            }
        }
        return *this;
    }
    ~Value() {
        if (!plain()) destroyHeld();
    }

    Type type() const {
        switch (kind_) {
            case kNil: return Type::Nil;
            case kBool: return Type::Boolean;
            case kNumber: return Type::Number;
            case kString: return Type::String;
            case kTable: return Type::Table;
            case kFunction: return Type::Function;
            default: return o_.get() ? Type::Object : Type::Nil;
        }
    }
    bool isNil() const { return type() == Type::Nil; }
    bool isBool() const { return kind_ == kBool; }
    bool isNumber() const { return kind_ == kNumber; }
    bool isString() const { return kind_ == kString; }
    bool isTable() const { return kind_ == kTable; }
    bool isFunction() const { return kind_ == kFunction; }
    bool isObject() const { return type() == Type::Object; }
    // Holds an object reference, alive or gone: tells a removed object from an absent value.
    bool isObjectRef() const { return kind_ == kObject; }
    // A whole number that fits a 64-bit integer.
    bool isInteger() const;
    // Lua truth: everything but nil and false.
    bool truthy() const {
        switch (kind_) {
            case kNil: return false;
            case kBool: return b_;
            case kObject: return o_.get() != nullptr;
            default: return true;
        }
    }
    bool isFalse() const { return isBool() && !b_; }

    bool asBool() const { return isBool() && b_; }
    double asNumber(double fallback = 0) const { return isNumber() ? n_ : fallback; }
    std::int64_t asInt(std::int64_t fallback = 0) const;
    // The empty text when not a string.
    const Str& asStr() const {
        return kind_ == kString ? s_ : emptyStr();
    }
    const std::string& asString() const { return asStr().str(); }
    // Null when not a table.
    const TablePtr& asTable() const {
        return kind_ == kTable ? t_ : noTable();
    }
    // Null when not a function.
    const FunctionPtr& asFunction() const {
        return kind_ == kFunction ? f_ : noFunction();
    }
    // Null when not a live object.
    Object* asObject() const {
        return kind_ == kObject ? o_.get() : nullptr;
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

    // The kinds in the order of `Type`, an object reference last (nil once its object is gone).
    enum Kind : std::uint8_t { kNil, kBool, kNumber, kString, kTable, kFunction, kObject };
    bool plain() const { return kind_ <= kNumber; }
    void copyHeld(const Value& other);
    void moveHeld(Value&& other) noexcept;
    void moveAssignHeld(Value&& other) noexcept;
    void destroyHeld() noexcept;

    union {
        std::uint64_t words_[2] = {0, 0};  // a value made empty holds no stray bits
        bool b_;
        double n_;
        Str s_;
        TablePtr t_;
        FunctionPtr f_;
        ObjectRef o_;
    };
    Kind kind_ = kNil;
};

inline void Value::copyHeld(const Value& other) {
    switch (other.kind_) {
        case kString: new (&s_) Str(other.s_); break;
        case kTable: new (&t_) TablePtr(other.t_); break;
        case kFunction: new (&f_) FunctionPtr(other.f_); break;
        case kObject: new (&o_) ObjectRef(other.o_); break;
        default: n_ = other.n_; break;
    }
}

inline void Value::moveHeld(Value&& other) noexcept {
    switch (other.kind_) {
        case kString: new (&s_) Str(std::move(other.s_)); break;
        case kTable: new (&t_) TablePtr(std::move(other.t_)); break;
        case kFunction: new (&f_) FunctionPtr(std::move(other.f_)); break;
        case kObject: new (&o_) ObjectRef(std::move(other.o_)); break;
        default: n_ = other.n_; break;
    }
}

inline void Value::moveAssignHeld(Value&& other) noexcept {
    switch (kind_) {
        case kString: s_ = std::move(other.s_); break;
        case kTable: t_ = std::move(other.t_); break;
        case kFunction: f_ = std::move(other.f_); break;
        case kObject: o_ = std::move(other.o_); break;
        default: n_ = other.n_; break;
    }
}

inline void Value::destroyHeld() noexcept {
    switch (kind_) {
        case kString: s_.~Str(); break;
        case kTable: t_.~TablePtr(); break;
        case kFunction: f_.~FunctionPtr(); break;
        case kObject: o_.~ObjectRef(); break;
        default: break;
    }
}

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.hash(); }
};

// The text of a number as data shows it: whole numbers without a fraction, others with up to 14 digits.
std::string numberToString(double n);

}  // namespace atelier::core
