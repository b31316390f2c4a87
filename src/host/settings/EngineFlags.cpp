/*
 * Publishes the rows of `kEngineFlags` as runtime globals and guards later changes to them. Text
 * assignments are turned into a value of the flag's kind where possible, then go through the same
 * check as direct ones, so `setEngineFlag` is the single gate. The table itself is constant; the
 * current values live in the runtime.
 */
#include "host/settings/EngineFlags.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace atelier::host {
namespace {

// The reference points into the constant table, so it stays valid for the whole run.
const EngineFlag& find(std::string_view name) {
    for (const EngineFlag& f : kEngineFlags) {
        if (f.name == name) return f;
    }
    throw core::Error("Unknown engine flag: '" + std::string(name) + "'");
}

core::Value defaultOf(const EngineFlag& f) {
    switch (f.kind) {
        case EngineFlag::Kind::Boolean: return core::Value(f.flag);
        case EngineFlag::Kind::Number: return core::Value(f.number);
        case EngineFlag::Kind::Text: return core::Value(f.text);
    }
    return {};
}

bool fits(const EngineFlag& f, const core::Value& v) {
    switch (f.kind) {
        case EngineFlag::Kind::Boolean: return v.isBool();
        // Finiteness matters because `from_chars` accepts "inf" and "nan": "phoneTextSize=inf"
        // parses as a number and is refused here.
        case EngineFlag::Kind::Number: return v.isNumber() && std::isfinite(v.asNumber());
        case EngineFlag::Kind::Text: return v.isString();
    }
    return false;
}

}  // namespace

void installEngineFlags(core::Runtime& rt) {
    for (const EngineFlag& f : kEngineFlags) rt.setGlobal(core::Str(f.name), defaultOf(f));
}

void setEngineFlag(core::Runtime& rt, std::string_view name, const core::Value& value) {
    const EngineFlag& f = find(name);
    // Checked before the global is touched, so a refused value leaves the old one in place.
    if (!fits(f, value)) throw core::Error("Bad value for the engine flag '" + std::string(name) + "': " + value.describe());
    rt.setGlobal(core::Str(f.name), value);
}

void setEngineFlagFromText(core::Runtime& rt, std::string_view assignment) {
    // Splits at the first '=', so the value may hold more of them: "gameVersion=a=b" sets
    // `gameVersion` to "a=b".
    const auto eq = assignment.find('=');
    if (eq == std::string_view::npos) throw core::Error("Expected name=value for an engine flag, got '" + std::string(assignment) + "'");
    const std::string_view name = assignment.substr(0, eq);
    const std::string_view text = assignment.substr(eq + 1);
    const EngineFlag& f = find(name);
    // Starts as text. If no conversion below applies, it stays text, and `fits` then refuses it
    // for a Boolean or Number flag.
    core::Value value(text);
    if (f.kind == EngineFlag::Kind::Boolean && (text == "true" || text == "false")) {
        value = core::Value(text == "true");
    } else if (f.kind == EngineFlag::Kind::Number) {
        double n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be used up: for "1.3x" parsing stops at the "x", so the value stays
        // text and is refused.
        if (ec == std::errc() && end == text.data() + text.size()) value = core::Value(n);
    }
    setEngineFlag(rt, name, value);
}

}  // namespace atelier::host
