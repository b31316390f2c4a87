#pragma once

#include <functional>
#include <memory>

#include "core/Value.hpp"

namespace atelier::core {

// A callable value: takes a list of values and gives a list of results (several where an
// operation returns several). A bound member is a plain function pointer with a context (its
// class), so binding a method makes no closure; closures are for functions made at run time.
class Function {
public:
    using Native = std::function<Values(const Values& args)>;
    using Thunk = Values (*)(const void* context, const Values& args);

    Function(Str name, Native fn) : name_(std::move(name)), fn_(std::move(fn)) {}
    Function(Str name, Thunk thunk, const void* context) : name_(std::move(name)), thunk_(thunk), context_(context) {}

    Values call(const Values& args) const { return thunk_ ? thunk_(context_, args) : fn_(args); }
    const Str& name() const { return name_; }
    // A bound member's thunk and context (null for a closure), so C++ can tell which it is.
    Thunk boundThunk() const { return thunk_; }
    const void* boundContext() const { return context_; }

private:
    Str name_;
    Native fn_;
    Thunk thunk_ = nullptr;
    const void* context_ = nullptr;
};

inline FunctionPtr makeFunction(Str name, Function::Native fn) {
    return std::make_shared<Function>(std::move(name), std::move(fn));
}

inline FunctionPtr makeFunction(Str name, Function::Thunk thunk, const void* context) {
    return std::make_shared<Function>(std::move(name), thunk, context);
}

// The i-th argument, or nil past the end.
inline const Value& arg(const Values& args, std::size_t i) {
    static const Value nil;
    return i < args.size() ? args[i] : nil;
}

// The first result, or nil when there is none.
inline Value first(const Values& results) { return results.empty() ? Value() : results.front(); }

}  // namespace atelier::core
