#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/ClassInfo.hpp"

namespace atelier::core {

template <class T>
class ClassBuilder;

// The class registry: every engine and game class by name, in the global table `classes`.
class Registry {
public:
    explicit Registry(Runtime& runtime);
    ~Registry();

    // Engine registration: a new empty class, or nothing when the name is taken.
    ClassInfo* createCppClass(const Str& name);
    // Declares a class on a named base (assertion when the names are equal, raised set-up
    // errors otherwise); an existing class keeps its table and is linked anew.
    ClassInfo& deriveLuaClass(const Value& name, const Value& baseName);
    // The class set-up itself: links `name` to `baseName` (nil for a root class).
    ClassInfo& classSetup(const Value& name, const Value& baseName);
    ClassInfo* getClass(const Str& name) const;
    ClassInfo& require(const Str& name) const;  // raises when absent

    // A C++ class for an engine class: registered (or reused) under `name`, linked to `baseName`
    // (empty for a root), built by T's factory and bound by T::bind.
    template <class T>
    ClassInfo& defineEngineClass(const Str& name, const Str& baseName = Str());
    // A game class declared on a named base, with the registry's checks and messages.
    template <class T>
    ClassInfo& defineGameClass(const Str& name, const Str& baseName);
    // An engine class extended in place by a C++ class deriving from the engine's: every setup
    // naming the class now builds T.
    template <class T>
    ClassInfo& extendClass(const Str& name);

    // Copies a setup's keys onto an object through the assignment rule, leaving out the skip set.
    void copySetupTable(Object& object, const TablePtr& setup);
    // Builds an object from a setup table: class by `class`, factory, copy, then `init(setup)`.
    std::unique_ptr<Object> build(const TablePtr& setup);
    std::unique_ptr<Object> build(const Str& className, const TablePtr& setup);

    std::uint64_t version() const { return version_; }
    void bumpVersion() { ++version_; }
    // Every registered class, in registration order.
    std::vector<ClassInfo*> all() const;

private:
    ClassInfo& newClass(const Str& name);
    void installClassFunctions(ClassInfo& cls);
    template <class T>
    void bindCpp(ClassInfo& cls);

    Runtime& runtime_;
    std::vector<std::unique_ptr<ClassInfo>> owned_;
    std::uint64_t version_ = 1;
    // Classes found by name identity, kept while the `classes` table is the one they were read
    // from and unchanged: every node built asks for its class.
    struct FoundClass {
        const void* key = nullptr;
        Str name;  // keeps the text behind `key` alive
        ClassInfo* cls = nullptr;
    };
    mutable std::weak_ptr<Table> foundIn_;
    mutable std::uint64_t foundWrites_ = 0;
    mutable std::array<FoundClass, 64> found_;
};

}  // namespace atelier::core

#include "core/Bind.hpp"

namespace atelier::core {

template <class T>
void Registry::bindCpp(ClassInfo& cls) {
    cls.setFactory([](Runtime& rt, ClassInfo& c) -> std::unique_ptr<Object> { return std::make_unique<T>(rt, &c); });
    ClassBuilder<T> builder(cls);
    T::bind(builder);
}

template <class T>
ClassInfo& Registry::defineEngineClass(const Str& name, const Str& baseName) {
    ClassInfo* cls = getClass(name);
    if (!cls) cls = createCppClass(name);
    classSetup(Value(name), baseName.empty() ? Value() : Value(baseName));
    bindCpp<T>(*cls);
    return *cls;
}

template <class T>
ClassInfo& Registry::defineGameClass(const Str& name, const Str& baseName) {
    ClassInfo& cls = deriveLuaClass(Value(name), Value(baseName));
    bindCpp<T>(cls);
    return cls;
}

template <class T>
ClassInfo& Registry::extendClass(const Str& name) {
    ClassInfo& cls = require(name);
    bindCpp<T>(cls);
    return cls;
}

}  // namespace atelier::core
