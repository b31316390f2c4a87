#pragma once

#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "testWorld.hpp"

namespace atelier::host::testing {

using namespace atelier::testing;

// A native function for data slots (onClick, call, update) that records into a list.
inline core::Value recorder(std::vector<std::string>& out, std::string what, core::Value answer = {}) {
    return core::Value(core::makeFunction("recorder", [&out, what, answer](const core::Values&) -> core::Values {
        out.push_back(what);
        return answer.isNil() ? core::Values{} : core::Values{answer};
    }));
}

}  // namespace atelier::host::testing
