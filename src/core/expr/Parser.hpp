#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/expr/Expression.hpp"
#include "core/expr/Lexer.hpp"
#include "core/expr/NodeArena.hpp"
#include "core/expr/Program.hpp"
#include "core/expr/TextCache.hpp"

namespace atelier::core::expr {

// Recursive descent over the token stream, with a priority table for binary operators (Lua's
// precedence and associativity). Nesting is limited, and so is the height of the tree, so no
// text can exhaust the stack while parsing, evaluating or freeing it. Raises ParseError.
class Parser {
public:
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxHeight = 1000;

    Parser(std::string_view source, Mode mode);

    // An expression list; the root is a Function node whose params are `params`.
    std::shared_ptr<const Node> parseExpression(const std::vector<std::string>& params);
    // A data module, into `program`, whose `source` is the text this parser reads.
    void parseModule(Program& program);

private:
    struct Scope {
        std::vector<std::string_view> names;
        bool hasClosure = false;
    };
    // Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Parser& p) : parser_(p) {
            if (++parser_.nesting_ > kMaxNesting) parser_.fail("expression nested too deeply");
        }
        ~Nesting() { --parser_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    // Tokens
    void next();
    const Token& lookahead();
    bool check(Tok t) const { return tok_.type == t; }
    bool accept(Tok t);
    void expect(Tok t, const char* what);
    void expectClosing(Tok t, const char* what, const char* opener, int line, int column);
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failAt(const std::string& message, const Token& at) const;
    std::string_view takeName(const char* what);
    bool acceptFieldName(NodePtr& key);

    // Nodes
    NodePtr make(Op op, int line, int column) const { return arena_->make(op, line, column); }
    NodePtr make(Op op, const Token& at) const { return make(op, at.line, at.column); }
    NodePtr make(Op op, int line, int column, const Value& v) const { return arena_->make(op, line, column, v); }
    // The value of a name or string; a reference into the cache, to be copied before the next.
    const Value& text(std::string_view s) { return texts_.get(s); }
    // The kids pushed on the scratch list since `mark`, moved into the node's span.
    void takeKids(Node& n, std::size_t mark);
    void setKids(Node& n, NodePtr a);
    void setKids(Node& n, NodePtr a, NodePtr b);
    NodePtr finish(NodePtr n) const;  // sets the height and checks it

    // Expressions
    template <class List>
    void expressionList(List& out);
    NodePtr expression();
    NodePtr subexpression(int limit);
    // Binary operators binding tighter than `limit`, with `e` as the first operand.
    NodePtr binaryTail(NodePtr e, int limit);
    NodePtr simpleExpression();
    NodePtr literalOnlyExpression();
    // A number, string, nil, true or false, taken; null for any other token.
    NodePtr constant();
    NodePtr primaryExpression();
    NodePtr suffixedExpression(std::vector<std::size_t>* ends = nullptr);
    void callArguments(Node& call, NodePtr callee);
    NodePtr tableConstructor();
    NodePtr functionBody(int line, int column);
    NodePtr nameReference(int line, int column, std::string_view name);
    NodePtr unary(Op op, const Token& at, NodePtr operand);

    // Statements
    void statement(Program& program);
    void localStatement(Program& program, int line, int column);
    void assignOrCall(Program& program, int line, int column);

    Lexer lexer_;
    TextCache texts_;
    NodeArena* arena_ = nullptr;  // where the tree being parsed is made
    Mode mode_;
    Token tok_;
    Token ahead_;
    bool hasAhead_ = false;
    std::size_t prevEnd_ = 0;  // end of the last token consumed
    int nesting_ = 0;
    std::vector<Scope> scopes_;
    // Lists under construction, shared by nested constructs as stacks: each takes its own
    // entries off the top once it knows how many it has.
    std::vector<NodePtr> kidStack_;
    std::vector<Field> fieldStack_;
    std::vector<std::size_t> ends_;
    std::vector<NodePtr> keys_;
};

}  // namespace atelier::core::expr
