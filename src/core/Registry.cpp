/*
 * Creates classes, links them to their bases and builds objects from setup tables. newClass puts a
 * class in the global classes table, and classSetup gives it a base and the functions data calls
 * on it; data can reach both steps through the functions the constructor defines. build then
 * creates an instance, copies the setup onto it and runs init, in that order. Look-ups by name go
 * through the classes table, with a cache that starts afresh when the table has been written to.
 */
#include "core/Registry.hpp"

#include <memory>
#include <new>

#include "core/Runtime.hpp"
#include "core/names.hpp"

namespace atelier::core {
namespace {

ClassInfo* classOf(const Value& v) { return objectCast<ClassInfo>(v.asObject()); }

// A table's entries as they stand before any is applied (a setter may change the table), held
// in place for the usual small setup and on the heap past that.
class EntrySnapshot {
public:
    using Entry = std::pair<Value, Value>;
    explicit EntrySnapshot(const Table& table) {
        // Up to 12 entries are copied into place_; a 13th moves the whole snapshot to the heap.
        // The count must cover what forEach visits, as place_ cannot grow during the copy.
        const std::size_t size = table.length() + table.hashSize();
        if (size > kInPlace) {
            heap_ = table.entries();
            begin_ = heap_.data();
            end_ = begin_ + heap_.size();
            return;
        }
        begin_ = end_ = reinterpret_cast<Entry*>(place_);
        table.forEach([this](const Value& k, const Value& v) { new (end_++) Entry(k, v); });
    }
    ~EntrySnapshot() {
        // Only entries in place_ were built by hand; the vector destroys its own.
        if (begin_ != heap_.data()) std::destroy(begin_, end_);
    }
    EntrySnapshot(const EntrySnapshot&) = delete;
    EntrySnapshot& operator=(const EntrySnapshot&) = delete;
    Entry* begin() { return begin_; }
    Entry* end() { return end_; }

private:
    static constexpr std::size_t kInPlace = 12;
    alignas(Entry) unsigned char place_[kInPlace * sizeof(Entry)];
    std::vector<Entry> heap_;
    Entry* begin_;
    Entry* end_;
};

// Whether `init` is the root's bound `init` and would accept the object as its self: calling
// it then only calls the object's virtual `init`.
bool callsBoundInit(const Value& init, const Object& object) {
    const FunctionPtr& f = init.asFunction();
    // An init that is a closure has no thunk, and one bound from another member has a different
    // thunk, so both take the ordinary call.
    if (!f || f->boundThunk() != &detail::methodThunk<Object, &Object::init>) return false;
    const auto* context = static_cast<const MethodContext*>(f->boundContext());
    return object.classInfo() && object.classInfo()->derivesFrom(*context->cls);
}

}  // namespace

Registry::Registry(Runtime& runtime) : runtime_(runtime) {
    runtime_.setGlobal(names::classes, Value(Table::make()));
    Runtime& rt = runtime_;
    rt.defineFunction("createCppClass", [this](const Values& a) -> Values {
        ClassInfo* c = createCppClass(Convert<Str>::from(arg(a, 0)));
        return c ? Values{Value(static_cast<const Object*>(c))} : Values{};
    });
    rt.defineFunction("deriveLuaClass", [this](const Values& a) -> Values {
        return {Value(static_cast<const Object*>(&deriveLuaClass(arg(a, 0), arg(a, 1))))};
    });
    rt.defineFunction("getClass", [this](const Values& a) -> Values {
        ClassInfo* c = arg(a, 0).isString() ? getClass(arg(a, 0).asStr()) : nullptr;
        return c ? Values{Value(static_cast<const Object*>(c))} : Values{};
    });
    rt.defineFunction("derivesFrom", [](const Values& a) -> Values {
        Object* o = arg(a, 0).asObject();
        // Answers true or no value at all, never false.
        if (o && arg(a, 1).isString() && o->derivesFrom(arg(a, 1).asStr())) return {Value(true)};
        return {};
    });
}

Registry::~Registry() = default;

static TablePtr classesTable(Runtime& rt) {
    TablePtr t = rt.global(names::classes).asTable();
    // Data may have put something else under the global, in which case a new, empty table takes
    // its place.
    if (!t) {
        t = Table::make();
        rt.setGlobal(names::classes, Value(t));
    }
    return t;
}

ClassInfo& Registry::newClass(const Str& name) {
    // owned_ holds the class by pointer, so the address stored in the table and in function
    // contexts stays put as the vector grows.
    owned_.push_back(std::make_unique<ClassInfo>(runtime_, *this, name));
    ClassInfo& cls = *owned_.back();
    classesTable(runtime_)->set(Value(name), Value(static_cast<const Object*>(&cls)));
    bumpVersion();
    return cls;
}

ClassInfo* Registry::createCppClass(const Str& name) {
    if (!classesTable(runtime_)->get(name).isNil()) return nullptr;
    return &newClass(name);
}

ClassInfo* Registry::getClass(const Str& name) const {
    const Value* held = runtime_.globals()->find(names::classes);
    if (!held) return nullptr;
    const TablePtr& t = held->asTable();
    if (!t) return nullptr;
    if (!name.interned()) return classOf(t->get(name));
    // The weak reference keeps the table's control block, so an equal owner is this very table.
    if (foundIn_.owner_before(t) || t.owner_before(foundIn_) || foundWrites_ != t->writes()) {
        foundIn_ = t;
        foundWrites_ = t->writes();
        // Another table, or a write to this one, empties the cache. That also drops remembered
        // misses, so a class added later is found.
        found_.fill(FoundClass{});
    }
    FoundClass& slot = found_[(reinterpret_cast<std::uintptr_t>(name.identity()) >> 4) % found_.size()];
    // Each identity has one place, so two names that land together evict each other in turn. The
    // stored name keeps the text alive, and thus its address from being reused.
    if (slot.key != name.identity()) slot = FoundClass{name.identity(), name, classOf(t->get(name))};
    return slot.cls;
}

ClassInfo& Registry::require(const Str& name) const {
    ClassInfo* c = getClass(name);
    if (!c) throw Error("This class does not exist yet: " + name.str());
    return *c;
}

ClassInfo& Registry::deriveLuaClass(const Value& name, const Value& baseName) {
    runtime_.assertion(!(name == baseName), runtime_.toText(name) + " == " + runtime_.toText(baseName));
    if (name.isString() && classesTable(runtime_)->get(name.asStr()).isNil()) newClass(name.asStr());
    return classSetup(name, baseName);
}

ClassInfo& Registry::classSetup(const Value& name, const Value& baseName) {
    TablePtr classes = classesTable(runtime_);
    // The checks here come before the first change, so a failed classSetup leaves the class as it
    // was.
    if (!name.isString()) throw Error("You need to provide a class name");
    if (!baseName.isNil() && !baseName.isString()) throw Error("You need to provide a super class via a string");
    const Value entry = classes->get(name.asStr());
    if (entry.isNil()) throw Error("This class does not exist yet: " + name.asString());
    ClassInfo* cls = classOf(entry);
    if (!cls) throw Error("A non-table was stored... WTF?: " + name.asString());
    ClassInfo* base = nullptr;
    if (baseName.isString()) {
        base = classOf(classes->get(baseName.asStr()));
        if (!base) {
            throw Error("Could not find the 'super' table: " + baseName.asString() + " (base: " + name.asString() + ")");
        }
    }
    // If A derives from B, setting B up on A finds B on A's chain and throws; otherwise the walks
    // over base_ would never end. A class named as its own base is caught too.
    if (base && base->derivesFrom(*cls)) throw Error("Class cycle: " + name.asString() + " derives from itself");
    cls->base_ = base;
    cls->setUp_ = true;
    installClassFunctions(*cls);
    // Both the new base and the raw fields written directly change what caches hold, so the
    // version goes up last.
    bumpVersion();
    return *cls;
}

namespace {

// The functions every class table holds take their class as the context of a plain function
// pointer: no closure to allocate for each of them in every class. The class is the one the
// function was made for, and is changed through it.
ClassInfo& classFrom(const void* context) { return *const_cast<ClassInfo*>(static_cast<const ClassInfo*>(context)); }

Value initOf(const ClassInfo* from) { return from ? from->rawLookup(names::init) : Value(); }

std::function<Value(const Object&)> dataGetter(Runtime* rt, Value fn) {
    return [rt, fn](const Object& o) { return first(rt->call(fn, {Value(&o)})); };
}

std::function<void(Object&, const Value&)> dataSetter(Runtime* rt, Value fn) {
    return [rt, fn](Object& o, const Value& v) { rt->call(fn, {Value(&o), v}); };
}

// `new` from data: the object has no other owner, so the runtime keeps it.
Values classNew(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    Runtime& rt = c.runtime();
    // Adopted before init runs, so the object has an owner even if init throws.
    Object* obj = rt.adopt(c.create());
    Value init = obj->get(names::init);
    if (init.isFunction() || init.isTable()) {
        // Called with (3, 4), init receives (object, 3, 4).
        Values full{Value(obj)};
        full.insert(full.end(), a.begin(), a.end());
        rt.call(init, full);
    }
    return {Value(obj)};
}

Values classSuperInit(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    // Starts at the base of the class the function was made for, not the object's:
    // Middle.superInit(obj) reaches Base's init even when obj is of a class below Middle. The
    // arguments pass unchanged, so the caller gives the object first.
    Value init = initOf(c.base());
    if (init.isFunction()) c.runtime().call(init, a);
    return {};
}

Values classClassInit(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    if (!c.base()) return {};
    // Unlike superInit, takes init from the object's own class, and falls back to this one when
    // the first argument has no class. The raw look-up passes by an init stored on the object
    // itself.
    Object* o = arg(a, 0).asObject();
    Value init = initOf(o && o->classInfo() ? o->classInfo() : &c);
    if (init.isFunction()) c.runtime().call(init, a);
    return {};
}

Values classSetGetter(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    c.setGetter(Convert<Str>::from(arg(a, 0)), dataGetter(&c.runtime(), arg(a, 1)));
    return {};
}

Values classSetSetter(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    // The function goes along a second time as plain data, since copySetupTable compares it with
    // the forbidding one and a closure cannot be compared.
    c.setSetter(Convert<Str>::from(arg(a, 0)), dataSetter(&c.runtime(), arg(a, 1)), arg(a, 1));
    return {};
}

Values classSetAccessors(const void* context, const Values& a) {
    ClassInfo& c = classFrom(context);
    const Str field = Convert<Str>::from(arg(a, 0));
    c.setGetter(field, dataGetter(&c.runtime(), arg(a, 1)));
    c.setSetter(field, dataSetter(&c.runtime(), arg(a, 2)), arg(a, 2));
    return {};
}

}  // namespace

void Registry::installClassFunctions(ClassInfo& cls) {
    const void* c = &cls;
    Table& raw = *cls.raw_;
    // The nine keys below and the class's first methods, at once.
    if (raw.hashSize() == 0) raw.reserve(0, 16);
    // These writes go past setRaw and so leave the version alone; classSetup bumps it once
    // afterwards. Each class that is set up gets its own functions, so their context is that class
    // and not a base.
    raw.set(Value(names::className), Value(cls.name()));
    raw.set(Value(names::class_), Value(static_cast<const Object*>(&cls)));
    raw.set(Value(names::super), cls.base_ ? Value(static_cast<const Object*>(cls.base_)) : Value());
    raw.set(Value(names::new_), Value(makeFunction(names::new_, &classNew, c)));
    raw.set(Value(names::superInit), Value(makeFunction(names::superInit, &classSuperInit, c)));
    raw.set(Value(names::classInit), Value(makeFunction(names::classInit, &classClassInit, c)));
    raw.set(Value(names::setGetter), Value(makeFunction(names::setGetter, &classSetGetter, c)));
    raw.set(Value(names::setSetter), Value(makeFunction(names::setSetter, &classSetSetter, c)));
    raw.set(Value(names::setAccessors), Value(makeFunction(names::setAccessors, &classSetAccessors, c)));
}

void Registry::copySetupTable(Object& object, const TablePtr& setup) {
    if (!setup) return;
    // What the object and the setup list under skipKeys; nothing the loop sets changes them.
    const TablePtr objectSkips = object.get(names::skipKeys).asTable();
    const TablePtr setupSkips = setup->get(names::skipKeys).asTable();
    auto skipped = [&](const Value& key) {
        if (key.isString()) {
            const Str& k = key.asStr();
            // These keys name the class or steer the copy, so they are not copied as fields.
            if (k == names::skipKeys || k == names::class_ || k == names::className || k == names::super) return true;
        }
        for (const TablePtr* set : {&objectSkips, &setupSkips}) {
            if (*set && (*set)->get(key).truthy()) return true;
        }
        return false;
    };
    const bool development = runtime_.global(names::isDevelopment).truthy();
    const TablePtr brim = development ? runtime_.global(names::Brim).asTable() : nullptr;
    const Value forbidding = brim ? brim->get(names::errorFunction) : Value();
    EntrySnapshot entries(*setup);
    for (auto& [key, value] : entries) {
        if (skipped(key)) continue;
        if (!key.isString()) {
            object.ownFields()->set(key, std::move(value));  // positional entries stay data on the object
            continue;
        }
        if (development && object.classInfo()) {
            const Accessor* setter = object.classInfo()->findSetter(key.asStr());
            // The nil test matters: a typed C++ setter has a nil setterValue, so without it a
            // missing errorFunction would equal that and forbid the key.
            if (setter && (setter->forbidden || (!forbidding.isNil() && setter->setterValue == forbidding))) {
                throw Error("Forbidden to assign to the key '" + key.asString() + "' (self = " + object.toText() +
                            " value = '" + runtime_.toText(value) + "'");
            }
        }
        // Goes through the usual set, so a setter may run. The value is moved out of the snapshot;
        // the setup keeps its own.
        object.set(key.asStr(), std::move(value));
    }
}

std::unique_ptr<Object> Registry::build(const TablePtr& setup) {
    if (!setup) throw Error("cannot build an object from nothing");
    const Value cls = setup->get(names::class_);
    if (!cls.isString()) throw Error("setup table has no class name: " + cls.describe());
    return build(cls.asStr(), setup);
}

std::unique_ptr<Object> Registry::build(const Str& className, const TablePtr& setup) {
    ClassInfo* cls = getClass(className);
    if (!cls) throw Error("Unknown class: '" + className.str() + "'");
    std::unique_ptr<Object> obj = cls->create();
    copySetupTable(*obj, setup);
    // Read after the copy, so an init given in the setup can replace the class's for this object.
    const Value init = obj->get(names::init);
    if (callsBoundInit(init, *obj)) {
        // What the call would do, without making its argument and result lists.
        const Runtime::CallScope scope(runtime_);
        obj->init(setup);
    } else if (init.isFunction() || init.isTable()) {
        runtime_.call(init, {Value(obj.get()), Value(setup)});
    } else {
        // No callable init was found by name, so the C++ virtual runs directly.
        obj->init(setup);
    }
    return obj;
}

std::vector<ClassInfo*> Registry::all() const {
    // Follows the order of creation, and does not depend on what data did to the classes table.
    std::vector<ClassInfo*> out;
    out.reserve(owned_.size());
    for (const auto& c : owned_) out.push_back(c.get());
    return out;
}

}  // namespace atelier::core
