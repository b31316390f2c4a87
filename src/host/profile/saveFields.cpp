/*
 * Reads single typed values out of a table, keeping a missing key apart from a wrong one. Each
 * reader treats nil as missing, then checks the kind before converting, so no value is silently
 * turned into another kind. A mismatch ends in bad(), which throws and so never returns to the
 * reader.
 */
#include "host/profile/saveFields.hpp"

#include <climits>
#include <cmath>

#include "core/Error.hpp"

namespace atelier::host {
namespace {

[[noreturn]] void bad(const char* key, const char* expected, const core::Value& v) {
    throw core::Error(std::string("'") + key + "' should be " + expected + ", got " + core::typeName(v.type()) + " '" + v.describe() + "'");
}

}  // namespace

std::int64_t readWhole(const core::TablePtr& t, const char* key, std::int64_t fallback) {
    const core::Value v = t->get(key);
    if (v.isNil()) return fallback;
    if (!v.isInteger()) bad(key, "a whole number", v);
    return v.asInt();
}

int readInt(const core::TablePtr& t, const char* key, int fallback) {
    // The range is tested on the 64-bit number before the cast: 3000000000 raises an error here
    // where the cast alone would give a different number.
    const std::int64_t n = readWhole(t, key, fallback);
    if (n < INT_MIN || n > INT_MAX) bad(key, "a whole number", t->get(key));
    return static_cast<int>(n);
}

double readNumber(const core::TablePtr& t, const char* key, double fallback) {
    const core::Value v = t->get(key);
    if (v.isNil()) return fallback;
    // Infinity and NaN count as numbers by type, so they need a test of their own to be refused.
    if (!v.isNumber() || !std::isfinite(v.asNumber())) bad(key, "a number", v);
    return v.asNumber();
}

bool readBool(const core::TablePtr& t, const char* key, bool fallback) {
    const core::Value v = t->get(key);
    if (v.isNil()) return fallback;
    if (!v.isBool()) bad(key, "true or false", v);
    return v.asBool();
}

std::string readText(const core::TablePtr& t, const char* key, const std::string& fallback) {
    const core::Value v = t->get(key);
    if (v.isNil()) return fallback;
    if (!v.isString()) bad(key, "a text", v);
    return v.asString();
}

core::TablePtr readTable(const core::TablePtr& t, const char* key) {
    const core::Value v = t->get(key);
    if (v.isNil()) return nullptr;
    if (!v.isTable()) bad(key, "a table", v);
    return v.asTable();
}

}  // namespace atelier::host
