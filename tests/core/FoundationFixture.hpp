#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/Runtime.hpp"
#include "core/foundation.hpp"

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

    static std::string raisedBy(const std::function<void()>& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }

    Runtime rt;
};

inline TablePtr listOf(std::initializer_list<Value> items) { return Table::list(items); }

}  // namespace atelier::core
