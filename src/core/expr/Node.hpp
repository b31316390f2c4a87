#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Value.hpp"

namespace atelier::core::expr {

enum class Op : std::uint8_t {
    Constant,  // value
    Global,    // value: the name
    Local,     // level (function scopes up), slot; value: the name, for messages
    Index,     // kids[0][value], or kids[0][kids[1]] when the key is not constant
    Call,      // kids[0](kids[1..])
    Method,    // kids[0]:value(kids[1..])
    Function,  // frameSize params; kids: the returned expressions
    Table,     // fields
    Paren,     // kids[0] cut to one value
    And, Or, Not, Neg, Len,
    Add, Sub, Mul, Div, IDiv, Mod, Pow, Concat,
    Eq, Ne, Lt, Le, Gt, Ge,
};

struct Node;
// Nodes belong to the arena of the tree they are part of.
using NodePtr = Node*;

// A run of items in a tree's arena, sized once when the node holding it is built.
template <class T>
struct Span {
    T* items = nullptr;
    std::uint32_t count = 0;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](std::size_t i) const { return items[i]; }
    T* begin() const { return items; }
    T* end() const { return items + count; }
    T& front() const { return items[0]; }
    T& back() const { return items[count - 1]; }
};

// One entry of a table constructor; no key means the next positional slot.
struct Field {
    NodePtr key = nullptr;
    NodePtr value = nullptr;
};

// A node of a compiled expression. Trees are immutable once built and shared by every copy of
// the expression and by the closures made from it.
struct Node {
    Node() = default;
    Node(Op o, int atLine, int atColumn) : line(atLine), column(atColumn), op(o) {}
    Node(Op o, int atLine, int atColumn, const Value& v) : value(v), line(atLine), column(atColumn), op(o) {}

    Value value;
    Span<NodePtr> kids;
    Span<Field> fields;
    int line = 0;
    int column = 0;
    int height = 1;
    int level = 0;
    int slot = 0;
    int frameSize = 0;         // Function: number of params
    Op op = Op::Constant;
    bool sharedFrame = false;  // Function: a closure made inside captures its frame
    bool exprKeys = false;     // Table: some key is computed, so positional entries go in last
};

}  // namespace atelier::core::expr
