#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Value.hpp"

namespace atelier::core {

// A table: an array part for the keys 1..n and a hash part whose iteration follows insertion
// order, so runs, saves and printed output come out the same every time.
class Table : public std::enable_shared_from_this<Table> {
public:
    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    static TablePtr make() { return std::make_shared<Table>(); }
    static TablePtr list(std::initializer_list<Value> items);
    static TablePtr of(std::initializer_list<std::pair<Value, Value>> entries);

    Value get(const Value& key) const;
    Value get(const Str& key) const;
    // The value held under a text key, read in place; null when none is.
    const Value* find(const Str& key) const;
    Value get(const char* key) const { return get(Str(key)); }
    Value get(std::int64_t index) const;
    Value get(int index) const { return get(static_cast<std::int64_t>(index)); }

    // Assigning nil removes the key. A NaN or nil key raises an error.
    void set(const Value& key, Value value);
    void set(const char* key, Value value) { set(Value(Str(key)), std::move(value)); }
    void set(std::int64_t index, Value value);
    void set(int index, Value value) { set(static_cast<std::int64_t>(index), std::move(value)); }
    void append(Value value) { set(static_cast<std::int64_t>(arr_.size()) + 1, std::move(value)); }
    bool has(const Value& key) const { return !get(key).isNil(); }

    // The length operator: the size of the array part.
    std::size_t length() const { return arr_.size(); }
    // Number of keys holding a value.
    std::size_t count() const;
    bool empty() const { return count() == 0; }

    // Array part then hash part in insertion order; removed entries are skipped.
    template <class F>
    void forEach(F&& f) const {
        for (std::size_t i = 0; i < arr_.size(); ++i) {
            if (!arr_[i].isNil()) f(Value(static_cast<double>(i + 1)), arr_[i]);
        }
        for (const auto& e : hash_) {
            if (!e.second.isNil()) f(e.first, e.second);
        }
    }
    std::vector<std::pair<Value, Value>> entries() const;
    // The key after `key` in iteration order (nil key: the first), as `next` does; nil when done.
    std::pair<Value, Value> next(const Value& key) const;

    const std::vector<Value>& array() const { return arr_; }
    void insert(std::size_t pos, Value value);  // 1-based, shifts later elements up
    Value removeAt(std::size_t pos);            // 1-based, shifts later elements down
    void clear();
    // Room for this many array elements and other keys, for building a table of known size.
    void reserve(std::size_t arrayCount, std::size_t hashCount) {
        arr_.reserve(arrayCount);
        hash_.reserve(hashCount);
    }
    // Keys outside the array part, removed ones included until the next compaction.
    std::size_t hashSize() const { return hash_.size(); }
    // Whether any key holds a function: most tables of own fields hold none, and need not be
    // searched for a function that replaces an operation.
    bool holdsFunctions() const { return functions_ != 0; }
    // Moves with every change to the table, so what was read from it can be kept until it moves.
    std::uint64_t writes() const { return writes_; }

    const TablePtr& handlers() const { return handlers_; }
    void setHandlers(TablePtr h) { handlers_ = std::move(h); }

private:
    using Entry = std::pair<Value, Value>;
    static Value normalizeKey(const Value& key);
    std::size_t findHash(const Value& key) const;  // index in hash_ or npos
    // Searches the hash part for the key with this hash that `same` accepts.
    template <class Same>
    std::size_t findWhere(std::size_t hash, Same same) const;
    std::size_t findName(const Str& key) const;    // the same for a text key, without a Value
    [[gnu::noinline]] std::size_t findLongName(const Str& key) const;
    void setHash(const Value& key, Value&& value);  // takes `value` over
    void migrateFromHash();
    void compact();
    void indexEntry(std::size_t i);
    void rebuildIndex();
    // Keeps the count of functions held as `before` is replaced by `after`.
    void track(const Value& before, const Value& after) {
        functions_ += static_cast<std::uint32_t>(after.isFunction()) - static_cast<std::uint32_t>(before.isFunction());
    }

    std::vector<Value> arr_;
    std::vector<Entry> hash_;
    // Built once the hash part grows: open addressing over a power-of-two table of positions in
    // hash_ plus one (0 is an empty slot). Removed entries stay in hash_ until a compaction,
    // which rebuilds it, so no slot is ever emptied.
    std::vector<std::uint32_t> index_;
    std::size_t removed_ = 0;
    std::uint32_t functions_ = 0;
    // Whether a number key ever went into the hash part (until the next clear): while none
    // did, keys 1..n can only be in the array part.
    bool numberKeys_ = false;
    std::uint64_t writes_ = 0;
    TablePtr handlers_;
    std::size_t registered_;  // this table's place among the live tables
    friend std::size_t collectTableCycles();
};

// Frees the tables that hold each other in cycles and that nothing else holds any more (a table
// held from outside the tables, by an object, a closure or C++ code, is kept with all it
// reaches). Tables are shared by reference, so such a cycle would otherwise never be freed.
// Gives the number of tables freed.
std::size_t collectTableCycles();

}  // namespace atelier::core
