/*
 * Compiles one expression, evaluates it in a loaded game and prints the result on the output
 * stream. Tables go through the game's own printer when there is one and otherwise through
 * OneLine, which writes them recursively. Errors and recorded assertions go to the error stream,
 * and either makes the exit code 1.
 */
#include <cctype>
#include <ostream>
#include <unordered_set>

#include "app/commands.hpp"
#include "app/engineSetup.hpp"
#include "core/expr/Expression.hpp"
#include "game/Game.hpp"

namespace atelier::app {
namespace {

// Tells whether a string key can be written bare, as in x=1, or needs the bracketed form, as in
// ["a b"]=1.
bool isName(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

// One-line text of a value, for when the game's own table printer is not loaded.
class OneLine {
public:
    explicit OneLine(core::Runtime& rt) : rt_(rt) {}

    std::string value(const core::Value& v) {
        if (v.isString()) return quoted(v.asString());
        // A table already met prints as <table>, which keeps a table that contains itself from
        // recursing forever. A table merely shared by two entries is also written out only once.
        if (const core::TablePtr& t = v.asTable()) return seen_.count(t.get()) ? "<table>" : table(t);
        return rt_.toText(v);
    }

    std::string table(const core::TablePtr& t) {
        seen_.insert(t.get());
        std::string out = "{";
        bool firstEntry = true;
        auto separate = [&] {
            if (!firstEntry) out += ',';
            firstEntry = false;
        };
        const std::size_t n = t->length();
        for (std::size_t i = 1; i <= n; ++i) {
            separate();
            out += value(t->get(static_cast<std::int64_t>(i)));
        }
        t->forEach([&](const core::Value& k, const core::Value& v) {
            // Keys 1 to n were printed by the loop above. With 10 and 20 in the list and x = 3 the
            // text is {10,20,x=3}; an integer key outside that range appears as [5]=.
            if (k.isInteger() && k.asNumber() >= 1 && k.asNumber() <= static_cast<double>(n)) return;
            separate();
            if (k.isString() && isName(k.asString())) {
                out += k.asString();
            } else {
                out += '[';
                out += value(k);
                out += ']';
            }
            out += '=';
            out += value(v);
        });
        out += '}';
        return out;
    }

private:

    core::Runtime& rt_;
    // Never cleared, so one OneLine serves one printed value.
    std::unordered_set<const core::Table*> seen_;
};

std::string show(core::Runtime& rt, const core::Value& v) {
    if (v.isTable()) {
        core::Value printer = rt.path("table.tostring");
        if (!printer.isNil()) return rt.toText(core::first(rt.call(printer, {v})));
        return OneLine(rt).table(v.asTable());
    }
    // A string as the whole result skips quoted(), which applies only inside OneLine's tables.
    return rt.toText(v);
}

}  // namespace

// Evaluates an expression text in a fresh game and prints its value.
int runEval(Invocation& inv) {
    if (inv.args.size() != 1) return usageError(inv, "eval takes one expression text");
    try {
        const auto engine = makeEngine(inv);
        core::Runtime& rt = engine->runtime();
        const core::expr::Expression e = core::expr::Expression::compile(inv.args[0]);
        const core::Value v = e.evaluate(rt);
        inv.out << show(rt, v) << "\n";
        reportAssertions(inv, rt.assertions());
        // The value is printed even when assertions were recorded; only the exit code then tells
        // of failure.
        return rt.assertions().empty() ? 0 : 1;
    } catch (const core::expr::ParseError& e) {
        inv.err << "atelier: " << shown(e.what()) << " at column " << e.column() << "\n";
    } catch (const core::Error& e) {
        inv.err << "atelier: " << shown(e.what()) << "\n";
    }
    return 1;
}

}  // namespace atelier::app
