/*
 * Operations on tables for the engine and for data: list editing, shuffling, searching and
 * copying. Copying comes in two kinds: Copier goes down a given number of levels and can merge
 * into an existing table, while deepcopyOf goes all the way and also copies keys and handlers.
 * Both remember which source table became which copy, so shared tables and cycles keep their
 * shape. installTableHelpers wraps the functions for data and turns loose arguments into levels
 * and flags.
 */
#include "core/tableHelpers.hpp"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Runtime.hpp"
#include "core/foundationArgs.hpp"
#include "core/random.hpp"

namespace atelier::core {

Value push_back(const TablePtr& list, Value v) {
    list->append(v);
    return v;
}

Value push_front(const TablePtr& list, Value v) {
    list->insert(1, v);
    return v;
}

Value pop_back(const TablePtr& list) { return list->removeAt(list->length()); }

Value pop_front(const TablePtr& list) { return list->removeAt(1); }

// The search covers the values under every key, not just the list part.
bool insert_if_unique(const TablePtr& list, const Value& v) {
    if (contains(Value(list), v)) return false;
    list->append(v);
    return true;
}

void append_table(const TablePtr& list, const TablePtr& other) {
    // Read the length first: appending a list to itself doubles it once.
    const std::size_t n = other->length();
    for (std::size_t i = 1; i <= n; ++i) list->append(other->get(static_cast<std::int64_t>(i)));
}

std::size_t count(const TablePtr& t) { return t->count(); }

bool empty(const TablePtr& t) { return t->empty(); }

bool iempty(const TablePtr& t) { return t->length() == 0; }

// True when each key is a whole number from 1 to the length, so an empty table passes and one
// keyed entry is enough to fail. The flag only ever goes from true to false, because forEach
// visits the remaining entries regardless.
bool is_array(const TablePtr& t) {
    const auto n = static_cast<double>(t->length());
    bool array = true;
    t->forEach([&](const Value& k, const Value&) {
        if (!k.isNumber()) {
            array = false;
            return;
        }
        const double d = k.asNumber();
        if (d < 1 || d > n || d != std::floor(d)) array = false;
    });
    return array;
}

void randomize(Runtime& rt, const TablePtr& list) {
    const std::size_t n = list->length();
    std::vector<Value> remaining;
    remaining.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) remaining.push_back(list->get(static_cast<std::int64_t>(i)));
    std::vector<Value> drawn;
    drawn.reserve(n);
    while (!remaining.empty()) {
        // One draw for each element, even the last, so a list of n always advances the generator
        // by n. The result runs from 1 to the size, hence the k - 1 below.
        const auto k = static_cast<std::size_t>(random(rt, static_cast<double>(remaining.size())));
        drawn.push_back(std::move(remaining[k - 1]));
        // Erasing keeps the others in order. Filling the gap with the last element would be faster
        // but would give a different shuffle for the same seed.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k - 1));
    }
    for (std::size_t i = 0; i < n; ++i) list->set(static_cast<std::int64_t>(i + 1), drawn[i]);
}

// Turns the depth argument of data into a level count of at least 1: true or a negative number
// means all levels; false, 0, nil or another type means 1; 2.7 gives 2 and 0.5 gives 1.
int copyLevels(const Value& depth) {
    if (depth.isBool()) return depth.asBool() ? kAllLevels : 1;
    if (!depth.isNumber() || depth.asNumber() == 0) return 1;
    const double d = depth.asNumber();
    if (d < 0 || d >= kAllLevels) return kAllLevels;
    return std::max(1, static_cast<int>(d));
}

namespace {

// At one level, entries are copied and sub-tables stay shared with the source; each further level
// copies one layer more. Handlers are not carried over.
class Copier {
public:
    // When every table written to is made by this copy, nothing being read can change under it.
    Copier(bool overwrite, bool freshDest) : overwrite_(overwrite), freshDest_(freshDest) {}

    void merge(const TablePtr& dest, const TablePtr& src, int levels, bool remember = true) {
        // Entered before the entries are read, so that a source containing itself leads back to
        // dest. The first copy is reused even if the table is met again with a different number of
        // levels left.
        if (remember) done_.emplace(src.get(), dest);
        auto one = [&](const Value& k, const Value& v) {
            const TablePtr& sub = v.asTable();
            if (sub && levels > 1) {
                // When merging, a sub-table already in dest is extended in place: {a={x=1}} with
                // {a={y=2}} at two levels gives {a={x=1,y=2}}. At one level, with overwrite, a
                // would become the source's own sub-table.
                dest->set(k, Value(copyOf(freshDest_ ? nullptr : dest->get(k).asTable(), sub, levels - 1)));
            } else if (overwrite_ || freshDest_ || dest->get(k).isNil()) {
                dest->set(k, v);
            }
        };
        if (freshDest_) {
            src->forEach(one);
        } else {
            // A snapshot, because dest may be src itself or one of its parts.
            for (const auto& [k, v] : src->entries()) one(k, v);
        }
    }

private:
    TablePtr copyOf(TablePtr into, const TablePtr& src, int levels) {
        // A table with one holder cannot be met again; only shared ones need remembering.
        if (src.use_count() == 1) return fill(std::move(into), src, levels, false);
        if (auto it = done_.find(src.get()); it != done_.end()) return it->second;
        return fill(std::move(into), src, levels, true);
    }

    TablePtr fill(TablePtr into, const TablePtr& src, int levels, bool remember) {
        if (!into) {
            into = Table::make();
            into->reserve(src->length(), src->hashSize());
        }
        merge(into, src, levels, remember);
        return into;
    }

    bool overwrite_;
    bool freshDest_;
    std::unordered_map<const Table*, TablePtr> done_;
};

// Works without a depth limit. Because keys go through the same map, a table used both as a key
// and as a value is still one table in the copy.
Value deepcopyOf(const Value& v, std::unordered_map<const Table*, TablePtr>& done) {
    const TablePtr& t = v.asTable();
    if (!t) return v;
    if (auto it = done.find(t.get()); it != done.end()) return Value(it->second);
    TablePtr out = Table::make();
    // Must come before the recursion, or a table that contains itself would be copied without end.
    done.emplace(t.get(), out);
    for (const auto& [k, val] : t->entries()) out->set(deepcopyOf(k, done), deepcopyOf(val, done));
    if (t->handlers()) out->setHandlers(deepcopyOf(Value(t->handlers()), done).asTable());
    return Value(out);
}

bool searchIn(const TablePtr& t, const Value& v, const ContainsOptions& o, std::unordered_set<const Table*>& seen) {
    // A table already searched, or still being searched, cannot add a match, so it counts as not
    // found; this ends cycles.
    if (!seen.insert(t.get()).second) return false;
    bool found = false;
    t->forEach([&](const Value& k, const Value& val) {
        // forEach is not stopped by a match, so later entries return at once and cannot reset the
        // result.
        if (found) return;
        if (val == v || (o.inKeys && k == v)) {
            found = true;
        } else if (o.recursive && val.isTable()) {
            found = searchIn(val.asTable(), v, o, seen);
        }
    });
    if (!found && o.inHandlers && t->handlers()) found = searchIn(t->handlers(), v, o, seen);
    return found;
}

}  // namespace

TablePtr copy_into(TablePtr dest, const TablePtr& src, int levels, bool overwrite) {
    // Noted before dest is filled in, since both the reservation and Copier depend on it. A null
    // src leaves a given dest unchanged and otherwise yields a new empty table.
    const bool fresh = !dest;
    if (fresh) dest = Table::make();
    if (!src) return dest;
    if (fresh) dest->reserve(src->length(), src->hashSize());
    Copier(overwrite, fresh).merge(dest, src, levels);
    return dest;
}

TablePtr copy(const TablePtr& t, int levels, bool overwrite) { return copy_into(nullptr, t, levels, overwrite); }

Value deepcopy(const Value& v) {
    std::unordered_map<const Table*, TablePtr> done;
    return deepcopyOf(v, done);
}

bool contains(const Value& t, const Value& v, ContainsOptions options) {
    if (v.isNil() || !t.isTable()) return false;
    std::unordered_set<const Table*> seen;
    return searchIn(t.asTable(), v, options, seen);
}

Value index_of(const TablePtr& t, const Value& v) {
    Value key;
    if (v.isNil()) return key;
    t->forEach([&](const Value& k, const Value& val) {
        // A nil key doubles as "not found yet", so the first match in visiting order wins.
        if (key.isNil() && val == v) key = k;
    });
    return key;
}

std::optional<std::pair<Value, Value>> max_index(const TablePtr& t) {
    std::optional<std::pair<Value, Value>> best;
    t->forEach([&](const Value& k, const Value& v) {
        // Looks at every numeric key, not just the list part: with 10, 20 and an entry at 7, the
        // result is 7 and its value. Without numeric keys it stays empty.
        if (k.isNumber() && (!best || k.asNumber() > best->first.asNumber())) best.emplace(k, v);
    });
    return best;
}

Value remove_item(const TablePtr& list, const Value& v, bool all) {
    std::size_t removed = 0;
    // The index moves on only when nothing was removed, because removal brings the next element to
    // the same place. From a, a, b, removing all a takes out both at index 1.
    for (std::size_t i = 1; i <= list->length();) {
        if (list->get(static_cast<std::int64_t>(i)) == v) {
            list->removeAt(i);
            ++removed;
            if (!all) break;
        } else {
            ++i;
        }
    }
    // Data gets false rather than 0, since a count of 0 would not necessarily test as false.
    return removed == 0 ? Value(false) : Value(static_cast<double>(removed));
}

Values unpack10(const TablePtr& list) {
    const std::size_t n = list->length();
    // Pads to a fixed number of results: 3 elements give 4 values, 5 give 10 and 12 give 12.
    // Positions past the end come out as nil.
    const std::size_t shown = n <= 4 ? 4 : n <= 10 ? 10 : n;
    Values out;
    out.reserve(shown);
    for (std::size_t i = 1; i <= shown; ++i) out.push_back(list->get(static_cast<std::int64_t>(i)));
    return out;
}

void installTableHelpers(Runtime& rt) {
    using args::table;
    rt.defineFunction("table.push_back", [](const Values& a) -> Values { return {push_back(table(a, 0, "push_back"), arg(a, 1))}; });
    rt.defineFunction("table.push_front", [](const Values& a) -> Values { return {push_front(table(a, 0, "push_front"), arg(a, 1))}; });
    rt.defineFunction("table.pop_back", [](const Values& a) -> Values { return {pop_back(table(a, 0, "pop_back"))}; });
    rt.defineFunction("table.pop_front", [](const Values& a) -> Values { return {pop_front(table(a, 0, "pop_front"))}; });
    rt.defineFunction("table.insert_if_unique", [](const Values& a) -> Values {
        return {Value(insert_if_unique(table(a, 0, "insert_if_unique"), arg(a, 1)))};
    });
    rt.defineFunction("table.append_table", [](const Values& a) -> Values {
        append_table(table(a, 0, "append_table"), table(a, 1, "append_table"));
        return {};
    });
    rt.defineFunction("table.count", [](const Values& a) -> Values { return {Value(count(table(a, 0, "count")))}; });
    rt.defineFunction("table.empty", [](const Values& a) -> Values { return {Value(empty(table(a, 0, "empty")))}; });
    rt.defineFunction("table.iempty", [](const Values& a) -> Values { return {Value(iempty(table(a, 0, "iempty")))}; });
    rt.defineFunction("table.is_array", [](const Values& a) -> Values { return {Value(is_array(table(a, 0, "is_array")))}; });
    rt.defineFunction("table.randomize", [&rt](const Values& a) -> Values {
        randomize(rt, table(a, 0, "randomize"));
        return {};
    });
    rt.defineFunction("table.copy", [](const Values& a) -> Values {
        // Only an explicit false turns overwriting off; leaving the argument out keeps it on.
        return {Value(copy(arg(a, 0).asTable(), copyLevels(arg(a, 1)), !arg(a, 2).isFalse()))};
    });
    rt.defineFunction("table.copy_into", [](const Values& a) -> Values {
        return {Value(copy_into(arg(a, 0).asTable(), arg(a, 1).asTable(), copyLevels(arg(a, 2)), !arg(a, 3).isFalse()))};
    });
    rt.defineFunction("table.contains", [](const Values& a) -> Values {
        const ContainsOptions o{arg(a, 2).truthy(), arg(a, 3).truthy(), arg(a, 4).truthy()};
        return {Value(contains(arg(a, 0), arg(a, 1), o))};
    });
    rt.defineFunction("table.index_of", [](const Values& a) -> Values { return {index_of(table(a, 0, "index_of"), arg(a, 1))}; });
    rt.defineFunction("table.max_index", [](const Values& a) -> Values {
        auto best = max_index(table(a, 0, "max_index"));
        // No numeric key gives no results at all, rather than a pair of nils.
        if (!best) return {};
        return {best->first, best->second};
    });
    rt.defineFunction("table.remove_item", [](const Values& a) -> Values {
        return {remove_item(table(a, 0, "remove_item"), arg(a, 1), arg(a, 2).truthy())};
    });
    rt.defineFunction("unpack10", [](const Values& a) -> Values { return unpack10(table(a, 0, "unpack10")); });
    rt.defineFunction("deepcopy", [](const Values& a) -> Values { return {deepcopy(arg(a, 0))}; });
}

}  // namespace atelier::core
