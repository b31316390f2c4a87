#include "core/expr/Parser.hpp"

#include <algorithm>

namespace atelier::core::expr {
namespace {

constexpr int kUnaryPriority = 12;

struct Priority {
    Op op;
    int left;
    int right;
};

// Lua's binary operators: left and right priority (right lower than left: right-associative).
bool binaryPriority(Tok t, Priority& out) {
    switch (t) {
        case Tok::Or: out = {Op::Or, 1, 1}; return true;
        case Tok::And: out = {Op::And, 2, 2}; return true;
        case Tok::Eq: out = {Op::Eq, 3, 3}; return true;
        case Tok::Ne: out = {Op::Ne, 3, 3}; return true;
        case Tok::Lt: out = {Op::Lt, 3, 3}; return true;
        case Tok::Le: out = {Op::Le, 3, 3}; return true;
        case Tok::Gt: out = {Op::Gt, 3, 3}; return true;
        case Tok::Ge: out = {Op::Ge, 3, 3}; return true;
        case Tok::Concat: out = {Op::Concat, 9, 8}; return true;
        case Tok::Plus: out = {Op::Add, 10, 10}; return true;
        case Tok::Minus: out = {Op::Sub, 10, 10}; return true;
        case Tok::Star: out = {Op::Mul, 11, 11}; return true;
        case Tok::Slash: out = {Op::Div, 11, 11}; return true;
        case Tok::DoubleSlash: out = {Op::IDiv, 11, 11}; return true;
        case Tok::Percent: out = {Op::Mod, 11, 11}; return true;
        case Tok::Caret: out = {Op::Pow, 14, 13}; return true;
        default: return false;
    }
}

const char* kLiteralOnly = "only literals and table constructors are allowed here";

bool isMultiValued(const Node& n) { return n.op == Op::Call || n.op == Op::Method; }

}  // namespace

Parser::Nesting::Nesting(Parser& p) : parser_(p) {
    if (++parser_.nesting_ > kMaxNesting) parser_.fail("expression nested too deeply");
}

Parser::Parser(std::string_view source, Mode mode) : lexer_(source), mode_(mode) { tok_ = lexer_.next(); }

void Parser::next() {
    prevEnd_ = tok_.end;
    if (hasAhead_) {
        tok_ = ahead_;
        hasAhead_ = false;
    } else {
        tok_ = lexer_.next();
    }
}

const Token& Parser::lookahead() {
    if (!hasAhead_) {
        ahead_ = lexer_.next();
        hasAhead_ = true;
    }
    return ahead_;
}

bool Parser::accept(Tok t) {
    if (!check(t)) return false;
    next();
    return true;
}

void Parser::fail(const std::string& message) const { lexer_.fail(message, tok_); }

void Parser::failAt(const std::string& message, const Token& at) const { lexer_.fail(message, at); }

void Parser::expect(Tok t, const char* what) {
    if (!accept(t)) fail(std::string(what) + " expected");
}

void Parser::expectClosing(Tok t, const char* what, const char* opener, int line, int column) {
    if (accept(t)) return;
    std::string where = line == tok_.line ? "column " + std::to_string(column)
                                          : "line " + std::to_string(line) + ", column " + std::to_string(column);
    fail(std::string(what) + " expected (to close " + opener + " at " + where + ")");
}

std::string_view Parser::takeName(const char* what) {
    if (!check(Tok::Name)) fail(std::string(what) + " expected");
    const std::string_view name = tok_.text;
    next();
    return name;
}

NodePtr Parser::make(Op op, const Token& at) const {
    NodePtr n = arena_->make();
    n->op = op;
    n->line = at.line;
    n->column = at.column;
    return n;
}

NodePtr Parser::finish(NodePtr n) const {
    int h = 0;
    for (const auto& k : n->kids) h = std::max(h, k->height);
    for (const auto& f : n->fields) {
        if (f.key) h = std::max(h, f.key->height);
        h = std::max(h, f.value->height);
    }
    n->height = h + 1;
    if (n->height > kMaxHeight) fail("expression too complex");
    return n;
}

// ---- expressions

template <class List>
void Parser::expressionList(List& out) {
    out.push_back(expression());
    while (accept(Tok::Comma)) out.push_back(expression());
}

NodePtr Parser::expression() { return subexpression(0); }

NodePtr Parser::unary(Op op, const Token& at, NodePtr operand) const {
    if (op == Op::Neg && operand->op == Op::Constant && operand->value.isNumber()) {
        operand->value = Value(-operand->value.asNumber());
        operand->line = at.line;
        operand->column = at.column;
        return operand;
    }
    if (mode_ == Mode::LiteralOnly) failAt(kLiteralOnly, at);
    NodePtr n = make(op, at);
    n->kids.push_back(std::move(operand));
    return finish(std::move(n));
}

NodePtr Parser::subexpression(int limit) {
    Nesting nesting(*this);
    NodePtr e;
    const Token at = tok_;
    if (check(Tok::Not) || check(Tok::Minus) || check(Tok::Hash)) {
        const Op op = check(Tok::Not) ? Op::Not : check(Tok::Minus) ? Op::Neg : Op::Len;
        if (mode_ == Mode::LiteralOnly && op != Op::Neg) fail(kLiteralOnly);
        next();
        e = unary(op, at, subexpression(kUnaryPriority));
    } else {
        e = simpleExpression();
    }
    Priority p{};
    while (binaryPriority(tok_.type, p) && p.left > limit) {
        const Token opTok = tok_;
        if (mode_ == Mode::LiteralOnly) fail(kLiteralOnly);
        next();
        NodePtr rhs = subexpression(p.right);
        NodePtr n = make(p.op, opTok);
        n->kids.push_back(std::move(e));
        n->kids.push_back(std::move(rhs));
        e = finish(std::move(n));
    }
    return e;
}

NodePtr Parser::literalOnlyExpression() {
    NodePtr n = make(Op::Constant, tok_);
    switch (tok_.type) {
        case Tok::Number: n->value = Value(tok_.number); break;
        case Tok::String: n->value = Value(Str(tok_.text)); break;
        case Tok::Nil: break;
        case Tok::True: n->value = Value(true); break;
        case Tok::False: n->value = Value(false); break;
        case Tok::LBrace: return tableConstructor();
        default: fail(kLiteralOnly);
    }
    next();
    return n;
}

NodePtr Parser::simpleExpression() {
    if (mode_ == Mode::LiteralOnly) return literalOnlyExpression();
    switch (tok_.type) {
        case Tok::Number:
        case Tok::String:
        case Tok::Nil:
        case Tok::True:
        case Tok::False:
        case Tok::LBrace: return literalOnlyExpression();
        case Tok::Function: {
            const Token at = tok_;
            next();
            return functionBody(at);
        }
        case Tok::Dots: fail("'...' is not supported");
        default: return suffixedExpression();
    }
}

NodePtr Parser::nameReference(const Token& at, std::string_view name) {
    for (std::size_t i = scopes_.size(); i-- > 0;) {
        const auto& names = scopes_[i].names;
        for (std::size_t j = names.size(); j-- > 0;) {
            if (names[j] != name) continue;
            NodePtr n = make(Op::Local, at);
            n->level = static_cast<int>(scopes_.size() - 1 - i);
            n->slot = static_cast<int>(j);
            n->value = Value(Str(name));
            return n;
        }
    }
    NodePtr n = make(Op::Global, at);
    n->value = Value(Str(name));
    return n;
}

NodePtr Parser::primaryExpression() {
    const Token at = tok_;
    if (check(Tok::Name)) {
        const std::string_view name = takeName("<name>");
        return nameReference(at, name);
    }
    if (check(Tok::LParen)) {
        next();
        NodePtr e = expression();
        expectClosing(Tok::RParen, "')'", "'('", at.line, at.column);
        if (!isMultiValued(*e)) return e;
        NodePtr n = make(Op::Paren, at);
        n->kids.push_back(std::move(e));
        return finish(std::move(n));
    }
    fail("unexpected symbol");
}

NodePtr Parser::suffixedExpression(std::vector<std::size_t>* ends) {
    NodePtr e = primaryExpression();
    if (ends) ends->push_back(prevEnd_);
    for (;;) {
        const Token at = tok_;
        NodePtr n;
        switch (tok_.type) {
            case Tok::Dot:
                next();
                n = make(Op::Index, at);
                n->kids.push_back(std::move(e));
                n->value = Value(Str(takeName("<name>")));
                break;
            case Tok::LBracket: {
                next();
                NodePtr key = expression();
                expectClosing(Tok::RBracket, "']'", "'['", at.line, at.column);
                n = make(Op::Index, at);
                n->kids.push_back(std::move(e));
                if (key->op == Op::Constant) {
                    n->value = key->value;
                } else {
                    n->kids.push_back(std::move(key));
                }
                break;
            }
            case Tok::Colon:
                next();
                n = make(Op::Method, at);
                n->kids.push_back(std::move(e));
                n->value = Value(Str(takeName("<name>")));
                callArguments(*n);
                break;
            case Tok::LParen:
            case Tok::String:
            case Tok::LBrace:
                n = make(Op::Call, at);
                n->kids.push_back(std::move(e));
                callArguments(*n);
                break;
            default: return e;
        }
        e = finish(std::move(n));
        if (ends) ends->push_back(prevEnd_);
    }
}

void Parser::callArguments(Node& call) {
    const Token at = tok_;
    switch (tok_.type) {
        case Tok::String: {
            NodePtr s = make(Op::Constant, at);
            s->value = Value(Str(tok_.text));
            next();
            call.kids.push_back(std::move(s));
            return;
        }
        case Tok::LBrace: call.kids.push_back(tableConstructor()); return;
        case Tok::LParen:
            next();
            if (!check(Tok::RParen)) expressionList(call.kids);
            expectClosing(Tok::RParen, "')'", "'('", at.line, at.column);
            return;
        default: fail("function arguments expected");
    }
}

NodePtr Parser::tableConstructor() {
    const Token open = tok_;
    expect(Tok::LBrace, "'{'");
    NodePtr t = make(Op::Table, open);
    bool positional = false;
    bool computedKeys = false;
    while (!check(Tok::RBrace)) {
        Field f;
        if (check(Tok::Name) && lookahead().type == Tok::Assign) {
            f.key = make(Op::Constant, tok_);
            f.key->value = Value(Str(tok_.text));
            next();
            next();
        } else if (check(Tok::LBracket)) {
            const Token at = tok_;
            next();
            f.key = expression();
            expectClosing(Tok::RBracket, "']'", "'['", at.line, at.column);
            expect(Tok::Assign, "'='");
            if (f.key->op != Op::Constant || !f.key->value.isString()) computedKeys = true;
        } else {
            positional = true;
        }
        f.value = expression();
        t->fields.push_back(std::move(f));
        if (!accept(Tok::Comma) && !accept(Tok::Semicolon)) break;
    }
    expectClosing(Tok::RBrace, "'}'", "'{'", open.line, open.column);
    t->exprKeys = positional && computedKeys;
    return finish(std::move(t));
}

NodePtr Parser::functionBody(const Token& at) {
    scopes_.push_back({});
    expect(Tok::LParen, "'('");
    if (!check(Tok::RParen)) {
        do {
            if (check(Tok::Dots)) fail("'...' is not supported");
            scopes_.back().names.push_back(takeName("<name>"));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RParen, "')'");
    NodePtr fn = make(Op::Function, at);
    if (accept(Tok::Return)) {
        if (!check(Tok::End) && !check(Tok::Semicolon)) expressionList(fn->kids);
        accept(Tok::Semicolon);
    }
    expectClosing(Tok::End, "'end'", "'function'", at.line, at.column);
    fn->frameSize = static_cast<int>(scopes_.back().names.size());
    fn->sharedFrame = scopes_.back().hasClosure;
    scopes_.pop_back();
    scopes_.back().hasClosure = true;
    return finish(std::move(fn));
}

std::shared_ptr<const Node> Parser::parseExpression(const std::vector<std::string>& params) {
    auto tree = std::make_shared<Tree>();
    arena_ = &tree->nodes;
    scopes_.push_back({std::vector<std::string_view>(params.begin(), params.end()), false});
    NodePtr root = make(Op::Function, tok_);
    expressionList(root->kids);
    if (!check(Tok::Eof)) fail("'<eof>' expected");
    root->frameSize = static_cast<int>(params.size());
    root->sharedFrame = scopes_.back().hasClosure;
    scopes_.pop_back();
    tree->root = finish(root);
    return std::shared_ptr<const Node>(tree, tree->root);
}

// ---- data modules

void Parser::parseModule(Program& program) {
    arena_ = &program.nodes;
    scopes_.push_back({});
    while (!check(Tok::Eof)) statement(program);
    program.frameSize = static_cast<int>(scopes_.back().names.size());
    scopes_.pop_back();
}

void Parser::statement(Program& program) {
    const Token at = tok_;
    switch (tok_.type) {
        case Tok::Semicolon: next(); return;
        case Tok::Return:
            next();
            if (!check(Tok::Eof) && !check(Tok::Semicolon)) expressionList(program.result);
            accept(Tok::Semicolon);
            if (!check(Tok::Eof)) fail("'<eof>' expected");
            program.returns = true;
            return;
        case Tok::Local: next(); localStatement(program, at); return;
        default: assignOrCall(program, at); return;
    }
}

void Parser::localStatement(Program& program, const Token& at) {
    if (check(Tok::Function)) fail("'local function' is not supported");
    const std::string_view name = takeName("<name>");
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    Statement st;
    st.kind = Statement::Kind::Local;
    st.line = at.line;
    st.column = at.column;
    // The initial value is read before the name is in scope, as in `local x = x`.
    if (accept(Tok::Assign)) {
        st.value = expression();
    } else {
        st.value = make(Op::Constant, at);
    }
    auto& names = scopes_.back().names;
    st.slot = static_cast<int>(names.size());
    names.push_back(name);
    program.statements.push_back(std::move(st));
}

void Parser::assignOrCall(Program& program, const Token& at) {
    const std::size_t start = tok_.begin;
    std::vector<std::size_t> ends;
    NodePtr e = suffixedExpression(&ends);
    Statement st;
    st.line = at.line;
    st.column = at.column;
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    if (!check(Tok::Assign)) {
        if (!isMultiValued(*e)) fail("syntax error");
        st.kind = Statement::Kind::Call;
        st.value = std::move(e);
        program.statements.push_back(std::move(st));
        return;
    }
    if (e->op == Op::Local) st.slot = e->slot;
    if (e->op != Op::Global && e->op != Op::Local && e->op != Op::Index) fail("syntax error");
    // Split `root.k1[k2]...` into its root and keys.
    while (e->op == Op::Index) {
        NodePtr key = nullptr;
        if (e->kids.size() > 1) {
            key = e->kids[1];
        } else {
            key = make(Op::Constant, at);
            key->line = e->line;
            key->column = e->column;
            key->value = e->value;
        }
        st.keys.push_back(key);
        e = e->kids[0];
    }
    std::reverse(st.keys.begin(), st.keys.end());
    const std::string_view src = lexer_.source();
    const std::size_t first = ends.size() - 1 - st.keys.size();
    for (std::size_t i = first; i < ends.size(); ++i) st.paths.emplace_back(src.substr(start, ends[i] - start));
    st.root = std::move(e);
    next();
    st.value = expression();
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    program.statements.push_back(std::move(st));
}

}  // namespace atelier::core::expr
