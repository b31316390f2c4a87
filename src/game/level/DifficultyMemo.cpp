/*
 * Caches the interpolated value of a difficulty table together with the tables it was read from
 * and the two player fractions used. A lookup compares write counters instead of interpolating
 * again. On a miss the value is worked out, checked for new assertions and stored with a fresh
 * list of reads.
 */
#include "game/level/DifficultyMemo.hpp"

#include <bit>

#include "game/level/difficultyValues.hpp"

namespace atelier::game {

using core::TablePtr;
using core::Value;

namespace {

constexpr std::size_t kEntries = 32;
constexpr std::size_t kTablesPerEntry = 64;

// A fraction as getInterpolatedEmbedValue reads it, by its bits, so that 0 and -0 are told apart.
std::uint64_t fractionBits(const Value& fraction) { return std::bit_cast<std::uint64_t>(fraction.asNumber(0)); }

}  // namespace

bool DifficultyMemo::holds(const Entry& e, const core::Table* table, const std::uint64_t (&fractions)[2]) {
    if (e.reads.front().at != table || e.fractions[0] != fractions[0] || e.fractions[1] != fractions[1]) return false;
    // Expiry is tested before the raw pointer is followed, since a freed table leaves it dangling.
    // This also catches a new table at an old address.
    for (const Read& r : e.reads) {
        if (r.table.expired() || r.at->writes() != r.writes) return false;
    }
    return true;
}

// Every table reachable from `table`, each once; false when there are too many to keep.
bool DifficultyMemo::readsFrom(const TablePtr& table, std::vector<Read>& reads) {
    // A table already noted ends the recursion, so tables that refer to each other do not loop.
    for (const Read& r : reads) {
        if (r.at == table.get()) return true;
    }
    if (reads.size() == kTablesPerEntry) return false;
    reads.push_back(Read{table, table.get(), table->writes()});
    bool ok = true;
    table->forEach([&](const Value& k, const Value& v) {
        if (ok && k.isTable()) ok = readsFrom(k.asTable(), reads);
        if (ok && v.isTable()) ok = readsFrom(v.asTable(), reads);
    });
    return ok;
}

Value DifficultyMemo::valueOf(core::Runtime& rt, const Value& v) {
    const std::array<Value, 2> fractions = playerDifficultyFractions(rt);
    const TablePtr& table = v.asTable();
    if (!table) return getInterpolatedEmbedValue(rt, v, {fractions[0], fractions[1]});
    const std::uint64_t bits[2] = {fractionBits(fractions[0]), fractionBits(fractions[1])};
    for (const Entry& e : entries_) {
        if (holds(e, table.get(), bits)) return e.value;
    }
    const std::size_t failedBefore = rt.assertions().size();
    Value out = getInterpolatedEmbedValue(rt, v, {fractions[0], fractions[1]});
    if (rt.assertions().size() != failedBefore) return out;
    Entry fresh{{}, {bits[0], bits[1]}, out};
    if (!readsFrom(table, fresh.reads)) return out;
    // An entry for the same table is stale by now and is replaced in place, so a table has at most
    // one entry.
    for (Entry& e : entries_) {
        if (e.reads.front().at == table.get()) {
            e = std::move(fresh);
            return out;
        }
    }
    if (entries_.size() < kEntries) {
        entries_.push_back(std::move(fresh));
    } else {
        // Slots are reused in turn: 0, 1, up to 31, then 0 again.
        entries_[nextReplaced_] = std::move(fresh);
        nextReplaced_ = (nextReplaced_ + 1) % kEntries;
    }
    return out;
}

}  // namespace atelier::game
