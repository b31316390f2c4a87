#include "core/Table.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "core/Error.hpp"

namespace atelier::core {

namespace {

// Every live table, so cycles nobody holds can be found. Tables are made by every runtime of
// the process; the registry only lists them and never keeps one alive. Every table made and
// dropped passes through it, so it is guarded by a spin lock held for a push or a swap.
struct TableRegistry {
    class Mutex {
    public:
        void lock() {
            while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
        }
        void unlock() { busy_.clear(std::memory_order_release); }

    private:
        std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    };
    Mutex mutex;
    std::vector<Table*> live;
};

TableRegistry& tableRegistry() {
    static TableRegistry* r = new TableRegistry();  // never destroyed: tables outlive static users
    return *r;
}

}  // namespace

Table::Table() {
    TableRegistry& r = tableRegistry();
    std::lock_guard lock(r.mutex);
    registered_ = r.live.size();
    r.live.push_back(this);
}

Table::~Table() {
    TableRegistry& r = tableRegistry();
    std::lock_guard lock(r.mutex);
    Table* last = r.live.back();
    r.live[registered_] = last;
    last->registered_ = registered_;
    r.live.pop_back();
}

std::size_t collectTableCycles() {
    std::vector<TablePtr> all;
    {
        TableRegistry& r = tableRegistry();
        std::lock_guard lock(r.mutex);
        all.reserve(r.live.size());
        for (Table* t : r.live) {
            if (TablePtr held = t->weak_from_this().lock()) all.push_back(std::move(held));
        }
    }
    std::unordered_map<const Table*, std::size_t> index;
    index.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) index.emplace(all[i].get(), i);
    const auto eachTableIn = [](const Table& t, auto&& f) {
        for (const Value& v : t.arr_) {
            if (const TablePtr& u = v.asTable()) f(u.get());
        }
        for (const auto& [k, v] : t.hash_) {
            if (const TablePtr& u = k.asTable()) f(u.get());
            if (const TablePtr& u = v.asTable()) f(u.get());
        }
        if (t.handlers_) f(t.handlers_.get());
    };
    // Held from outside: more holders than the tables themselves (and this snapshot) account for.
    std::vector<long> inside(all.size(), 0);
    for (const TablePtr& t : all) {
        eachTableIn(*t, [&](const Table* u) {
            if (auto it = index.find(u); it != index.end()) ++inside[it->second];
        });
    }
    std::vector<char> kept(all.size(), 0);
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].use_count() - 1 > inside[i]) {
            kept[i] = 1;
            todo.push_back(i);
        }
    }
    while (!todo.empty()) {
        const std::size_t i = todo.back();
        todo.pop_back();
        eachTableIn(*all[i], [&](const Table* u) {
            if (auto it = index.find(u); it != index.end() && !kept[it->second]) {
                kept[it->second] = 1;
                todo.push_back(it->second);
            }
        });
    }
    std::vector<TablePtr> garbage;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!kept[i]) garbage.push_back(all[i]);
    }
    all.clear();
    for (const TablePtr& t : garbage) t->clear();
    return garbage.size();  // freed as `garbage` goes
}

namespace {
constexpr std::size_t npos = static_cast<std::size_t>(-1);
// Small hash parts are searched in place; an index is built only once they grow past this.
constexpr std::size_t kIndexThreshold = 8;

// Where a hash starts probing: identity hashes of objects and tables are aligned addresses,
// whose low bits are all alike, so the bits are spread first.
std::size_t home(std::size_t h, std::size_t mask) {
    std::uint64_t x = h;
    x ^= x >> 32;
    x *= 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    return static_cast<std::size_t>(x) & mask;
}

// The 1-based array slot a key names, or 0.
std::size_t arraySlot(const Value& key) {
    if (!key.isNumber()) return 0;
    const double d = key.asNumber();
    if (d < 1 || d > 4.0e9 || d != std::floor(d)) return 0;
    return static_cast<std::size_t>(d);
}
}  // namespace

TablePtr Table::list(std::initializer_list<Value> items) {
    auto t = make();
    t->arr_.reserve(items.size());
    for (const auto& v : items) t->append(v);
    return t;
}

TablePtr Table::of(std::initializer_list<std::pair<Value, Value>> entries) {
    auto t = make();
    // Mostly named keys: room for them all at once.
    t->hash_.reserve(entries.size());
    for (const auto& [k, v] : entries) t->set(k, v);
    return t;
}

Value Table::normalizeKey(const Value& key) {
    if (key.isNumber() && key.asNumber() == 0) return Value(0.0);  // -0 and 0 are one key
    return key;
}

std::size_t Table::findHash(const Value& key) const {
    if (key.isNumber()) {
        // Number keys (a sparse list, keys past a gap) compared in place.
        const double d = key.asNumber();
        return findWhere(key.hash(), [d](const Value& k) { return k.isNumber() && k.asNumber() == d; });
    }
    return findWhere(key.hash(), [&key](const Value& k) { return k == key; });
}

template <class Same>
std::size_t Table::findWhere(std::size_t hash, Same same) const {
    if (!index_.empty()) {
        const std::size_t mask = index_.size() - 1;
        for (std::size_t s = home(hash, mask);; s = (s + 1) & mask) {
            const std::uint32_t at = index_[s];
            if (at == 0) return npos;
            if (same(hash_[at - 1].first)) return at - 1;
        }
    }
    for (std::size_t i = 0; i < hash_.size(); ++i) {
        if (same(hash_[i].first)) return i;
    }
    return npos;
}

std::size_t Table::findName(const Str& key) const {
    // Equal short texts are one interned text, so an interned key matches by identity alone,
    // without reading the texts of the keys it passes.
    // The text comparison stays out of line, so this common path saves no registers.
    if (!key.interned()) return findLongName(key);
    const Str::Data* id = key.identity();
    return findWhere(key.hash(), [id](const Value& k) { return k.isString() && k.asStr().identity() == id; });
}

std::size_t Table::findLongName(const Str& key) const {
    return findWhere(key.hash(), [&key](const Value& k) { return k.isString() && k.asStr() == key; });
}

void Table::indexEntry(std::size_t i) {
    const std::size_t mask = index_.size() - 1;
    std::size_t s = home(hash_[i].first.hash(), mask);
    while (index_[s] != 0) s = (s + 1) & mask;
    index_[s] = static_cast<std::uint32_t>(i + 1);
}

void Table::rebuildIndex() {
    index_.clear();
    if (hash_.size() <= kIndexThreshold) return;
    std::size_t size = 16;
    while (size < hash_.size() * 2) size *= 2;
    index_.assign(size, 0);
    for (std::size_t i = 0; i < hash_.size(); ++i) indexEntry(i);
}

Value Table::get(const Value& key) const {
    if (key.isString()) return get(key.asStr());
    if (const std::size_t slot = arraySlot(key); slot != 0 && slot <= arr_.size()) return arr_[slot - 1];
    if (key.isNil() || hash_.empty() || (key.isNumber() && !numberKeys_)) return {};
    const std::size_t i = key.isNumber() && key.asNumber() == 0 ? findHash(Value(0.0)) : findHash(key);
    return i == npos ? Value() : hash_[i].second;  // a removed entry holds nil
}

Value Table::get(const Str& key) const {
    // The common case for C++ look-ups by name: no Value is built for the key.
    if (hash_.empty()) return {};
    const std::size_t i = findName(key);
    return i == npos ? Value() : hash_[i].second;
}

const Value* Table::find(const Str& key) const {
    if (hash_.empty()) return nullptr;
    const std::size_t i = findName(key);
    return i == npos || hash_[i].second.isNil() ? nullptr : &hash_[i].second;
}

Value Table::get(std::int64_t index) const {
    if (index >= 1 && static_cast<std::size_t>(index) <= arr_.size()) return arr_[static_cast<std::size_t>(index) - 1];
    if (!numberKeys_) return {};
    return get(Value(static_cast<double>(index)));
}

void Table::set(std::int64_t index, Value value) {
    // Filling the array part in order, as list constructors do: with no number keys in the
    // hash part, nothing there can be this key or the ones after it.
    if (!numberKeys_ && index >= 1 && static_cast<std::size_t>(index) == arr_.size() + 1 && !value.isNil()) {
        ++writes_;
        functions_ += static_cast<std::uint32_t>(value.isFunction());
        arr_.push_back(std::move(value));
        return;
    }
    set(Value(static_cast<double>(index)), std::move(value));
}

void Table::set(const Value& rawKey, Value value) {
    ++writes_;
    if (rawKey.isString()) {
        setHash(rawKey, std::move(value));
        return;
    }
    if (rawKey.isNil()) throw Error("table index is nil");
    if (rawKey.isNumber() && std::isnan(rawKey.asNumber())) throw Error("table index is NaN");
    const Value key = normalizeKey(rawKey);
    if (const std::size_t slot = arraySlot(key); slot != 0) {
        if (slot <= arr_.size()) {
            track(arr_[slot - 1], value);
            arr_[slot - 1] = std::move(value);
            while (!arr_.empty() && arr_.back().isNil()) arr_.pop_back();
            return;
        }
        if (slot == arr_.size() + 1 && !value.isNil()) {
            // The key may sit in the hash part from before the array reached it.
            const std::size_t i = numberKeys_ ? findHash(key) : npos;
            if (i != npos && !hash_[i].second.isNil()) {
                track(hash_[i].second, Value());
                hash_[i].second = Value();
                ++removed_;
            }
            track(Value(), value);
            arr_.push_back(std::move(value));
            migrateFromHash();
            return;
        }
    }
    setHash(key, std::move(value));
}

void Table::setHash(const Value& key, Value&& value) {
    // Removed entries stay in place (and in the index) until the next compaction, so clearing
    // keys while walking the table with `next` is safe, and a key that comes back keeps its place.
    const std::size_t i = key.isString() ? findName(key.asStr()) : findHash(key);
    if (i != npos) {
        const bool wasRemoved = hash_[i].second.isNil();
        if (wasRemoved && !value.isNil()) --removed_;
        if (!wasRemoved && value.isNil()) ++removed_;
        track(hash_[i].second, value);
        hash_[i].second = std::move(value);
        return;
    }
    if (value.isNil()) return;
    if (removed_ > 16 && removed_ * 2 > hash_.size()) compact();
    functions_ += static_cast<std::uint32_t>(value.isFunction());
    // Tables filled key by key mostly get several: skip the first doublings.
    if (hash_.capacity() == 0) hash_.reserve(4);
    numberKeys_ = numberKeys_ || key.isNumber();
    hash_.emplace_back(key, std::move(value));
    if (index_.empty()) {
        if (hash_.size() > kIndexThreshold) {
            // Nothing removed means nothing to drop: only the index is new.
            if (removed_ == 0) {
                rebuildIndex();
            } else {
                compact();
            }
        }
    } else if (hash_.size() * 2 > index_.size()) {
        rebuildIndex();
    } else {
        indexEntry(hash_.size() - 1);
    }
}

void Table::migrateFromHash() {
    if (!numberKeys_) return;
    for (;;) {
        const Value next(static_cast<double>(arr_.size() + 1));
        const std::size_t i = findHash(next);
        if (i == npos || hash_[i].second.isNil()) return;
        arr_.push_back(std::move(hash_[i].second));
        hash_[i].second = Value();
        ++removed_;
    }
}

void Table::compact() {
    std::vector<Entry> kept;
    kept.reserve(hash_.size() - removed_);
    for (auto& e : hash_) {
        if (!e.second.isNil()) kept.push_back(std::move(e));
    }
    hash_ = std::move(kept);
    removed_ = 0;
    rebuildIndex();
}

std::size_t Table::count() const {
    std::size_t n = 0;
    for (const auto& v : arr_) n += v.isNil() ? 0u : 1u;
    return n + hash_.size() - removed_;
}

std::vector<std::pair<Value, Value>> Table::entries() const {
    std::vector<std::pair<Value, Value>> out;
    out.reserve(arr_.size() + hash_.size());
    forEach([&](const Value& k, const Value& v) { out.emplace_back(k, v); });
    return out;
}

std::pair<Value, Value> Table::next(const Value& key) const {
    std::size_t start = 0;  // position in the combined order to look from
    if (!key.isNil()) {
        const std::size_t slot = arraySlot(key);
        const std::size_t i = slot != 0 && slot <= arr_.size() ? npos : findHash(normalizeKey(key));
        if (i != npos) {
            start = arr_.size() + i + 1;
        } else if (slot != 0) {
            // An array key, possibly cleared (and trimmed) during the walk: go on after it.
            start = std::min(slot, arr_.size());
        } else {
            return {};
        }
    }
    for (std::size_t p = start; p < arr_.size(); ++p) {
        if (!arr_[p].isNil()) return {Value(static_cast<double>(p + 1)), arr_[p]};
    }
    for (std::size_t p = start > arr_.size() ? start - arr_.size() : std::size_t{0}; p < hash_.size(); ++p) {
        if (!hash_[p].second.isNil()) return hash_[p];
    }
    return {};
}

void Table::insert(std::size_t pos, Value value) {
    ++writes_;
    if (pos < 1 || pos > arr_.size() + 1) throw Error("position out of bounds");
    if (value.isNil()) return;
    track(Value(), value);
    arr_.insert(arr_.begin() + static_cast<std::ptrdiff_t>(pos - 1), std::move(value));
    migrateFromHash();
}

Value Table::removeAt(std::size_t pos) {
    ++writes_;
    if (pos < 1 || pos > arr_.size()) return {};
    Value out;
    std::swap(out, arr_[pos - 1]);
    track(out, Value());
    arr_.erase(arr_.begin() + static_cast<std::ptrdiff_t>(pos - 1));
    while (!arr_.empty() && arr_.back().isNil()) arr_.pop_back();
    return out;
}

void Table::clear() {
    ++writes_;
    arr_.clear();
    hash_.clear();
    functions_ = 0;
    index_.clear();
    removed_ = 0;
    numberKeys_ = false;
    handlers_.reset();
}

}  // namespace atelier::core
