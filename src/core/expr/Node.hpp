#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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
using NodePtr = std::unique_ptr<Node>;

// One entry of a table constructor; no key means the next positional slot.
struct Field {
    NodePtr key;
    NodePtr value;
};

// A node of a compiled expression. Trees are immutable once built and shared by every copy of
// the expression and by the closures made from it.
struct Node {
    Op op = Op::Constant;
    int line = 0;
    int column = 0;
    int height = 1;
    Value value;
    int level = 0;
    int slot = 0;
    int frameSize = 0;         // Function: number of params
    bool sharedFrame = false;  // Function: a closure made inside captures its frame
    bool exprKeys = false;     // Table: some key is computed, so positional entries go in last
    std::vector<NodePtr> kids;
    std::vector<Field> fields;
};

}  // namespace atelier::core::expr
