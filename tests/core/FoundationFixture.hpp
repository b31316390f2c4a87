#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/Runtime.hpp"
#include "core/foundation.hpp"
#include "testChecks.hpp"
#include "testValues.hpp"

namespace atelier::core {

// A runtime with the foundation installed, and calls through the globals as data makes them.
class FoundationTest : public ::testing::Test {
protected:
    explicit FoundationTest(std::uint64_t seed = 7) : rt(seed) { installFoundation(rt); }

    Values call(std::string_view fn, const Values& args = {}) { return rt.call(rt.path(fn), args); }
    Value call1(std::string_view fn, const Values& args = {}) { return first(call(fn, args)); }

    // Tables in cycles are freed with the runtime once it can reach them.
    Value held(Value v) {
        rt.ensureTable("testHeld")->append(v);
        return v;
    }

    Runtime rt;
};

}  // namespace atelier::core
