#pragma once

#include <memory>
#include <string>

#include "core/Runtime.hpp"
#include "core/expr/Frame.hpp"
#include "core/expr/Node.hpp"

namespace atelier::core::expr {

// An error raised while evaluating, with the place in the text it came from. `source` tells
// which compiled text the place belongs to.
class EvalError : public Error {
public:
    EvalError(const std::string& message, int line, int column, const void* source)
        : Error(message), line_(line), column_(column), source_(source) {}
    int line() const { return line_; }
    int column() const { return column_; }
    const void* source() const { return source_; }

private:
    int line_;
    int column_;
    const void* source_;
};

// Walks a compiled tree. Calls go through the runtime (and its call-depth limit); past a few
// levels of nesting the walk itself continues through a runtime call, so deep trees and deep
// recursion share that one limit and the stack stays bounded. A null runtime is allowed for
// literal trees, which reach no global and call nothing.
class Evaluator {
public:
    static constexpr int kLevelsPerCall = 12;
    static constexpr std::size_t kMaxStringLength = std::size_t{1} << 24;

    // `owner` keeps the tree alive for the closures made from it.
    Evaluator(Runtime* rt, const std::shared_ptr<const void>& owner) : rt_(rt), owner_(owner) {}

    // Runs a Function node (an expression root or a closure body) with `args` bound to its params.
    Values call(const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent);
    // The first result of a Function node, without building a list.
    Value callFirst(const Node& fn, const Values& args, const std::shared_ptr<Frame>& parent);

    Value eval(const Node& n, Frame& f);
    // Appends every result of `n`: all of a call's, one otherwise.
    void evalInto(const Node& n, Frame& f, Values& out);

    Value index(const Value& object, const Value& key, const Node& objectNode);
    [[noreturn]] void fail(const Node& at, const std::string& message) const;

private:
    class Level;
    Value evalNode(const Node& n, Frame& f);
    Value evalThroughCall(const Node& n, Frame& f);
    void evalIntoThroughCall(const Node& n, Frame& f, Values& out);
    Value local(const Node& n, Frame& f) const;
    Values callValues(const Node& n, Frame& f);
    Value table(const Node& n, Frame& f);
    Value closure(const Node& n, Frame& f);
    Value arithmetic(const Node& n, Frame& f);
    Value concat(const Node& n, Frame& f);
    Value compare(const Node& n, Frame& f);
    Value length(const Node& n, Frame& f);
    bool lessThan(const Value& a, const Value& b, const Node& at, bool orEqual) const;
    Runtime& runtime(const Node& at) const;
    // "global 'x'", "field 'x'"... for messages; empty when the node has no name.
    static std::string describe(const Node& n);

    Runtime* rt_;
    const std::shared_ptr<const void>& owner_;
    int depth_ = 0;
};

}  // namespace atelier::core::expr
