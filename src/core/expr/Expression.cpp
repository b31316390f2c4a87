/*
 * Compiles expression text into a shared, read-only tree and runs it through a short-lived
 * Evaluator, with copies of an Expression sharing that tree and parseLiteral doing both steps at
 * once without a runtime.
 */
#include "core/expr/Expression.hpp"

#include "core/expr/Evaluator.hpp"
#include "core/expr/Parser.hpp"

namespace atelier::core::expr {

Expression::Expression(std::shared_ptr<const Node> root, std::vector<std::string> params)
    : root_(std::move(root)), params_(std::move(params)) {}

Expression::~Expression() = default;

Expression Expression::compile(std::string_view text, Mode mode, std::vector<std::string> params) {
    Parser parser(text, mode);
    std::shared_ptr<const Node> root = parser.parseExpression(params);
    return Expression(std::move(root), std::move(params));
}

Value Expression::evaluate(Runtime& rt, const Values& args) const {
    // Evaluator stores a reference to the owner, so this must be a named variable that lives until
    // the walk ends.
    const std::shared_ptr<const void> owner = root_;
    return Evaluator(&rt, owner).callFirst(*root_, args, nullptr);
}

Values Expression::evaluateAll(Runtime& rt, const Values& args) const {
    const std::shared_ptr<const void> owner = root_;
    return Evaluator(&rt, owner).call(*root_, args, nullptr);
}

Value parseLiteral(std::string_view text) {
    Parser parser(text, Mode::LiteralOnly);
    const std::shared_ptr<const Node> tree = parser.parseExpression({});
    const std::shared_ptr<const void> owner = tree;
    const Node& root = *tree;
    if (root.kids.size() != 1) throw ParseError("a literal holds one value", root.kids[1]->line, root.kids[1]->column, ",");
    // With a null runtime, a node that needs globals or calls raises an error.
    return Evaluator(nullptr, owner).callFirst(root, {}, nullptr);
}

}  // namespace atelier::core::expr
