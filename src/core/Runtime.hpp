#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Error.hpp"
#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/RandomSource.hpp"
#include "core/Registry.hpp"
#include "core/Table.hpp"

namespace atelier::core {

// One game world: the globals, the class registry, the random source and the objects nobody
// else owns. Runtimes share nothing, so tests make a fresh one each.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const TablePtr& globals() const { return globals_; }
    Value global(const Str& name) const { return globals_->get(name); }
    // The object a global holds as a T, read without copying the global; null when it holds none.
    template <class T>
    T* globalAs(const Str& name) const {
        const Value* v = globals_->find(name);
        return v ? v->as<T>() : nullptr;
    }
    // globalAs for the well-known objects C++ reaches many times a frame (`level`,
    // `taskSystem`): the answer is kept until any global changes or the object is gone.
    template <class T>
    T* globalAsKept(const Name& name) const {
        struct Kept {
            const Runtime* runtime = nullptr;
            const void* name = nullptr;
            std::uint64_t writes = 0;
            ObjectRef ref;
            T* object = nullptr;
        };
        static thread_local Kept kept;
        const std::uint64_t writes = globals_->writes();
        if (kept.runtime == this && kept.name == name.identity() && kept.writes == writes && kept.ref) return kept.object;
        T* found = globalAs<T>(name);
        kept = Kept{this, name.identity(), writes, found ? ObjectRef(found) : ObjectRef(), found};
        return found;
    }
    void setGlobal(const Str& name, Value v) { globals_->set(Value(name), std::move(v)); }
    // Dotted paths over tables: "math.Random", "Brim.anim.run".
    Value path(std::string_view dotted) const;
    void setPath(std::string_view dotted, Value v);
    // A table at a dotted path, made (with the tables above it) when absent.
    TablePtr ensureTable(std::string_view dotted);
    void defineFunction(std::string_view dotted, Function::Native fn);

    Registry& registry() { return *registry_; }
    RandomSource& random() { return random_; }

    // Calls a function value, or a table with a `__call` handler; guarded by a depth limit.
    Values call(const Value& fn, const Values& args);
    static constexpr int kMaxCallDepth = 200;
    // The calls one call from outside data may make, nested ones included: data has no loops,
    // so only recursion can run on, and this bounds it (an endless recursion that stays
    // shallow would never meet the depth limit).
    static constexpr std::uint64_t kCallBudget = 5'000'000;
    // The depth and budget bookkeeping of one call, for C++ that calls a bound method directly
    // with the same limits as `call` would apply.
    class CallScope {
    public:
        explicit CallScope(Runtime& rt);
        ~CallScope() { --rt_.callDepth_; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        Runtime& rt_;
    };

    // The engine's assertion: recorded, and raised as an error when strict.
    void assertion(bool condition, const std::string& message);
    const std::vector<std::string>& assertions() const { return assertions_; }
    void clearAssertions() { assertions_.clear(); }
    void setStrictAssertions(bool strict) { strict_ = strict; }

    // Objects built by data (`new`) that nothing else holds yet.
    Object* adopt(std::unique_ptr<Object> object);
    // Hands an adopted object to a new owner; null when the runtime does not hold it.
    std::unique_ptr<Object> release(Object* object);

    // Engine services kept per runtime (the node world, the animation engine, the task runner):
    // each is made on first use as `T(Runtime&)` and destroyed with the runtime, newest first.
    template <class T>
    T& service();
    template <class T>
    T* findService() const;

    // A well-known object kept in a global (`eventManager`, `hints`, ...), typed: the one the
    // global holds, else one built from the class registered under `className` (so a game class
    // on that name takes over), adopted and stored in the global. Throws when the class does
    // not make a T.
    template <class T>
    T& globalObject(const Name& global, const Name& className);

    std::uint64_t nextObjectId() { return ++lastObjectId_; }
    // The text conversion data sees (`tostring`).
    std::string toText(const Value& v);

private:
    void installCoreGlobals();

    TablePtr globals_;
    std::unique_ptr<Registry> registry_;
    RandomSource random_;
    std::vector<std::string> assertions_;
    bool strict_ = false;
    int callDepth_ = 0;
    std::uint64_t callsLeft_ = kCallBudget;
    std::uint64_t lastObjectId_ = 0;
    std::unordered_map<const Object*, std::unique_ptr<Object>> adopted_;
    struct ServiceSlot {
        std::size_t index;
        std::shared_ptr<void> instance;
    };
    // A number per service type, the same in every runtime: a service is found at its place.
    static std::size_t nextServiceIndex();
    template <class T>
    static std::size_t serviceIndex() {
        static const std::size_t index = nextServiceIndex();
        return index;
    }
    std::vector<ServiceSlot> services_;  // in the order they were made
    std::vector<void*> serviceAt_;       // by service index; null where none is made
    Object& buildGlobalObject(const Name& global, const Name& className, bool (*isT)(const Object&));
};

template <class T>
T& Runtime::globalObject(const Name& global, const Name& className) {
    if (auto* found = objectCast<T>(globals_->get(global).asObject())) return *found;
    return static_cast<T&>(buildGlobalObject(global, className, [](const Object& o) { return objectCast<const T>(&o) != nullptr; }));
}

template <class T>
T* Runtime::findService() const {
    const std::size_t i = serviceIndex<T>();
    return i < serviceAt_.size() ? static_cast<T*>(serviceAt_[i]) : nullptr;
}

template <class T>
T& Runtime::service() {
    if (T* found = findService<T>()) return *found;
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    const std::size_t i = serviceIndex<T>();
    if (serviceAt_.size() <= i) serviceAt_.resize(i + 1, nullptr);
    serviceAt_[i] = made.get();
    services_.push_back(ServiceSlot{i, std::move(made)});
    return ref;
}

// The self object of a bound call, or an error naming the function.
Object& selfObject(const Values& args, const char* function);

}  // namespace atelier::core
