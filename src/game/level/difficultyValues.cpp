/*
 * Resolves a difficulty value by finding a position among a table's numeric keys and blending the
 * entries on either side. Both look-ups take the same path: `keyRange` checks the keys, `bracket`
 * finds the neighbours, `interpolate` blends them, and nested tables recurse with the first list
 * element dropped. One look-up takes fractions of the key range, the other takes positions as they
 * are. The player's two fractions feed the first.
 */
#include "game/level/difficultyValues.hpp"

#include <optional>

#include "core/mathHelpers.hpp"
#include "game/level/levelHelpers.hpp"
#include "game/level/levelNames.hpp"

namespace atelier::game {

namespace n = levelNames;
using core::Runtime;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// The keys around a position of a table keyed by numbers.
struct Bracket {
    // When this is set, `bracket` has returned early and the other four fields still hold their
    // defaults, so callers test it first.
    std::optional<Value> exact;
    double lower = 0;
    double upper = 0;
    Value lowerValue;
    Value upperValue;
};

struct KeyRange {
    double lo = 0;
    double hi = 0;
};

// The smallest and largest key, or nothing (after the assertion) when a key is not a number.
std::optional<KeyRange> keyRange(Runtime& rt, const Value& v) {
    const TablePtr& t = v.asTable();
    bool ok = t && !t->empty();
    KeyRange r;
    bool firstKey = true;
    if (ok) {
        t->forEach([&](const Value& k, const Value&) {
            if (!k.isNumber()) {
                ok = false;
                // This leaves only the callback for the current key; `ok` stays false, so whatever
                // range the other keys build up is discarded.
                return;
            }
            const double x = k.asNumber();
            if (firstKey || x < r.lo) r.lo = x;
            if (firstKey || x > r.hi) r.hi = x;
            firstKey = false;
        });
    }
    if (!ok) {
        // An empty table ends here too, so a returned range always comes from at least one real
        // key.
        rt.assertion(false, "difficulty value is not a number or a table of numbers by position: " + v.describe());
        return std::nullopt;
    }
    return r;
}

Bracket bracket(const TablePtr& t, double position, const KeyRange& range) {
    Bracket b;
    Value exact = t->get(Value(position));
    if (!exact.isNil()) {
        b.exact = exact;
        return b;
    }
    std::optional<double> below;
    std::optional<double> above;
    t->forEach([&](const Value& k, const Value&) {
        const double x = k.asNumber();
        if (x < position && (!below || x > *below)) below = x;
        if (x > position && (!above || x < *above)) above = x;
    });
    // A position past the keys has no neighbour on one side and takes the end key there. With keys
    // 1 to 10 and position 12, `below` is 10 and `above` is unset, so both ends become 10.
    b.lower = below.value_or(range.lo);
    b.upper = above.value_or(range.hi);
    b.lowerValue = t->get(Value(b.lower));
    b.upperValue = t->get(Value(b.upper));
    return b;
}

// The empty case is needed because `begin() + 1` on an empty list is undefined.
Values rest(const Values& list) { return list.empty() ? Values{} : Values(list.begin() + 1, list.end()); }

// Outside the keys both ends are the same key: its value, with no division by a zero span.
Value interpolate(double position, const Bracket& b, const Value& lowerResolved, const Value& upperResolved) {
    if (b.lower == b.upper) return lowerResolved;
    // Position 5.5 between keys 5 and 6 gives t = 0.5, so values 10 and 20 blend to 15.
    const double t = core::inv_lerp(position, b.lower, b.upper);
    return Value(core::lerp(t, lowerResolved.asNumber(), upperResolved.asNumber()));
}

}  // namespace

Value getInterpolatedEmbedValue(Runtime& rt, const Value& v, const Values& fractions) {
    if (v.isNumber()) return v;
    const std::optional<KeyRange> range = keyRange(rt, v);
    if (!range) return {};
    const double f = core::arg(fractions, 0).asNumber(0);
    // Keys 1 to 10 with fraction 0.5 give 1 + 9 * 0.5 = 5.5. The fraction is not clamped; one
    // above 1 lands past the last key and gets that key's value.
    const double position = range->lo + (range->hi - range->lo) * f;
    const Bracket b = bracket(v.asTable(), position, *range);
    const Values further = rest(fractions);
    // Even an exact hit is resolved further, so a nested table stored there still takes the next
    // fraction.
    if (b.exact) return getInterpolatedEmbedValue(rt, *b.exact, further);
    // Each neighbour is resolved before blending, so two nested tables may have different key
    // ranges.
    return interpolate(position, b, getInterpolatedEmbedValue(rt, b.lowerValue, further),
                       getInterpolatedEmbedValue(rt, b.upperValue, further));
}

Value getInterpolatedEmbedValueByValue(Runtime& rt, const Value& v, const Values& positions) {
    if (v.isNumber()) return v;
    const std::optional<KeyRange> range = keyRange(rt, v);
    if (!range) return {};
    const double position = core::arg(positions, 0).asNumber(1);
    const Bracket b = bracket(v.asTable(), position, *range);
    if (b.exact) return *b.exact;
    const Values further = rest(positions);
    return interpolate(position, b, getInterpolatedEmbedValueByValue(rt, b.lowerValue, further),
                       getInterpolatedEmbedValueByValue(rt, b.upperValue, further));
}

Value getDifficultyValue(Runtime& rt, const Value& v) {
    const std::array<Value, 2> fractions = playerDifficultyFractions(rt);
    // The order matters: the first fraction places the outer table and the second the table nested
    // in it.
    return getInterpolatedEmbedValue(rt, v, {fractions[0], fractions[1]});
}

std::array<Value, 2> playerDifficultyFractions(Runtime& rt) {
    const Value player = rt.global(n::player);
    return {fieldOf(player, n::difficultyFrac), fieldOf(player, n::metaDifficultyFrac)};
}

Value musicMoodString(const Value& mood) {
    if (mood.isString() && mood.asString() == "-") return Value("");
    return mood;
}

}  // namespace atelier::game
