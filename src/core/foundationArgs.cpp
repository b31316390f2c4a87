/*
 * Checks an argument's type before handing its value back; each mismatch ends in `bad`, which
 * throws, so callers use the result without testing it again.
 */
#include "core/foundationArgs.hpp"

#include "core/Error.hpp"

namespace atelier::core::args {

// Positions count from 0 in code but from 1 in the message: i = 0 reads as "#1".
void bad(std::size_t i, const char* fn, const char* expected, const Value& got) {
    throw Error("bad argument #" + std::to_string(i + 1) + " to '" + fn + "' (" + expected + " expected, got " +
                typeName(got.type()) + ")");
}

const TablePtr& table(const Values& a, std::size_t i, const char* fn) {
    const Value& v = arg(a, i);
    if (!v.isTable()) bad(i, fn, "table", v);
    return v.asTable();
}

double number(const Values& a, std::size_t i, const char* fn) {
    const Value& v = arg(a, i);
    if (!v.isNumber()) bad(i, fn, "number", v);
    return v.asNumber();
}

std::string text(const Values& a, std::size_t i, const char* fn) {
    const Value& v = arg(a, i);
    if (v.isString()) return v.asString();
    if (v.isNumber()) return v.describe();
    bad(i, fn, "string", v);
}

}  // namespace atelier::core::args
