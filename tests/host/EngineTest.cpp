/*
 * Checks that a new engine has its foundation functions in place and that its random numbers
 * follow from its seed.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Value;
using core::Values;

TEST(EngineTest, FoundationIsInstalledAndDrawsFromTheSeed) {
    Engine a(42);
    Engine b(42);
    core::Runtime& rt = a.runtime();
    for (const char* name : {"math.Random", "table.copy_into", "string.split", "serialize", "isCallable", "Brim.bit32"}) {
        EXPECT_FALSE(rt.path(name).isNil()) << name;
    }
    EXPECT_TRUE(rt.path("math.random").isNil());
    // Both engines draw once a round, so their sequences stay in step and must agree each time.
    for (int i = 0; i < 10; ++i) {
        const Values args{1, 100};
        EXPECT_EQ(rt.call(rt.path("math.Random"), args), b.runtime().call(b.runtime().path("math.Random"), args));
    }
}

}  // namespace
}  // namespace atelier::host
