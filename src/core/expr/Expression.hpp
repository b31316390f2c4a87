#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Runtime.hpp"
#include "core/expr/ParseError.hpp"

namespace atelier::core::expr {

enum class Mode {
    Full,         // names of globals and locals, calls, functions
    LiteralOnly,  // save files and settings: literals and table constructors, nothing else
};

struct Node;  // the parsed tree, private to the implementation

// An expression text compiled once, evaluated many times.
//
// The language is a subset of Lua's expressions: literals, table constructors, names, field
// and index access, calls and method calls, arithmetic, comparison, `and`/`or`/`not`, `..`,
// `#` and `function (params) return exprs end`. A text may hold several expressions separated
// by commas, as a `return` list does.
class Expression {
public:
    // Raises ParseError. `params` names locals bound by position at evaluation (a task
    // condition is compiled as the body of a function of `actor` and `task`).
    static Expression compile(std::string_view text, Mode mode = Mode::Full, std::vector<std::string> params = {});

    // Evaluates against the runtime's globals; `args` bind the params in order. Raises Error.
    Value evaluate(Runtime& rt, const Values& args = {}) const;
    // All results of the expression list (a call in last place may give several).
    Values evaluateAll(Runtime& rt, const Values& args = {}) const;

    const std::vector<std::string>& params() const { return params_; }

    Expression(const Expression&) = default;
    Expression& operator=(const Expression&) = default;
    ~Expression();

private:
    explicit Expression(std::shared_ptr<const Node> root, std::vector<std::string> params);
    std::shared_ptr<const Node> root_;
    std::vector<std::string> params_;
};

// Parse and evaluate; nothing on any failure, silently. A non-text argument is turned into text first.
std::optional<Value> tryParse(Runtime& rt, const Value& text);
// A text not starting with "{" is wrapped in braces first (so "a = 1" reads as a table); then
// as tryParse, but only a table result counts.
TablePtr tryParseAsTable(Runtime& rt, const Value& text);
// A literal (save files, settings): no names, no calls. Raises ParseError.
Value parseLiteral(std::string_view text);

// Installs `tryParse`, `tryParseAsTable` into the runtime's globals.
void installExpressionGlobals(Runtime& rt);

}  // namespace atelier::core::expr

// Data modules belong to the same language; one include gives both.
#include "core/expr/Module.hpp"
