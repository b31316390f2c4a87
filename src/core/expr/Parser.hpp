#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/expr/Expression.hpp"
#include "core/expr/Lexer.hpp"
#include "core/expr/Node.hpp"
#include "core/expr/Program.hpp"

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
        explicit Nesting(Parser& p);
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

    // Nodes
    NodePtr make(Op op, const Token& at) const;
    NodePtr finish(NodePtr n) const;  // sets the height and checks it

    // Expressions
    template <class List>
    void expressionList(List& out);
    NodePtr expression();
    NodePtr subexpression(int limit);
    NodePtr simpleExpression();
    NodePtr literalOnlyExpression();
    NodePtr primaryExpression();
    NodePtr suffixedExpression(std::vector<std::size_t>* ends = nullptr);
    void callArguments(Node& call);
    NodePtr tableConstructor();
    NodePtr functionBody(const Token& at);
    NodePtr nameReference(const Token& at, std::string_view name);
    NodePtr unary(Op op, const Token& at, NodePtr operand) const;

    // Statements
    void statement(Program& program);
    void localStatement(Program& program, const Token& at);
    void assignOrCall(Program& program, const Token& at);

    Lexer lexer_;
    NodeArena* arena_ = nullptr;  // where the tree being parsed is made
    Mode mode_;
    Token tok_;
    Token ahead_;
    bool hasAhead_ = false;
    std::size_t prevEnd_ = 0;  // end of the last token consumed
    int nesting_ = 0;
    std::vector<Scope> scopes_;
};

}  // namespace atelier::core::expr
