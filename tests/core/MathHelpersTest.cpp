/*
 * Checks the math functions that data calls by name, plus their C++ counterparts for paths. Most
 * calls go through the runtime's globals, so argument conversion and error messages are tested
 * with the arithmetic. The path tests share one subtle piece of state: pathLength writes segment
 * lengths onto the points, and positionAlong trusts those lengths when they are there. The final
 * table steps a moving value towards its target one frame at a time.
 */
#include <cmath>
#include <limits>

#include "FoundationFixture.hpp"
#include "core/mathHelpers.hpp"

namespace atelier::core {
namespace {

using testing::L;
using testing::raisedBy;

class MathHelpersTest : public FoundationTest {};

struct NumericCase {
    const char* fn;
    Values args;
    Value expected;
};

TEST_F(MathHelpersTest, NumericHelpers) {
    const double inf = std::numeric_limits<double>::infinity();
    // Halves round away from zero, so -2.5 gives -3, while the largest number below 0.5 must give
    // 0, which adding 0.5 and flooring would get wrong. arrayMod wraps into 1 to n, so 0 of 3 is
    // 3, and it accepts a list in place of its length: 5 over two entries is 1. When clamp's
    // bounds are swapped, the lower one wins. reduceSpeed takes milliseconds: after 500 of them,
    // 10 drops by 4 * 0.5 to 8, and it stops at 0 without changing sign.
    const NumericCase cases[] = {
        {"math.isInteger", {3}, true},
        {"math.isInteger", {-3.5}, false},
        {"math.isInteger", {inf}, false},
        {"math.round", {2.5}, 3},
        {"math.round", {-2.5}, -3},
        {"math.round", {-0.5}, -1},
        {"math.round", {0.49999999999999994}, 0},
        {"math.round", {1.4}, 1},
        {"math.scalarEqual", {1, 1.000009}, true},
        {"math.scalarEqual", {1, 1.00002}, false},
        {"math.arrayMod", {0, 3}, 3},
        {"math.arrayMod", {4, 3}, 1},
        {"math.arrayMod", {3, 3}, 3},
        {"math.arrayMod", {-1, 3}, 2},
        {"math.arrayMod", {5, L({1, 2})}, 1},
        {"math.mod", {-1, 3}, 2},
        {"math.mod", {1, -3}, -2},
        {"math.mod", {5.5, 2}, 1.5},
        {"math.sign", {0}, 1},
        {"math.sign", {-0.1}, -1},
        {"math.sign0", {0}, 0},
        {"math.sign0", {-4}, -1},
        {"math.sign0", {0.1}, 1},
        {"math.clamp", {5, 10, 0}, 10},
        {"math.clamp", {-1, 0, 10}, 0},
        {"math.clamp", {11, 0, 10}, 10},
        {"math.clamp", {5, 0, 10}, 5},
        {"math.lerp", {0.25, 10, 20}, 12.5},
        {"math.inv_lerp", {5, 5, 5}, 0},
        {"math.inv_lerp", {15, 10, 20}, 0.5},
        {"math.linear", {0.25}, 0.25},
        {"math.jcurve", {0.5}, 0.25},
        {"math.rcurve", {0.5}, 0.75},
        {"math.scurve", {0.25}, 0.15625},
        {"math.reduceSpeed", {1000, 10, 4}, 6},
        {"math.reduceSpeed", {500, 10, 4}, 8},
        {"math.reduceSpeed", {1000, -10, 4}, -6},
        {"math.reduceSpeed", {1000, 3, 4}, 0},
        {"math.reduceSpeed", {1000, -3, 4}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1(c.fn, c.args), c.expected) << c.fn << "(" << arg(c.args, 0).describe() << ", " << arg(c.args, 1).describe() << ")";
    }
}

TEST_F(MathHelpersTest, WrongArgumentsRaiseNamingTheFunction) {
    EXPECT_EQ(raisedBy([&] { call("math.clamp", {1, "a", 2}); }),
              "bad argument #2 to 'clamp' (number expected, got string)");
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves its ending open.
    EXPECT_EQ(raisedBy([&] { call("math.distance", {Table::make(), Table::make()}); }).rfind("a point needs", 0), 0u);
}

TablePtr pt(double x, double y) { return pointTable({x, y}); }
Point at(const Value& v) { return pointOf(v); }

TEST_F(MathHelpersTest, DistancesAndPathLengthCache) {
    EXPECT_EQ(call1("math.distance", {pt(0, 0), pt(3, 4)}), Value(5));
    EXPECT_EQ(call1("math.distanceSquared", {pt(1, 1), pt(4, 5)}), Value(25));
    const auto path = L({pt(0, 0), pt(3, 4), pt(3, 10)});
    EXPECT_EQ(call1("math.pathLength", {path}), Value(11));
    // The length of a segment is kept on the point where it starts, 5 and then 6, so the last
    // point gets none.
    EXPECT_EQ(path->get(1).asTable()->get("distance"), Value(5));
    EXPECT_EQ(path->get(2).asTable()->get("distance"), Value(6));
    EXPECT_TRUE(path->get(3).asTable()->get("distance").isNil());
    // A point that moves keeps the length cached before.
    path->get(3).asTable()->set("y", 100);
    // Measuring again would give 5 + 96 = 101. Code that moves a point has to clear the cached
    // distance if it wants the new length.
    EXPECT_EQ(pathLength(path), 11);
}

TEST_F(MathHelpersTest, PositionAlongAPath) {
    const auto path = L({pt(0, 0), pt(10, 0)});
    const Value mid = call1("math.positionAlong", {path, 5});
    EXPECT_EQ(at(mid).x, 5);
    EXPECT_EQ(at(mid).y, 0);
    const Value past = call1("math.positionAlong", {path, 15});
    EXPECT_NE(past, path->get(2));  // a copy
    // Beyond the end the position stays at the last point, unlike a negative distance, which runs
    // on backwards past the first.
    EXPECT_EQ(at(past).x, 10);
    EXPECT_EQ(at(positionAlong(path, -5)).x, -5);  // before the first point, on the first segment's line
    EXPECT_TRUE(path->get(1).asTable()->get("distance").isNil());  // lengths are not cached here

    // The cached length counts even when the points say otherwise.
    const auto cached = L({pt(0, 0), pt(10, 0), pt(20, 0)});
    cached->get(1).asTable()->set("distance", 20);
    // The cached 20 makes 10 the middle of the first segment, so x is 5. At 25, the remaining 5
    // falls on the second segment, which is measured as 10 long, giving 15.
    EXPECT_EQ(at(positionAlong(cached, 10)).x, 5);
    EXPECT_EQ(at(positionAlong(cached, 25)).x, 15);

    // A segment of no length gives its point, not NaN.
    const auto still = L({pt(2, 3), pt(2, 3), pt(9, 3)});
    const Point p = at(positionAlong(still, 0));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 3);
    EXPECT_TRUE(positionAlong(Table::make(), 1) == nullptr);
}

TEST_F(MathHelpersTest, SmoothenedPathShape) {
    const auto path = L({pt(0, 0), pt(10, 0), pt(10, 10), pt(0, 10)});
    pathLength(path);  // leaves cached lengths on the points
    const TablePtr out = call1("math.smoothened", {path, 5}).asTable();
    ASSERT_TRUE(out);
    // Three segments of five points each, plus the final point, make 16. The original points
    // therefore sit at 1, 6, 11 and 16.
    ASSERT_EQ(out->length(), 16u);
    for (int seg = 0; seg < 3; ++seg) {
        const Point first = at(out->get(seg * 5 + 1));
        const Point original = at(path->get(seg + 1));
        EXPECT_EQ(first.x, original.x);
        EXPECT_EQ(first.y, original.y);
    }
    EXPECT_EQ(at(out->get(16)).x, 0);
    EXPECT_EQ(at(out->get(16)).y, 10);
    // The new points lie closer together, so a length copied from the old ones would be wrong.
    for (std::size_t i = 1; i <= out->length(); ++i) EXPECT_TRUE(out->get(static_cast<std::int64_t>(i)).asTable()->get("distance").isNil());

    // Flat ends start and finish slower; the curve is symmetric either way.
    const auto line = L({pt(0, 0), pt(10, 0)});
    const TablePtr round = smoothened(rt, line, 4, false);
    const TablePtr flat = smoothened(rt, line, 4, true);
    ASSERT_EQ(flat->length(), 5u);
    EXPECT_LT(at(flat->get(2)).x, at(round->get(2)).x);
    EXPECT_DOUBLE_EQ(at(flat->get(3)).x, 5);
    EXPECT_DOUBLE_EQ(at(round->get(3)).x, 5);

    EXPECT_EQ(smoothened(rt, L({pt(1, 2)}), 3, false)->length(), 1u);
    EXPECT_TRUE(rt.assertions().empty());
    // A step count of zero is recorded as an assertion on the runtime and does not throw. The
    // check before it shows that the earlier calls recorded none.
    smoothened(rt, line, 0, false);
    EXPECT_EQ(rt.assertions().size(), 1u);
}

struct MotionCase {
    const char* what;
    Values args;  // dt, pos, target, speed, maxSpeed, acceleration, deceleration, allowNegative, forceBrake
    double pos;
    double speed;
};

TEST_F(MathHelpersTest, MotionStep) {
    // Fills the allowNegative place, so that forceBrake can be passed after it while the former
    // keeps its default.
    const Value nil;
    // The speed changes first and the position then moves by the new speed: in 500 ms an
    // acceleration of 4 gives speed 2 and a move of 2 * 0.5 = 1. Near the target it brakes, so
    // from 90 at speed 10 it slows to 6 and reaches 96. From 95 the same step would reach 101, so
    // it lands on 100 and the speed becomes 0.
    const MotionCase cases[] = {
        {"accelerates", {1000, 0, 100, 0, 10, 4, 4}, 4, 4},
        {"accelerates by dt", {500, 0, 100, 0, 10, 4, 4}, 1, 2},
        {"capped at max", {1000, 0, 100, 9, 10, 4, 4}, 10, 10},
        {"brakes near the target", {1000, 90, 100, 10, 10, 4, 4}, 96, 6},
        {"lands on the target", {1000, 95, 100, 10, 10, 4, 4}, 100, 0},
        {"backwards", {1000, 100, 0, 0, 10, 4, 4}, 96, -4},
        {"floored at -max", {1000, 100, 0, -9, 10, 4, 4}, 90, -10},
        {"no negative", {1000, 100, 0, 0, 10, 4, 4, false}, 100, 0},
        {"forced brake", {1000, 0, 100, 10, 10, 4, 4, nil, true}, 6, 6},
        {"rests on the target", {16, 50, 50, 0, 10, 1000, 1000}, 50, 0},
        {"lands from above", {1000, 3, 0, -5, 10, 4, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        const Values r = call("math.calcNewSpeedAndPos", c.args);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0], Value(c.pos)) << c.what;
        EXPECT_EQ(r[1], Value(c.speed)) << c.what;
    }
}

}  // namespace
}  // namespace atelier::core
