/*
 * Draws numbers from the runtime's random source and uses them to pick weighted entries. Each pick
 * takes one draw: whole weights use a whole number in 1..total matched against the weights in
 * order, fractional ones go through `pickByFraction`. `randomFromWeightedTable` leaves its table
 * alone, while `getRandomItemFromWeightedList` can rewrite the weights of its entries.
 */
#include "core/random.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Runtime.hpp"
#include "core/foundationArgs.hpp"
#include "core/names.hpp"
#include "core/mathHelpers.hpp"

namespace atelier::core {
namespace {

// Whole bounds beyond this cannot be drawn evenly from a double fraction.
constexpr double kWholeLimit = 9007199254740992.0;  // 2^53

bool drawableWhole(double x) { return isInteger(x) && std::fabs(x) <= kWholeLimit; }

// `item` is what the draw returns: the key when the table maps keys to numbers, the entry's own
// table when entries carry a `weight`.
struct Weighted {
    Value item;
    double weight;
};

// The items of a weighted table with their weights, or nothing when its shape is wrong.
std::optional<std::vector<Weighted>> weightedItems(Runtime& rt, const TablePtr& t) {
    const char* fn = "randomFromWeightedTable";
    rt.assertion(t && !t->empty(), std::string(fn) + ": expected a table with at least one entry");
    if (!t || t->empty()) return std::nullopt;
    std::vector<Weighted> items;
    // The first entry visited decides which of the two shapes the table has; the rest must match
    // it.
    const bool numbers = t->next(Value()).second.isNumber();
    bool ok = true;
    t->forEach([&](const Value& k, const Value& v) {
        // After a failure the remaining visits do nothing, so one bad entry is reported once.
        if (!ok) return;
        if (!v.isNumber() && !v.isTable()) {
            rt.assertion(false, std::string(fn) + ": every value must be a number or a table");
            ok = false;
        } else if (v.isNumber() != numbers) {
            rt.assertion(false, std::string(fn) + ": values of mixed kinds");
            ok = false;
        } else if (numbers) {
            items.push_back({k, v.asNumber()});
        } else if (Value w = v.asTable()->get(names::weight); w.isNumber()) {
            items.push_back({v, w.asNumber()});
        } else {
            rt.assertion(false, std::string(fn) + ": an entry without a numeric weight");
            ok = false;
        }
    });
    if (!ok) return std::nullopt;
    return items;
}

// The index of the first positive weight whose running sum passes r; fractional weights are
// drawn this way because a whole draw in 1..total would skip the items below 1.
template <class Weights>
std::size_t pickByFraction(const Weights& weights, double r) {
    // With weights 0.5, 0, 1.5 and r = 0.5, the sum 0.5 does not pass r, the zero is skipped, and
    // 2 does: index 2.
    double sum = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        sum += weights[i];
        last = i;
        if (sum > r) return i;
    }
    // Rounding can leave the full sum not above r; the last positive weight is then taken, so an
    // entry of weight 0 is not drawn by accident.
    return last;
}

}  // namespace

double random(Runtime& rt) { return rt.random().fraction(); }

double random(Runtime& rt, double n) {
    rt.assertion(!(n < 0), "The range must be >= 0");
    // From 1 up the range starts at 1, below that at 0: 6 draws a whole number in 1..6, 0.5 a
    // fraction up to 0.5, and 0 gives 0.
    return n >= 1 ? random(rt, 1, n) : random(rt, 0, n);
}

double random(Runtime& rt, double a, double b) {
    if (b < a) std::swap(a, b);
    const double f = random(rt);
    // The + 1 makes b reachable: for 1..6 a fraction of 0.5 gives 1 + floor(3) = 4. The min holds
    // the result at b should the product round up to the full width.
    if (drawableWhole(a) && drawableWhole(b)) return std::min(b, a + std::floor(f * (b - a + 1)));
    return a + f * (b - a);
}

Value randomFromWeightedTable(Runtime& rt, const TablePtr& t) {
    auto items = weightedItems(rt, t);
    if (!items) return {};
    double total = 0;
    bool whole = true;
    std::vector<double> weights;
    for (const auto& it : *items) {
        total += it.weight;
        whole = whole && isInteger(it.weight);
        weights.push_back(it.weight);
    }
    // Without any weight to go by, each item gets an equal chance; the draw is in 1..size, hence
    // the - 1 for the index.
    if (total == 0) {
        const double k = random(rt, static_cast<double>(items->size()));
        return (*items)[static_cast<std::size_t>(k) - 1].item;
    }
    rt.assertion(total > 0, "randomFromWeightedTable: the total weight must be > 0");
    if (!(total > 0)) return {};
    if (!whole) return (*items)[pickByFraction(weights, random(rt) * total)].item;
    const double r = random(rt, total);
    rt.assertion(1 <= r && r <= total, "randomFromWeightedTable: drawn " + numberToString(r) + " outside 1.." + numberToString(total));
    double sum = 0;
    for (const auto& it : *items) {
        sum += it.weight;
        // With weights 2 and 3, draws 1 and 2 take the first item and 3 to 5 the second. An item
        // of weight 0 does not raise the sum and is passed over.
        if (sum >= r) return it.item;
    }
    return items->back().item;
}

TablePtr getRandomItemFromWeightedList(Runtime& rt, const TablePtr& list, bool spread) {
    std::vector<TablePtr> entries;
    std::vector<double> weights;
    double total = 0;
    bool whole = true;
    for (std::size_t i = 1; i <= list->length(); ++i) {
        TablePtr e = list->get(static_cast<std::int64_t>(i)).asTable();
        const Value w = e ? e->get(names::weight) : Value();
        if (!w.isNumber()) throw Error("getRandomItemFromWeightedList: entry " + std::to_string(i) + " has no numeric weight");
        entries.push_back(e);
        weights.push_back(w.asNumber());
        total += w.asNumber();
        whole = whole && isInteger(w.asNumber());
    }
    // The size of the list stands for "nothing drawn" until an index replaces it.
    std::size_t drawn = entries.size();
    if (!whole && total > 0) {
        drawn = pickByFraction(weights, random(rt) * total);
    } else {
        double r = random(rt, total);
        // A total of 0, as for an empty list, draws 0 and raises here, where
        // `randomFromWeightedTable` picks evenly from its zero weights.
        if (r < 1) throw Error("selectedWeight = " + numberToString(r) + " totalWeight = " + numberToString(total));
        rt.assertion(r <= total, "getRandomItemFromWeightedList: drawn " + numberToString(r) + " above " + numberToString(total));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            r -= weights[i];
            if (r <= 0) {
                drawn = i;
                break;
            }
        }
    }
    if (drawn == entries.size()) return nullptr;
    if (spread) {
        if (entries.size() > 1) {
            // The drawn entry's weight is shared equally among the others, which keeps the total:
            // 4, 1, 1 with the first drawn becomes 0, 3, 3. Shares can be fractional, so a later
            // draw may switch to `pickByFraction`.
            const double share = weights[drawn] / static_cast<double>(entries.size() - 1);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i != drawn) entries[i]->set(Value(names::weight), Value(weights[i] + share));
            }
        }
        // This writes into the caller's tables and makes an immediate repeat impossible while
        // other entries have weight. A lone entry has nobody to pass its weight to and simply
        // drops to 0.
        entries[drawn]->set(Value(names::weight), Value(0));
    }
    return entries[drawn];
}

void installRandom(Runtime& rt) {
    rt.defineFunction("math.Random", [&rt](const Values& a) -> Values {
        // No argument gives a fraction, one a range starting at 1 or 0, two a range between them
        // in either order.
        if (arg(a, 0).isNil()) return {Value(random(rt))};
        const double lo = args::number(a, 0, "Random");
        if (arg(a, 1).isNil()) return {Value(random(rt, lo))};
        return {Value(random(rt, lo, args::number(a, 1, "Random")))};
    });
    rt.defineFunction("randomFromWeightedTable", [&rt](const Values& a) -> Values {
        return {randomFromWeightedTable(rt, arg(a, 0).asTable())};
    });
    rt.defineFunction("math.getRandomItemFromWeightedList", [&rt](const Values& a) -> Values {
        return {Value(getRandomItemFromWeightedList(rt, args::table(a, 0, "getRandomItemFromWeightedList"), arg(a, 1).truthy()))};
    });
    TablePtr brim = rt.ensureTable("Brim");
    // bit1 is 1, bit2 is 2, and bit32 is 2^31 = 2147483648, which a double holds exactly.
    for (int n = 1; n <= 32; ++n) brim->set(Value("bit" + std::to_string(n)), Value(std::ldexp(1.0, n - 1)));
}

}  // namespace atelier::core
