/*
 * Reads Lua-like expressions and data modules by recursive descent and builds their trees in an
 * arena. Control runs from expression() through subexpression() and binaryTail() to the operand
 * readers, which call expression() again for bracketed parts. tok_ is the current token, not yet
 * consumed, and ahead_ is one optional token beyond it. Nodes are made bottom-up, so a node's
 * height is set once its kids are in place. parseExpression() and parseModule() set arena_ and
 * open the outermost scope first, because making a node and closing a function body depend on
 * them.
 */
#include "core/expr/Parser.hpp"

#include <algorithm>

namespace atelier::core::expr {
namespace {

// Lies between * (11) and the left side of ^ (14), so -a * b is (-a) * b while -a ^ b is -(a ^ b).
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

// Reads the first token at once, since check() looks at tok_ without fetching it.
Parser::Parser(std::string_view source, Mode mode) : lexer_(source), mode_(mode) { lexer_.next(tok_); }

void Parser::next() {
    // Saved before tok_ is replaced; suffixedExpression() records this offset after each suffix.
    prevEnd_ = tok_.end;
    if (hasAhead_) {
        tok_ = ahead_;
        hasAhead_ = false;
    } else {
        lexer_.next(tok_);
    }
}

const Token& Parser::lookahead() {
    if (!hasAhead_) {
        // From here the lexer stands past ahead_, so next() has to hand out ahead_ before it reads
        // from the lexer again.
        lexer_.next(ahead_);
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
    // Taken before next() overwrites tok_. The scopes keep such views, not copies, so the text
    // behind them must last as long as the parse.
    const std::string_view name = tok_.text;
    next();
    return name;
}

// A field's `name =`, taken whole with its key made. The usual case, a lone `=` after the name,
// is seen without reading a token ahead; otherwise the token ahead is read, as it always was.
bool Parser::acceptFieldName(NodePtr& key) {
    if (!check(Tok::Name)) return false;
    // takeAssign() works from the lexer's position, so it may be asked only while no token waits
    // in ahead_; otherwise it would look beyond that token.
    const bool assign = hasAhead_ ? ahead_.type == Tok::Assign : lexer_.takeAssign();
    if (!assign) {
        lookahead();
        return false;
    }
    key = make(Op::Constant, tok_.line, tok_.column, text(tok_.text));
    // With a token ahead, two steps drop the name and the =. Otherwise takeAssign() has already
    // passed the =, so one token is read and prevEnd_ is set by hand.
    if (hasAhead_) {
        next();
        next();
    } else {
        prevEnd_ = lexer_.offset();
        lexer_.next(tok_);
    }
    return true;
}

void Parser::takeKids(Node& n, std::size_t mark) {
    // Only the entries from mark upward belong to this node. In f(a, g(b)) the inner call starts
    // at mark 2, above f and a, and removes g and b; the outer call then takes f, a and the
    // finished inner call.
    n.kids = arena_->copy(kidStack_.data() + mark, kidStack_.size() - mark);
    kidStack_.resize(mark);
}

void Parser::setKids(Node& n, NodePtr a) { n.kids = arena_->copy(&a, 1); }

void Parser::setKids(Node& n, NodePtr a, NodePtr b) {
    const NodePtr both[2] = {a, b};
    n.kids = arena_->copy(both, 2);
}

// Kids and fields must be final, as their heights are read here. The nesting limit alone would not
// do: 1 + 1 + 1 ... gains a level per operator in binaryTail()'s loop without nesting deeper.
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
    // Each value is read whole before it is pushed, so lists nested in it have already taken their
    // entries off the shared stack.
    out.push_back(expression());
    while (accept(Tok::Comma)) out.push_back(expression());
}

// A literal or a table constructor, the usual value in data, is read without the descent
// through the operand levels; what follows it goes on as the descent would.
NodePtr Parser::expression() {
    if (nesting_ >= kMaxNesting) return subexpression(0);  // which raises the error
    if (check(Tok::LBrace)) {
        // Counts the table as a level, since this path does not enter subexpression(), which would
        // otherwise count it.
        Nesting nesting(*this);
        return binaryTail(tableConstructor(), 0);
    }
    NodePtr e = constant();
    if (!e) return subexpression(0);
    Priority p{};
    if (!binaryPriority(tok_.type, p)) return e;
    Nesting nesting(*this);
    return binaryTail(e, 0);
}

NodePtr Parser::unary(Op op, const Token& at, NodePtr operand) {
    // A negated number reuses the operand's node, with its position moved to the minus. That lets
    // -5 through in LiteralOnly mode, and - -5 folds twice to 5. In -2 ^ 2 the operand is a Pow
    // node, so a Neg node is made instead.
    if (op == Op::Neg && operand->op == Op::Constant && operand->value.isNumber()) {
        operand->value = Value(-operand->value.asNumber());
        operand->line = at.line;
        operand->column = at.column;
        return operand;
    }
    if (mode_ == Mode::LiteralOnly) failAt(kLiteralOnly, at);
    NodePtr n = make(op, at);
    setKids(*n, operand);
    return finish(n);
}

NodePtr Parser::subexpression(int limit) {
    Nesting nesting(*this);
    NodePtr e;
    if (check(Tok::Not) || check(Tok::Minus) || check(Tok::Hash)) {
        // A copy, because reading the operand overwrites tok_ while the operator's position is
        // still needed.
        const Token at = tok_;
        const Op op = check(Tok::Not) ? Op::Not : check(Tok::Minus) ? Op::Neg : Op::Len;
        if (mode_ == Mode::LiteralOnly && op != Op::Neg) fail(kLiteralOnly);
        next();
        e = unary(op, at, subexpression(kUnaryPriority));
    } else {
        e = simpleExpression();
    }
    return binaryTail(e, limit);
}

NodePtr Parser::binaryTail(NodePtr e, int limit) {
    Priority p{};
    // The right operand takes only operators whose left priority exceeds p.right. In a - b - c the
    // second minus has 10, not above 10, so it returns to this loop and gives (a - b) - c. In a ..
    // b .. c the second operator has 9, above 8, and gives a .. (b .. c).
    while (binaryPriority(tok_.type, p) && p.left > limit) {
        const int line = tok_.line;
        const int column = tok_.column;
        if (mode_ == Mode::LiteralOnly) fail(kLiteralOnly);
        next();
        NodePtr rhs = subexpression(p.right);
        NodePtr n = make(p.op, line, column);
        setKids(*n, e, rhs);
        e = finish(n);
    }
    return e;
}

inline NodePtr Parser::constant() {
    NodePtr n;
    switch (tok_.type) {
        case Tok::Number: n = make(Op::Constant, tok_.line, tok_.column, Value(tok_.number)); break;
        case Tok::String: n = make(Op::Constant, tok_.line, tok_.column, text(tok_.text)); break;
        case Tok::Nil: n = make(Op::Constant, tok_); break;
        case Tok::True: n = make(Op::Constant, tok_.line, tok_.column, Value(true)); break;
        case Tok::False: n = make(Op::Constant, tok_.line, tok_.column, Value(false)); break;
        default: return nullptr;
    }
    next();
    return n;
}

NodePtr Parser::literalOnlyExpression() {
    if (check(Tok::LBrace)) return tableConstructor();
    if (NodePtr n = constant()) return n;
    fail(kLiteralOnly);
}

NodePtr Parser::simpleExpression() {
    // Names, calls, functions and parentheses are refused here in LiteralOnly mode, before their
    // tokens are consumed.
    if (mode_ == Mode::LiteralOnly) return literalOnlyExpression();
    switch (tok_.type) {
        case Tok::Number:
        case Tok::String:
        case Tok::Nil:
        case Tok::True:
        case Tok::False:
        case Tok::LBrace: return literalOnlyExpression();
        case Tok::Function: {
            const int line = tok_.line;
            const int column = tok_.column;
            next();
            return functionBody(line, column);
        }
        case Tok::Dots: fail("'...' is not supported");
        default: return suffixedExpression();
    }
}

NodePtr Parser::nameReference(int line, int column, std::string_view name) {
    // Searches inner scopes first and later names first, so the newest declaration wins. level
    // counts scopes outward from the current one: with three scopes, a name found in the middle
    // one gets level 1. A name not declared yet becomes a global, even if a local of that name
    // follows later.
    for (std::size_t i = scopes_.size(); i-- > 0;) {
        const auto& names = scopes_[i].names;
        for (std::size_t j = names.size(); j-- > 0;) {
            if (names[j] != name) continue;
            NodePtr n = make(Op::Local, line, column, text(name));
            n->level = static_cast<int>(scopes_.size() - 1 - i);
            n->slot = static_cast<int>(j);
            return n;
        }
    }
    return make(Op::Global, line, column, text(name));
}

NodePtr Parser::primaryExpression() {
    const int line = tok_.line;
    const int column = tok_.column;
    if (check(Tok::Name)) {
        const std::string_view name = takeName("<name>");
        return nameReference(line, column, name);
    }
    if (check(Tok::LParen)) {
        next();
        NodePtr e = expression();
        expectClosing(Tok::RParen, "')'", "'('", line, column);
        // Lua's parentheses cut a call to one value, so (f()) keeps a Paren node, while (a + b) is
        // simply the sum.
        if (!isMultiValued(*e)) return e;
        NodePtr n = make(Op::Paren, line, column);
        setKids(*n, e);
        return finish(n);
    }
    fail("unexpected symbol");
}

// If given, ends receives the source offset after the primary and after each suffix: a.b[c]
// starting at offset 0 yields 1, 3 and 6. Expressions inside brackets are read without it and add
// nothing.
NodePtr Parser::suffixedExpression(std::vector<std::size_t>* ends) {
    NodePtr e = primaryExpression();
    if (ends) ends->push_back(prevEnd_);
    for (;;) {
        const int line = tok_.line;
        const int column = tok_.column;
        NodePtr n;
        switch (tok_.type) {
            case Tok::Dot:
                next();
                n = make(Op::Index, line, column, text(takeName("<name>")));
                setKids(*n, e);
                break;
            case Tok::LBracket: {
                next();
                NodePtr key = expression();
                expectClosing(Tok::RBracket, "']'", "'['", line, column);
                // A constant key is stored in the node's value, leaving one kid, so a["b"] has the
                // same shape as a.b. A computed key becomes the second kid, which is how
                // assignOrCall() tells them apart.
                if (key->op == Op::Constant) {
                    n = make(Op::Index, line, column, key->value);
                    setKids(*n, e);
                } else {
                    n = make(Op::Index, line, column);
                    setKids(*n, e, key);
                }
                break;
            }
            case Tok::Colon:
                next();
                n = make(Op::Method, line, column, text(takeName("<name>")));
                callArguments(*n, e);
                break;
            case Tok::LParen:
            case Tok::String:
            case Tok::LBrace:
                n = make(Op::Call, line, column);
                callArguments(*n, e);
                break;
            default: return e;
        }
        e = finish(n);
        if (ends) ends->push_back(prevEnd_);
    }
}

// The callee is the first kid and the arguments follow: f() has one kid, f{} has two and f(a, b)
// has three. For a method call the object takes the callee's place.
void Parser::callArguments(Node& call, NodePtr callee) {
    const int line = tok_.line;
    const int column = tok_.column;
    switch (tok_.type) {
        case Tok::String: {
            NodePtr s = make(Op::Constant, line, column, text(tok_.text));
            next();
            setKids(call, callee, s);
            return;
        }
        case Tok::LBrace: setKids(call, callee, tableConstructor()); return;
        case Tok::LParen: {
            next();
            const std::size_t mark = kidStack_.size();
            kidStack_.push_back(callee);
            if (!check(Tok::RParen)) expressionList(kidStack_);
            expectClosing(Tok::RParen, "')'", "'('", line, column);
            takeKids(call, mark);
            return;
        }
        default: fail("function arguments expected");
    }
}

NodePtr Parser::tableConstructor() {
    const int line = tok_.line;
    const int column = tok_.column;
    expect(Tok::LBrace, "'{'");
    NodePtr t = make(Op::Table, line, column);
    bool positional = false;
    bool computedKeys = false;
    int height = 0;  // of the tallest entry, as finish() would find it
    // Tables nested in a value put their fields above this mark and remove them before the outer
    // field is pushed.
    const std::size_t mark = fieldStack_.size();
    while (!check(Tok::RBrace)) {
        Field f;
        if (acceptFieldName(f.key)) {
        } else if (check(Tok::LBracket)) {
            const int bracketLine = tok_.line;
            const int bracketColumn = tok_.column;
            next();
            f.key = expression();
            expectClosing(Tok::RBracket, "']'", "'['", bracketLine, bracketColumn);
            expect(Tok::Assign, "'='");
            if (f.key->op != Op::Constant || !f.key->value.isString()) computedKeys = true;
        } else {
            positional = true;
        }
        f.value = expression();
        if (f.key) height = std::max(height, f.key->height);
        height = std::max(height, f.value->height);
        fieldStack_.push_back(f);
        // A trailing separator is allowed, since the loop tests for the closing brace again;
        // without a separator the list must end.
        if (!accept(Tok::Comma) && !accept(Tok::Semicolon)) break;
    }
    expectClosing(Tok::RBrace, "'}'", "'{'", line, column);
    t->fields = arena_->copy(fieldStack_.data() + mark, fieldStack_.size() - mark);
    fieldStack_.resize(mark);
    // A constant string key cannot equal a position, but other keys might. So {5, [1] = 6} sets
    // the flag, while {5, x = 6} and {[1] = 6} do not.
    t->exprKeys = positional && computedKeys;
    t->height = height + 1;
    if (t->height > kMaxHeight) fail("expression too complex");
    return t;
}

NodePtr Parser::functionBody(int line, int column) {
    // Opened before the parameters are read, so they take slots 0, 1 and so on, and kept until the
    // body has resolved its names.
    scopes_.push_back({});
    expect(Tok::LParen, "'('");
    if (!check(Tok::RParen)) {
        do {
            if (check(Tok::Dots)) fail("'...' is not supported");
            scopes_.back().names.push_back(takeName("<name>"));
        } while (accept(Tok::Comma));
    }
    expect(Tok::RParen, "')'");
    NodePtr fn = make(Op::Function, line, column);
    // The body is at most one return list; function() end and function() return end both leave the
    // node without kids.
    if (accept(Tok::Return)) {
        if (!check(Tok::End) && !check(Tok::Semicolon)) {
            const std::size_t mark = kidStack_.size();
            expressionList(kidStack_);
            takeKids(*fn, mark);
        }
        accept(Tok::Semicolon);
    }
    expectClosing(Tok::End, "'end'", "'function'", line, column);
    fn->frameSize = static_cast<int>(scopes_.back().names.size());
    // Read before the pop, when it tells whether a function was closed directly inside this one.
    // The enclosing scope is then marked in turn, so with three nested functions the outer two get
    // sharedFrame. This needs an enclosing scope, which both entry points provide.
    fn->sharedFrame = scopes_.back().hasClosure;
    scopes_.pop_back();
    scopes_.back().hasClosure = true;
    return finish(fn);
}

std::shared_ptr<const Node> Parser::parseExpression(const std::vector<std::string>& params) {
    auto tree = std::make_shared<Tree>(lexer_.source().size());
    arena_ = &tree->nodes;
    scopes_.push_back({std::vector<std::string_view>(params.begin(), params.end()), false});
    NodePtr root = make(Op::Function, tok_);
    const std::size_t mark = kidStack_.size();
    // At least one expression is required, so empty text fails.
    expressionList(kidStack_);
    if (!check(Tok::Eof)) fail("'<eof>' expected");
    takeKids(*root, mark);
    root->frameSize = static_cast<int>(params.size());
    root->sharedFrame = scopes_.back().hasClosure;
    scopes_.pop_back();
    tree->root = finish(root);
    // Shares ownership of the whole tree while pointing at its root, so the arena lives as long as
    // the caller holds the root.
    return std::shared_ptr<const Node>(tree, tree->root);
}

// ---- data modules

void Parser::parseModule(Program& program) {
    arena_ = &program.nodes;
    // One scope serves the whole module, and its final count of names becomes the frame size.
    scopes_.push_back({});
    while (!check(Tok::Eof)) statement(program);
    program.frameSize = static_cast<int>(scopes_.back().names.size());
    scopes_.pop_back();
}

void Parser::statement(Program& program) {
    const int line = tok_.line;
    const int column = tok_.column;
    switch (tok_.type) {
        case Tok::Semicolon: next(); return;
        case Tok::Return:
            next();
            if (!check(Tok::Eof) && !check(Tok::Semicolon)) expressionList(program.result);
            accept(Tok::Semicolon);
            // A return must come last, with at most one semicolon after it. A bare return leaves
            // result empty but still sets returns.
            if (!check(Tok::Eof)) fail("'<eof>' expected");
            program.returns = true;
            return;
        case Tok::Local: next(); localStatement(program, line, column); return;
        default: assignOrCall(program, line, column); return;
    }
}

void Parser::localStatement(Program& program, int line, int column) {
    if (check(Tok::Function)) fail("'local function' is not supported");
    const std::string_view name = takeName("<name>");
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    Statement st;
    st.kind = Statement::Kind::Local;
    st.line = line;
    st.column = column;
    // The initial value is read before the name is in scope, as in `local x = x`.
    if (accept(Tok::Assign)) {
        st.value = expression();
    } else {
        st.value = make(Op::Constant, line, column);
    }
    auto& names = scopes_.back().names;
    // The slot is the number of locals before it, so redeclaring a name takes a new one: in local
    // x = 1 local x = x, the second value reads slot 0 and is stored in slot 1.
    st.slot = static_cast<int>(names.size());
    names.push_back(name);
    program.statements.push_back(st);
}

void Parser::assignOrCall(Program& program, int line, int column) {
    const std::size_t start = tok_.begin;
    ends_.clear();
    // A target and a call look alike until the token after them is seen, so both are read as a
    // suffixed expression; without an = it has to be a call.
    NodePtr e = suffixedExpression(&ends_);
    Statement st;
    st.line = line;
    st.column = column;
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    if (!check(Tok::Assign)) {
        if (!isMultiValued(*e)) fail("syntax error");
        st.kind = Statement::Kind::Call;
        st.value = e;
        program.statements.push_back(st);
        return;
    }
    // Set only for a bare local; for t.x = 1 the slot stays 0 and the local is reached through
    // root.
    if (e->op == Op::Local) st.slot = e->slot;
    if (e->op != Op::Global && e->op != Op::Local && e->op != Op::Index) fail("syntax error");
    // Split `root.k1[k2]...` into its root and keys.
    keys_.clear();
    while (e->op == Op::Index) {
        NodePtr key = nullptr;
        // A constant key has no node of its own yet, so one is made at the suffix's position.
        if (e->kids.size() > 1) {
            key = e->kids[1];
        } else {
            key = make(Op::Constant, e->line, e->column, e->value);
        }
        keys_.push_back(key);
        e = e->kids[0];
    }
    // The walk goes from the last key inward: a.b.c collects c, b, which becomes b, c.
    std::reverse(keys_.begin(), keys_.end());
    st.keys = arena_->copy(keys_.data(), keys_.size());
    const std::string_view src = lexer_.source();
    const std::size_t first = ends_.size() - 1 - keys_.size();
    st.paths = arena_->span<std::string_view>(ends_.size() - first);
    for (std::size_t i = first; i < ends_.size(); ++i) st.paths[i - first] = src.substr(start, ends_[i] - start);
    st.root = e;
    next();
    st.value = expression();
    if (check(Tok::Comma)) fail("multiple assignment is not supported");
    program.statements.push_back(st);
}

}  // namespace atelier::core::expr
