#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/expr/NodeArena.hpp"

namespace atelier::core::expr {

// One statement of a data module.
struct Statement {
    enum class Kind : std::uint8_t { Assign, Local, Call };
    Kind kind = Kind::Assign;
    int line = 0;
    int column = 0;
    // Assign: the target is `root` followed by `keys` (none: root itself is a global or local).
    NodePtr root = nullptr;
    Span<NodePtr> keys;
    // The source text of the target after 0..keys.size() keys, for messages: views of `source`.
    Span<std::string_view> paths;
    int slot = 0;       // Local, or Assign to a module local
    NodePtr value = nullptr;  // the assigned expression, or the call
};

// A compiled data module. The arena is declared first, so the nodes outlive the statements.
struct Program {
    explicit Program(std::string_view text) : nodes(text.size()), source(text) {}
    NodeArena nodes;
    std::string source;  // the module's text, which the paths view
    std::vector<Statement> statements;
    std::vector<NodePtr> result;  // the `return` list
    bool returns = false;
    int frameSize = 0;  // module locals
};

}  // namespace atelier::core::expr
