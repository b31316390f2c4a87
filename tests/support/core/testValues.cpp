/*
 * Turns values into data notation text and back, and compares tables by contents. The printing
 * side goes through write, which recurses into tables and hands non-list keys to writeKey, so
 * failure messages from sameValue and from GoogleTest read alike.
 */
#include "testValues.hpp"

#include <ostream>

#include "core/expr/Expression.hpp"
#include "core/serialize.hpp"

namespace atelier::core {
void PrintTo(const Value& v, std::ostream* os) { *os << testing::shown(v); }
}  // namespace atelier::core

namespace atelier::testing {
namespace {

void write(std::string& out, const core::Value& v, core::Visited& open);

void writeKey(std::string& out, const core::Value& k, core::Visited& open) {
    // Other keys, such as numbers or strings that are not names, go in brackets.
    if (k.isString() && core::isNameKey(k.asString())) {
        out += k.asString();
        return;
    }
    out += "[";
    write(out, k, open);
    out += "]";
}

void write(std::string& out, const core::Value& v, core::Visited& open) {
    const core::TablePtr t = v.asTable();
    if (v.isString()) {
        out += core::quoteText(v.asString());
    } else if (!t) {
        out += v.describe();
    } else if (!open.insert(t.get()).second) {
        out += "<table>";
    } else {
        out += "{";
        const char* sep = " ";
        std::int64_t index = 1;
        for (const auto& [k, item] : t->entries()) {
            out += sep;
            // The array part reads as a list, as data writes it.
            if (k == core::Value(index)) {
                // Keys 1, 2 and x give "{ 10, 20, x = 1 }"; a key that is not the next index is
                // written out, as in "[3] = ".
                ++index;
            } else {
                writeKey(out, k, open);
                out += " = ";
            }
            write(out, item, open);
            sep = ", ";
        }
        out += t->entries().empty() ? "}" : " }";
        open.erase(t.get());
    }
}

}  // namespace

core::Value lit(std::string_view text) { return core::expr::parseLiteral(text); }

std::string shown(const core::Value& v) {
    std::string out;
    core::Visited open;
    write(out, v, open);
    return out;
}

namespace {
bool same(const core::Value& a, const core::Value& b) {
    const core::TablePtr ta = a.asTable();
    const core::TablePtr tb = b.asTable();
    if (!ta || !tb) return a == b;
    // With equal sizes, looking up each key of one table in the other is enough; no second walk is
    // needed.
    if (ta->entries().size() != tb->entries().size()) return false;
    for (const auto& [k, v] : ta->entries()) {
        if (!same(v, tb->get(k))) return false;
    }
    return true;
}
}  // namespace

::testing::AssertionResult sameValue(const core::Value& a, const core::Value& b) {
    if (same(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown(a) << "\n  differs from\n" << shown(b);
}

}  // namespace atelier::testing
