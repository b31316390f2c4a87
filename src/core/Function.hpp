#pragma once

#include <functional>
#include <memory>

#include "core/Value.hpp"

namespace atelier::core {

// A callable value: takes a list of values and gives a list of results (several where an
// operation returns several).
class Function {
public:
    using Native = std::function<Values(const Values& args)>;

    Function(Str name, Native fn) : name_(std::move(name)), fn_(std::move(fn)) {}

    Values call(const Values& args) const { return fn_(args); }
    const Str& name() const { return name_; }

private:
    Str name_;
    Native fn_;
};

inline FunctionPtr makeFunction(Str name, Function::Native fn) {
    return std::make_shared<Function>(std::move(name), std::move(fn));
}

// The i-th argument, or nil past the end.
inline const Value& arg(const Values& args, std::size_t i) {
    static const Value nil;
    return i < args.size() ? args[i] : nil;
}

// The first result, or nil when there is none.
inline Value first(const Values& results) { return results.empty() ? Value() : results.front(); }

}  // namespace atelier::core
