/*
 * Writes a value in short data notation for messages, recursing into tables until the depth is
 * used up and cutting long ones after kMaxEntries.
 */
#include "host/content/dataText.hpp"

#include "core/Table.hpp"
#include "core/serialize.hpp"

namespace atelier::host {
namespace {

constexpr std::size_t kMaxEntries = 8;

}  // namespace

std::string dataText(const core::Value& v, int depth) {
    if (v.isString()) return core::quoteText(v.asString());
    if (!v.isTable()) return v.describe();
    if (depth <= 0) return "{...}";
    const auto entries = v.asTable()->entries();
    if (entries.empty()) return "{}";
    std::string out = "{ ";
    std::size_t n = 0;
    for (const auto& [k, val] : entries) {
        if (n == kMaxEntries) {
            out += "..., ";
            break;
        }
        // A key equal to its position is left out: with keys 1, 2 and 5, the third entry is
        // written with "[5] = ".
        const bool positional = k.isNumber() && k.asNumber() == static_cast<double>(n + 1);
        if (!positional) out += k.isString() && core::isNameKey(k.asString()) ? k.asString() + " = " : "[" + dataText(k, 0) + "] = ";
        out += dataText(val, depth - 1) + ", ";
        ++n;
    }
    // Removes the ", " left after the last entry or the dots.
    out.resize(out.size() - 2);
    return out + " }";
}

}  // namespace atelier::host
