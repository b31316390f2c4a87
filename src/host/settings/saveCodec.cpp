/*
 * Turns a table into the text of a save and back. Decoding checks the name and the '=' by hand,
 * then gives the remainder to the literal parser, so each kind of mismatch gets its own message.
 * Callers must pass the same name both ways.
 */
#include "host/settings/saveCodec.hpp"

#include <cctype>

#include "core/expr/Expression.hpp"
#include "core/serialize.hpp"

namespace atelier::host {
namespace {

// Strips leading whitespace only. The cast is needed because `isspace` is undefined for negative
// char values, which bytes of non-ASCII text can be.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    return s;
}

}  // namespace

std::string encodeSave(core::Runtime& rt, const std::string& name, const core::TablePtr& table) {
    return core::serialize(rt, name, core::Value(table), 0) + "\n";
}

core::TablePtr decodeSave(std::string_view text, std::string_view name) {
    std::string_view rest = trimmed(text);
    // `substr` shortens its count for a short text, so an empty file fails the comparison. This
    // tests a prefix only: "settings2 = {}" passes here for "settings" and fails at the '=' check.
    if (rest.substr(0, name.size()) != name) throw core::Error("expected '" + std::string(name) + " = {...}'");
    rest = trimmed(rest.substr(name.size()));
    if (rest.empty() || rest.front() != '=') throw core::Error("expected '=' after '" + std::string(name) + "'");
    rest.remove_prefix(1);
    try {
        const core::Value v = core::expr::parseLiteral(rest);
        if (!v.isTable()) throw core::Error("expected a table, got " + std::string(core::typeName(v.type())));
        return v.asTable();
    } catch (const core::expr::ParseError& e) {
        // The line counts from the literal; the assignment sits on the first line with it.
        throw core::Error("line " + std::to_string(e.line()) + ", column " + std::to_string(e.column()) + ": " + e.what());
    }
}

}  // namespace atelier::host
