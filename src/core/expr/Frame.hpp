#pragma once

#include <memory>

#include "core/Value.hpp"

namespace atelier::core::expr {

// The locals of one function activation, linked to the frame the function was made in.
// A frame that a closure captures is owned by shared pointers; the others live on the stack.
struct Frame : std::enable_shared_from_this<Frame> {
    Values slots;
    std::shared_ptr<Frame> parent;
    // Module locals can be assigned again, so a closure takes a copy of them instead.
    bool copyOnCapture = false;
};

}  // namespace atelier::core::expr
