#pragma once

#include "core/Value.hpp"

namespace atelier::core {

// The argument list of a call by name: the object first, then the arguments. Its room is taken
// from lists kept from earlier calls and given back at the end (calls nest, so each takes its
// own), which spares an allocation on each of the many such calls a frame makes.
class CallArgs {
public:
    CallArgs(Object* self, const Values& args);
    ~CallArgs();
    CallArgs(const CallArgs&) = delete;
    CallArgs& operator=(const CallArgs&) = delete;

    const Values& values() const { return values_; }

private:
    Values values_;
};

}  // namespace atelier::core
