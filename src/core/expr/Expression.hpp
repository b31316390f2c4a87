#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.hpp"
#include "core/Runtime.hpp"

namespace atelier::core::expr {

// A parse error with the place it was found (1-based line and column) and the bad text.
class ParseError : public Error {
public:
    ParseError(const std::string& message, int line, int column, std::string near)
        : Error(message), line_(line), column_(column), near_(std::move(near)) {}
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& near() const { return near_; }

private:
    int line_;
    int column_;
    std::string near_;
};

enum class Mode {
    Full,         // names of globals and locals, calls, functions
    LiteralOnly,  // save files and settings: literals and table constructors, nothing else
};

struct Node;  // the parsed tree, private to the implementation

// An expression text compiled once, evaluated many times.
class Expression {
public:
    // Raises ParseError. `params` names locals bound by position at evaluation (a task
    // condition is compiled as the body of a function of `actor` and `task`).
    static Expression compile(std::string_view text, Mode mode = Mode::Full, std::vector<std::string> params = {});

    // Evaluates against the runtime's globals; `args` bind the params in order. Raises Error.
    Value evaluate(Runtime& rt, const Values& args = {}) const;
    // All results of the expression (a call may give several).
    Values evaluateAll(Runtime& rt, const Values& args = {}) const;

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
// As tryParse, but only a table result counts.
TablePtr tryParseAsTable(Runtime& rt, const Value& text);
// A literal (save files, settings): no names, no calls. Raises ParseError.
Value parseLiteral(std::string_view text);

// A data module: statements assigning to paths, then an optional `return expr`.
//   levelDesc = levelDesc or {}
//   levelDesc.values.startMood = 0
//   levelDesc.objects[3904344489].objects[1].cleanDuration = 4000
//   return { ... }
class Module {
public:
    // Raises ParseError; `fileName` is for messages only.
    static Module compile(std::string_view text, std::string fileName);
    // Runs the statements against the globals; gives the returned values (none without `return`).
    // Errors name the file and line: "<file>:<line>:<column>: <message>".
    Values run(Runtime& rt) const;
    const std::string& fileName() const { return fileName_; }

    ~Module();
    Module(const Module&) = default;
    Module& operator=(const Module&) = default;

private:
    struct Statement;
    Module() = default;
    std::string fileName_;
    std::shared_ptr<const std::vector<Statement>> statements_;
    std::shared_ptr<const Node> result_;
};

// Installs `tryParse`, `tryParseAsTable` into the runtime's globals.
void installExpressionGlobals(Runtime& rt);

}  // namespace atelier::core::expr
