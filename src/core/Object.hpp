#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Table.hpp"
#include "core/Value.hpp"

namespace atelier::core {

class ClassInfo;
class Runtime;
template <class T>
class ClassBuilder;

// The base of every engine and game object. It knows its class and its runtime, holds the
// fields no class binds (a table made on first use), and implements the registry's rules:
//  - get: own field, else the class chain's raw field (methods, constants), else its getter;
//  - set: stores directly once the object holds the field, else the chain's setter, else stores;
//  - call: get, then invoke with the object first, so a function stored on one object
//    replaces the class's method for that object alone.
class Object {
public:
    Object(Runtime& runtime, ClassInfo* cls);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Runtime& runtime() const { return *runtime_; }
    // Null only for class tables themselves.
    ClassInfo* classInfo() const { return cls_; }
    const Str& className() const;
    std::uint64_t id() const { return id_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    ObjectRef ref() const { return ObjectRef(token_); }

    virtual Value get(const Str& name) const;
    virtual void set(const Str& name, Value value);
    Values call(const Str& name, const Values& args = {});

    // Own fields only, bypassing the class.
    Value rawget(const Str& name) const;
    void rawset(const Str& name, Value value);
    bool holds(const Str& name) const { return !rawget(name).isNil(); }
    const TablePtr& ownFields();
    const TablePtr& ownFieldsIfAny() const { return fields_; }
    // The function stored on this object under an operation's name, if any. Asked for every
    // operation called, so an object holding no function answers without a look-up.
    FunctionPtr replacement(const Str& name) const {
        if (!fields_ || !fields_->holdsFunctions()) return nullptr;
        return storedFunction(name);
    }

    // Called once after the setup's keys were copied on. The base does nothing.
    virtual void init(const TablePtr& setup);
    // The object's text conversion; a class's `__tostring` takes precedence.
    virtual std::string toText() const;

    // True when a class on the chain has this name.
    bool derivesFrom(const Str& className) const;

    // The root binding, registered by the engine as "LuaObject".
    static void bind(ClassBuilder<Object>& b);

private:
    FunctionPtr storedFunction(const Str& name) const;

    Runtime* runtime_;
    ClassInfo* cls_;
    std::uint64_t id_;
    std::shared_ptr<LifeToken> token_;
    TablePtr fields_;
};

// A saved own member, so a take-over can be undone: nullopt when the object held nothing.
using SavedMember = std::optional<Value>;
SavedMember saveMember(const Object& object, const Str& name);
void restoreMember(Object& object, const Str& name, const SavedMember& saved);

}  // namespace atelier::core
