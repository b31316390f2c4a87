/*
 * Copies, moves and assigns core values of eight kinds onto one another, then checks that shared
 * owners are let go again and that an object reference does not keep its object alive.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/Table.hpp"

namespace atelier::core {
namespace {

TEST(ValueTest, CopiesAndAssignmentsBetweenKindsKeepWhatTheyHoldCounted) {
    Runtime rt;
    auto object = std::make_unique<Object>(rt, nullptr);
    const TablePtr table = Table::make();
    const FunctionPtr fn = makeFunction("f", [](const Values&) -> Values { return {}; });
    const std::vector<Value> kinds = {Value(),      Value(false), Value(2.5),  Value("text"), Value(std::string(100, 'x')),
                                      Value(table), Value(fn),    Value(object.get())};
    for (const Value& a : kinds) {
        for (const Value& b : kinds) {
            Value x = a;
            x = b;
            EXPECT_EQ(x, b) << a.describe() << " = " << b.describe();
            Value y = std::move(x);
            EXPECT_EQ(y, b);
            y = a;
            Value z(b);
            z = std::move(y);
            EXPECT_EQ(z, a);
            const Value& same = z;
            // Self-assignment goes through a reference; releasing the old content before copying
            // it would destroy the very thing being assigned.
            z = same;
            EXPECT_EQ(z, a);
        }
    }
    // Two owners remain, the local and the copy in kinds; 3 would mean a count left behind, 1 a
    // release too many.
    EXPECT_EQ(table.use_count(), 2);
    EXPECT_EQ(fn.use_count(), 2);
    // A reference to an object reads nil once the object is gone, and so do its copies.
    Value ref = kinds.back();
    object.reset();
    const Value copy = ref;
    EXPECT_TRUE(ref.isNil());
    EXPECT_TRUE(copy.isNil());
    EXPECT_TRUE(copy.isObjectRef());
    EXPECT_FALSE(copy.truthy());
}

}  // namespace
}  // namespace atelier::core
