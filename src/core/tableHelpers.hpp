#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <utility>

#include "core/Table.hpp"

namespace atelier::core {

class Runtime;

// Lists are tables with keys 1..n.
Value push_back(const TablePtr& list, Value v);   // returns v
Value push_front(const TablePtr& list, Value v);  // returns v
Value pop_back(const TablePtr& list);
Value pop_front(const TablePtr& list);
bool insert_if_unique(const TablePtr& list, const Value& v);
void append_table(const TablePtr& list, const TablePtr& other);
std::size_t count(const TablePtr& t);
bool empty(const TablePtr& t);
bool iempty(const TablePtr& t);
bool is_array(const TablePtr& t);
// Shuffles in place with exactly one draw per element.
void randomize(Runtime& rt, const TablePtr& list);

// Levels of a merge: 1 shares every nested table, kAllLevels copies all the way down.
inline constexpr int kAllLevels = INT_MAX;
// The levels a data `depth` argument asks for: true or a negative number for all, 0, false or nil for 1.
int copyLevels(const Value& depth);
// Merges src into dest (a new table when dest is null) and returns dest. Nested tables are
// merged key by key while levels remain, whatever `overwrite` says; other values are stored
// when `overwrite` is set or dest lacks the key. A table met twice in src is copied once.
TablePtr copy_into(TablePtr dest, const TablePtr& src, int levels = 1, bool overwrite = true);
TablePtr copy(const TablePtr& t, int levels = 1, bool overwrite = true);
// A deep copy of keys, values and handler tables; shared parts and cycles keep their shape.
Value deepcopy(const Value& v);

struct ContainsOptions {
    bool recursive = false;
    bool inHandlers = false;  // also search each searched table's handler table
    bool inKeys = false;
};
bool contains(const Value& t, const Value& v, ContainsOptions options = {});
// The first key whose value equals v; nil when none.
Value index_of(const TablePtr& t, const Value& v);
// The largest numeric key and its value.
std::optional<std::pair<Value, Value>> max_index(const TablePtr& t);
// The number of elements removed, or false when none.
Value remove_item(const TablePtr& list, const Value& v, bool all = false);
// The first 4 elements of a list of at most 4, the first 10 of one of at most 10, else all.
Values unpack10(const TablePtr& list);

// The list and table operations under `table`, and `unpack10` and `deepcopy`.
void installTableHelpers(Runtime& rt);

}  // namespace atelier::core
