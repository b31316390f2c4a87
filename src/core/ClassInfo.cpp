/*
 * Resolves names on a class chain, for reads and for assignments, and keeps the results per class.
 * A read tries raw fields from the class up through its bases, then getters the same way; setters
 * are searched apart. Results stay in a cache that is valid for one registry version. The
 * registering methods bump that version, so a change in one class also drops what its derived
 * classes remembered.
 */
#include "core/ClassInfo.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"

namespace atelier::core {

ClassInfo::ClassInfo(Runtime& runtime, Registry& registry, Str name)
    : Object(runtime, nullptr), registry_(&registry), name_(std::move(name)), raw_(Table::make()) {}

Value ClassInfo::get(const Str& name) const { return rawLookup(name); }

void ClassInfo::set(const Str& name, Value value) { setRaw(name, std::move(value)); }

std::string ClassInfo::toText() const { return "class " + name_.str(); }

Value ClassInfo::rawLookup(const Str& name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        Value v = c->raw_->get(name);
        if (!v.isNil()) return v;
    }
    return {};
}

namespace {

// Drops the low four bits, then takes the product from bit 40 up, so neighbouring addresses spread
// over the table. The mask must be a power of two minus one.
std::size_t cacheHome(const void* key, std::size_t mask) {
    return (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
}

}  // namespace

Accessor& ClassInfo::Accessors::slot(const Str& name) {
    if (Accessor* held = items.find(name.identity())) return *held;
    return items.add(name);
}

const Accessor* ClassInfo::findGetter(const Str& name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        const Accessor* a = c->getters_.find(name.identity());
        // An accessor without a function is passed over, so the search can still reach a base's.
        if (a && a->readable()) return a;
    }
    return nullptr;
}

const Accessor* ClassInfo::findSetter(const Str& name) const {
    if (!name.interned()) return nullptr;
    for (const ClassInfo* c = this; c; c = c->base_) {
        const Accessor* a = c->setters_.find(name.identity());
        if (a && a->writable()) return a;
    }
    return nullptr;
}

const ClassInfo::Slot& ClassInfo::resolve(const Str& name) const {
    // The hit stays small enough to inline into the look-up; everything else is out of line.
    if (cacheVersion_ == registry_->version() && !cacheIndex_.empty()) {
        const void* key = name.identity();
        const std::size_t mask = cacheIndex_.size() - 1;
        // The probe ends because at most half the positions are filled, so it meets an empty one.
        for (std::size_t i = cacheHome(key, mask);; i = (i + 1) & mask) {
            const std::uint32_t at = cacheIndex_[i];
            if (at == 0) break;
            if (cache_[at - 1].key == key) return cache_[at - 1].slot;
        }
    }
    return resolveMiss(name);
}

const ClassInfo::Slot& ClassInfo::resolveMiss(const Str& name) const {
    // An empty index counts as stale too: a new class may match the version by chance yet have no
    // table to probe.
    if (cacheVersion_ != registry_->version() || cacheIndex_.empty()) {
        cache_.clear();
        cacheIndex_.assign(64, 0);
        cacheVersion_ = registry_->version();
    }
    const void* key = name.identity();
    const std::size_t mask = cacheIndex_.size() - 1;
    std::size_t i = cacheHome(key, mask);
    for (;; i = (i + 1) & mask) {
        const std::uint32_t at = cacheIndex_[i];
        if (at == 0) break;
        if (cache_[at - 1].key == key) return cache_[at - 1].slot;
    }
    Slot slot;
    slot.raw = rawLookup(name);
    if (slot.raw.isNil()) slot.getter = findGetter(name);
    if (!name.interned()) {
        static thread_local Slot scratch;  // long names are rare and never cached
        // The reference handed out holds only until the next uncached name on this thread.
        scratch = slot;
        return scratch;
    }
    cache_.push_back(CacheEntry{key, name, std::move(slot)});
    // With 64 positions the 33rd entry triggers growth, since 66 > 64. Each index value is the
    // entry's position plus one, as 0 marks a free place.
    if (cache_.size() * 2 > cacheIndex_.size()) {
        // Grow: the entries stay and are placed again in a table twice the size.
        cacheIndex_.assign(cacheIndex_.size() * 2, 0);
        const std::size_t bigger = cacheIndex_.size() - 1;
        for (std::size_t e = 0; e < cache_.size(); ++e) {
            std::size_t s = cacheHome(cache_[e].key, bigger);
            while (cacheIndex_[s] != 0) s = (s + 1) & bigger;
            cacheIndex_[s] = static_cast<std::uint32_t>(e + 1);
        }
    } else {
        // i is still the free place the probe stopped at, as neither search above touches the
        // cache.
        cacheIndex_[i] = static_cast<std::uint32_t>(cache_.size());
    }
    return cache_.back().slot;
}

const Accessor* ClassInfo::setterOf(const Str& name) const {
    if (!name.interned()) return nullptr;
    const Slot& slot = resolve(name);
    // setterKnown tells a setter searched for and not found from one not yet searched for; a null
    // pointer alone could not.
    if (!slot.setterKnown) {
        slot.setter = findSetter(name);
        slot.setterKnown = true;
    }
    return slot.setter;
}

Value ClassInfo::lookup(const Object& instance, const Str& name) const {
    const Slot& slot = resolve(name);
    if (!slot.raw.isNil()) return slot.raw;
    if (slot.getter) return slot.getter->get(instance);
    return {};
}

bool ClassInfo::derivesFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        if (c == &other) return true;
    }
    return false;
}

void ClassInfo::setRaw(const Str& name, Value value) {
    raw_->set(Value(name), std::move(value));
    changed();
}

Accessor& ClassInfo::getterSlot(const Str& name) {
    Accessor& slot = getters_.slot(name);
    // The accessor may be new, so a cached "nothing found" must go. Callers fill in the function
    // after the bump, which works because caches hold the accessor's address.
    changed();
    return slot;
}

Accessor& ClassInfo::setterSlot(const Str& name) {
    Accessor& slot = setters_.slot(name);
    changed();
    return slot;
}

void ClassInfo::setGetterFn(const Str& name, Accessor::GetFn getter) {
    Accessor& a = getterSlot(name);
    a.getFn = getter;
    a.getClosure = nullptr;
}

void ClassInfo::setSetterFn(const Str& name, Accessor::SetFn setter) {
    Accessor& a = setterSlot(name);
    a.setFn = setter;
    a.setClosure = nullptr;
    a.setterValue = Value();
}

void ClassInfo::setGetter(const Str& name, std::function<Value(const Object&)> getter) {
    Accessor& a = getterSlot(name);
    // Accessor::get prefers the plain pointer, so a leftover one would hide the closure.
    a.getFn = nullptr;
    a.getClosure = std::move(getter);
}

void ClassInfo::setSetter(const Str& name, std::function<void(Object&, const Value&)> setter, Value setterValue) {
    Accessor& a = setterSlot(name);
    a.setFn = nullptr;
    a.setClosure = std::move(setter);
    a.setterValue = std::move(setterValue);
}

void ClassInfo::forbid(const Str& name) {
    Accessor& a = setterSlot(name);
    a.forbidden = true;
    // An existing setter stays in use and only the flag is added; without one, the closure makes
    // assignments throw.
    if (!a.writable()) {
        const std::string key = name.str();
        a.setClosure = [key](Object&, const Value&) { throw Error("Forbidden to assign to the key '" + key + "'"); };
    }
}

const MethodContext& ClassInfo::methodContext(const Str& name) {
    if (const MethodContext* held = contexts_.findEqual(name)) return *held;
    return contexts_.add(name, this, name);
}

std::unique_ptr<Object> ClassInfo::create() {
    for (ClassInfo* c = this; c; c = c->base_) {
        // The nearest factory runs, but it is given this class, not the ancestor that holds it.
        if (c->factory_) return c->factory_(runtime(), *this);
    }
    return std::make_unique<Object>(runtime(), this);
}

void ClassInfo::changed() { registry_->bumpVersion(); }

}  // namespace atelier::core
