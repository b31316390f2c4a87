#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/NamedItems.hpp"
#include "core/Object.hpp"

namespace atelier::core {

class Registry;

// A getter or setter registered for a field name: a typed C++ accessor (a plain function
// pointer made from a member pointer), or a closure over a function given by data.
struct Accessor {
    using GetFn = Value (*)(const Object&);
    using SetFn = void (*)(Object&, const Value&);
    GetFn getFn = nullptr;
    SetFn setFn = nullptr;
    std::function<Value(const Object&)> getClosure;
    std::function<void(Object&, const Value&)> setClosure;
    Value setterValue;      // the function data registered as setter, if any
    bool forbidden = false; // assigning through the setter is a misuse

    bool readable() const { return getFn || getClosure; }
    bool writable() const { return setFn || setClosure; }
    Value get(const Object& o) const { return getFn ? getFn(o) : getClosure(o); }
    void set(Object& o, const Value& v) const { setFn ? setFn(o, v) : setClosure(o, v); }
};

// What a bound method's plain function pointer is given: its class (for the self check) and
// its name (for messages). Kept on the class, so it lives as long as the binding.
struct MethodContext {
    const ClassInfo* cls;
    Str name;
};

using Factory = std::function<std::unique_ptr<Object>(Runtime&, ClassInfo&)>;

// A registered class: its name, base, raw fields (methods and constants), accessors and the
// factory that makes its C++ instances. Data sees it as the class table.
class ClassInfo : public Object {
public:
    ClassInfo(Runtime& runtime, Registry& registry, Str name);

    const Str& name() const { return name_; }
    ClassInfo* base() const { return base_; }
    bool isSetUp() const { return setUp_; }
    const TablePtr& rawFields() const { return raw_; }

    // The class-table view: raw field of this class, else of its bases.
    Value get(const Str& name) const override;
    void set(const Str& name, Value value) override;
    std::string toText() const override;

    // Instance look-up past the own fields: raw field up the chain, then getter up the chain.
    Value lookup(const Object& instance, const Str& name) const;
    Value rawLookup(const Str& name) const;
    const Accessor* findGetter(const Str& name) const;
    const Accessor* findSetter(const Str& name) const;
    // findSetter, kept with the class's other look-ups: every assignment by name asks it.
    const Accessor* setterOf(const Str& name) const;
    bool derivesFrom(const ClassInfo& other) const;

    void setRaw(const Str& name, Value value);
    void setGetterFn(const Str& name, Accessor::GetFn getter);
    void setSetterFn(const Str& name, Accessor::SetFn setter);
    void setGetter(const Str& name, std::function<Value(const Object&)> getter);
    void setSetter(const Str& name, std::function<void(Object&, const Value&)> setter, Value setterValue = {});
    void forbid(const Str& name);
    const MethodContext& methodContext(const Str& name);
    void setFactory(Factory factory) { factory_ = std::move(factory); }
    bool hasOwnFactory() const { return static_cast<bool>(factory_); }

    // Makes an instance of this class with the nearest factory on the chain.
    std::unique_ptr<Object> create();

private:
    friend class Registry;
    Accessor& getterSlot(const Str& name);
    Accessor& setterSlot(const Str& name);
    struct Slot {
        Value raw;
        const Accessor* getter = nullptr;
        // Found on the first assignment, as most names looked up are only read.
        mutable const Accessor* setter = nullptr;
        mutable bool setterKnown = false;
    };
    const Slot& resolve(const Str& name) const;
    [[gnu::noinline]] const Slot& resolveMiss(const Str& name) const;
    void changed();

    Registry* registry_;
    Str name_;
    ClassInfo* base_ = nullptr;
    bool setUp_ = false;
    TablePtr raw_;
    // Accessors by name identity, searched up the chain for every setup key and every miss.
    struct Accessors {
        NamedItems<Accessor> items;
        const Accessor* find(const void* key) const { return items.find(static_cast<const Str::Data*>(key)); }
        Accessor& slot(const Str& name);  // made when absent
    };
    Accessors getters_;
    Accessors setters_;
    Factory factory_;
    NamedItems<MethodContext> contexts_;
    // Resolved look-ups by name identity, because this sits under every by-name read: the
    // entries in the order they were resolved, found through open addressing over a
    // power-of-two table of their positions (0 for none), which grows without losing them.
    struct CacheEntry {
        const void* key = nullptr;
        Str name;  // keeps the text behind `key` alive, so its address is not reused for another
        Slot slot;
    };
    mutable std::vector<CacheEntry> cache_;
    mutable std::vector<std::uint32_t> cacheIndex_;
    mutable std::uint64_t cacheVersion_ = 0;
};

}  // namespace atelier::core
