/*
 * Checks and converts the loosely typed values that rule events read from descriptions and
 * triggers.
 */
#include "game/events/eventRules.hpp"

#include <cmath>
#include <cstdlib>

#include "core/Error.hpp"
#include "core/Runtime.hpp"

namespace atelier::game {
using core::Value;

void requireTriggerType(const core::Object& event, const core::Str& key, const Value& type) {
    if (!type.isNil() && !type.isString()) {
        throw core::Error(event.className().str() + ": " + key.str() + " must name a trigger type, got " + type.describe());
    }
}

// A nil `wanted` gives false even against a nil type, so a rule that names no type matches
// nothing.
bool sameType(const Value& type, const Value& wanted) { return wanted.isString() && type.isString() && type.asStr() == wanted.asStr(); }

std::optional<double> numberOf(const Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (!v.isString()) return std::nullopt;
    const std::string& s = v.asString();
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // The whole text must be used up: "12" gives 12, while "12a", "" and the overflowing "1e999"
    // give no number.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace atelier::game
