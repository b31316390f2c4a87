#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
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
// Nodes belong to the arena of the tree they are part of.
using NodePtr = Node*;

// One entry of a table constructor; no key means the next positional slot.
struct Field {
    NodePtr key = nullptr;
    NodePtr value = nullptr;
};

// A node of a compiled expression. Trees are immutable once built and shared by every copy of
// the expression and by the closures made from it.
struct Node {
    explicit Node(std::pmr::memory_resource* memory) : kids(memory), fields(memory) {}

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
    std::pmr::vector<NodePtr> kids;
    std::pmr::vector<Field> fields;
};

// Where the nodes of one compiled text live: made one after another in blocks and freed
// together, since a tree is built once and dropped whole.
class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) (*it)->~Node();
    }

    NodePtr make() {
        void* at = memory_.allocate(sizeof(Node), alignof(Node));
        made_.push_back(new (at) Node(&memory_));
        return made_.back();
    }

private:
    std::pmr::monotonic_buffer_resource memory_{kFirstBlock};
    std::vector<Node*> made_;
    static constexpr std::size_t kFirstBlock = 4096;
};

// A compiled expression: its arena and its root.
struct Tree {
    NodeArena nodes;
    NodePtr root = nullptr;
};

}  // namespace atelier::core::expr
