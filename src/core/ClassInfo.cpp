#include "core/ClassInfo.hpp"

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

const Accessor* ClassInfo::findGetter(const Str& name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->getters_.find(name.identity());
        if (it != c->getters_.end() && it->second->get) return it->second.get();
    }
    return nullptr;
}

const Accessor* ClassInfo::findSetter(const Str& name) const {
    if (!name.interned()) return nullptr;
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->setters_.find(name.identity());
        if (it != c->setters_.end() && it->second->set) return it->second.get();
    }
    return nullptr;
}

const ClassInfo::Slot& ClassInfo::resolve(const Str& name) const {
    if (cacheVersion_ != registry_->version() || cache_.empty()) {
        cache_.assign(64, CacheEntry{});
        cacheUsed_ = 0;
        cacheVersion_ = registry_->version();
    }
    const void* key = name.identity();
    const std::size_t mask = cache_.size() - 1;
    std::size_t i = (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 40 & mask;
    for (;; i = (i + 1) & mask) {
        const CacheEntry& e = cache_[i];
        if (e.key == key) return e.slot;
        if (!e.key) break;
    }
    Slot slot;
    slot.raw = rawLookup(name);
    if (slot.raw.isNil()) slot.getter = findGetter(name);
    if (!name.interned() || (cacheUsed_ + 1) * 2 > cache_.size()) {
        if (name.interned()) {
            // Grow: start over with a larger table; entries come back as they are read.
            cache_.assign(cache_.size() * 2, CacheEntry{});
            cacheUsed_ = 0;
            return resolve(name);
        }
        static thread_local Slot scratch;  // long names are rare and never cached
        scratch = slot;
        return scratch;
    }
    cache_[i] = CacheEntry{key, std::move(slot)};
    ++cacheUsed_;
    return cache_[i].slot;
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

void ClassInfo::setGetter(const Str& name, std::function<Value(const Object&)> getter) {
    auto& slot = getters_[Str(name.str()).identity()];
    keep_.emplace(Str(name.str()).identity(), Str(name.str()));
    if (!slot) slot = std::make_unique<Accessor>();
    slot->get = std::move(getter);
    changed();
}

void ClassInfo::setSetter(const Str& name, std::function<void(Object&, const Value&)> setter, Value setterValue) {
    auto& slot = setters_[Str(name.str()).identity()];
    keep_.emplace(Str(name.str()).identity(), Str(name.str()));
    if (!slot) slot = std::make_unique<Accessor>();
    slot->set = std::move(setter);
    slot->setterValue = std::move(setterValue);
    changed();
}

void ClassInfo::forbid(const Str& name) {
    auto& slot = setters_[Str(name.str()).identity()];
    if (!slot) slot = std::make_unique<Accessor>();
    slot->forbidden = true;
    if (!slot->set) {
        const std::string key = name.str();
        slot->set = [key](Object&, const Value&) { throw Error("Forbidden to assign to the key '" + key + "'"); };
    }
    changed();
}

std::unique_ptr<Object> ClassInfo::create() {
    for (ClassInfo* c = this; c; c = c->base_) {
        if (c->factory_) return c->factory_(runtime(), *this);
    }
    return std::make_unique<Object>(runtime(), this);
}

void ClassInfo::changed() { registry_->bumpVersion(); }

}  // namespace atelier::core
