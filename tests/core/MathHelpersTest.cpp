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
    const NumericCase cases[] = {
        {"math.isInteger", {Value(3)}, Value(true)},
        {"math.isInteger", {Value(-3.5)}, Value(false)},
        {"math.isInteger", {Value(inf)}, Value(false)},
        {"math.round", {Value(2.5)}, Value(3)},
        {"math.round", {Value(-2.5)}, Value(-3)},
        {"math.round", {Value(-0.5)}, Value(-1)},
        {"math.round", {Value(0.49999999999999994)}, Value(0)},
        {"math.round", {Value(1.4)}, Value(1)},
        {"math.scalarEqual", {Value(1), Value(1.000009)}, Value(true)},
        {"math.scalarEqual", {Value(1), Value(1.00002)}, Value(false)},
        {"math.arrayMod", {Value(0), Value(3)}, Value(3)},
        {"math.arrayMod", {Value(4), Value(3)}, Value(1)},
        {"math.arrayMod", {Value(3), Value(3)}, Value(3)},
        {"math.arrayMod", {Value(-1), Value(3)}, Value(2)},
        {"math.arrayMod", {Value(5), Value(L({Value(1), Value(2)}))}, Value(1)},
        {"math.mod", {Value(-1), Value(3)}, Value(2)},
        {"math.mod", {Value(1), Value(-3)}, Value(-2)},
        {"math.mod", {Value(5.5), Value(2)}, Value(1.5)},
        {"math.sign", {Value(0)}, Value(1)},
        {"math.sign", {Value(-0.1)}, Value(-1)},
        {"math.sign0", {Value(0)}, Value(0)},
        {"math.sign0", {Value(-4)}, Value(-1)},
        {"math.sign0", {Value(0.1)}, Value(1)},
        {"math.clamp", {Value(5), Value(10), Value(0)}, Value(10)},
        {"math.clamp", {Value(-1), Value(0), Value(10)}, Value(0)},
        {"math.clamp", {Value(11), Value(0), Value(10)}, Value(10)},
        {"math.clamp", {Value(5), Value(0), Value(10)}, Value(5)},
        {"math.lerp", {Value(0.25), Value(10), Value(20)}, Value(12.5)},
        {"math.inv_lerp", {Value(5), Value(5), Value(5)}, Value(0)},
        {"math.inv_lerp", {Value(15), Value(10), Value(20)}, Value(0.5)},
        {"math.linear", {Value(0.25)}, Value(0.25)},
        {"math.jcurve", {Value(0.5)}, Value(0.25)},
        {"math.rcurve", {Value(0.5)}, Value(0.75)},
        {"math.scurve", {Value(0.25)}, Value(0.15625)},
        {"math.reduceSpeed", {Value(1000), Value(10), Value(4)}, Value(6)},
        {"math.reduceSpeed", {Value(500), Value(10), Value(4)}, Value(8)},
        {"math.reduceSpeed", {Value(1000), Value(-10), Value(4)}, Value(-6)},
        {"math.reduceSpeed", {Value(1000), Value(3), Value(4)}, Value(0)},
        {"math.reduceSpeed", {Value(1000), Value(-3), Value(4)}, Value(0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call1(c.fn, c.args), c.expected) << c.fn << "(" << arg(c.args, 0).describe() << ", " << arg(c.args, 1).describe() << ")";
    }
}

TEST_F(MathHelpersTest, WrongArgumentsRaiseNamingTheFunction) {
    EXPECT_EQ(raisedBy([&] { call("math.clamp", {Value(1), Value("a"), Value(2)}); }),
              "bad argument #2 to 'clamp' (number expected, got string)");
    EXPECT_EQ(raisedBy([&] { call("math.distance", {Value(Table::make()), Value(Table::make())}); }).rfind("a point needs", 0), 0u);
}

TablePtr pt(double x, double y) { return pointTable({x, y}); }
Point at(const Value& v) { return pointOf(v); }

TEST_F(MathHelpersTest, DistancesAndPathLengthCache) {
    EXPECT_EQ(call1("math.distance", {Value(pt(0, 0)), Value(pt(3, 4))}), Value(5));
    EXPECT_EQ(call1("math.distanceSquared", {Value(pt(1, 1)), Value(pt(4, 5))}), Value(25));
    const auto path = L({Value(pt(0, 0)), Value(pt(3, 4)), Value(pt(3, 10))});
    EXPECT_EQ(call1("math.pathLength", {Value(path)}), Value(11));
    EXPECT_EQ(path->get(1).asTable()->get("distance"), Value(5));
    EXPECT_EQ(path->get(2).asTable()->get("distance"), Value(6));
    EXPECT_TRUE(path->get(3).asTable()->get("distance").isNil());
    // A point that moves keeps the length cached before.
    path->get(3).asTable()->set("y", Value(100));
    EXPECT_EQ(pathLength(path), 11);
}

TEST_F(MathHelpersTest, PositionAlongAPath) {
    const auto path = L({Value(pt(0, 0)), Value(pt(10, 0))});
    const Value mid = call1("math.positionAlong", {Value(path), Value(5)});
    EXPECT_EQ(at(mid).x, 5);
    EXPECT_EQ(at(mid).y, 0);
    const Value past = call1("math.positionAlong", {Value(path), Value(15)});
    EXPECT_NE(past, path->get(2));  // a copy
    EXPECT_EQ(at(past).x, 10);
    EXPECT_EQ(at(positionAlong(path, -5)).x, -5);  // before the first point, on the first segment's line
    EXPECT_TRUE(path->get(1).asTable()->get("distance").isNil());  // lengths are not cached here

    // The cached length counts even when the points say otherwise.
    const auto cached = L({Value(pt(0, 0)), Value(pt(10, 0)), Value(pt(20, 0))});
    cached->get(1).asTable()->set("distance", Value(20));
    EXPECT_EQ(at(positionAlong(cached, 10)).x, 5);
    EXPECT_EQ(at(positionAlong(cached, 25)).x, 15);

    // A segment of no length gives its point, not NaN.
    const auto still = L({Value(pt(2, 3)), Value(pt(2, 3)), Value(pt(9, 3))});
    const Point p = at(positionAlong(still, 0));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 3);
    EXPECT_TRUE(positionAlong(Table::make(), 1) == nullptr);
}

TEST_F(MathHelpersTest, SmoothenedPathShape) {
    const auto path = L({Value(pt(0, 0)), Value(pt(10, 0)), Value(pt(10, 10)), Value(pt(0, 10))});
    pathLength(path);  // leaves cached lengths on the points
    const TablePtr out = call1("math.smoothened", {Value(path), Value(5)}).asTable();
    ASSERT_TRUE(out);
    ASSERT_EQ(out->length(), 16u);
    for (int seg = 0; seg < 3; ++seg) {
        const Point first = at(out->get(seg * 5 + 1));
        const Point original = at(path->get(seg + 1));
        EXPECT_EQ(first.x, original.x);
        EXPECT_EQ(first.y, original.y);
    }
    EXPECT_EQ(at(out->get(16)).x, 0);
    EXPECT_EQ(at(out->get(16)).y, 10);
    for (std::size_t i = 1; i <= out->length(); ++i) EXPECT_TRUE(out->get(static_cast<std::int64_t>(i)).asTable()->get("distance").isNil());

    // Flat ends start and finish slower; the curve is symmetric either way.
    const auto line = L({Value(pt(0, 0)), Value(pt(10, 0))});
    const TablePtr round = smoothened(rt, line, 4, false);
    const TablePtr flat = smoothened(rt, line, 4, true);
    ASSERT_EQ(flat->length(), 5u);
    EXPECT_LT(at(flat->get(2)).x, at(round->get(2)).x);
    EXPECT_DOUBLE_EQ(at(flat->get(3)).x, 5);
    EXPECT_DOUBLE_EQ(at(round->get(3)).x, 5);

    EXPECT_EQ(smoothened(rt, L({Value(pt(1, 2))}), 3, false)->length(), 1u);
    EXPECT_TRUE(rt.assertions().empty());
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
    const Value nil;
    const MotionCase cases[] = {
        {"accelerates", {Value(1000), Value(0), Value(100), Value(0), Value(10), Value(4), Value(4)}, 4, 4},
        {"accelerates by dt", {Value(500), Value(0), Value(100), Value(0), Value(10), Value(4), Value(4)}, 1, 2},
        {"capped at max", {Value(1000), Value(0), Value(100), Value(9), Value(10), Value(4), Value(4)}, 10, 10},
        {"brakes near the target", {Value(1000), Value(90), Value(100), Value(10), Value(10), Value(4), Value(4)}, 96, 6},
        {"lands on the target", {Value(1000), Value(95), Value(100), Value(10), Value(10), Value(4), Value(4)}, 100, 0},
        {"backwards", {Value(1000), Value(100), Value(0), Value(0), Value(10), Value(4), Value(4)}, 96, -4},
        {"floored at -max", {Value(1000), Value(100), Value(0), Value(-9), Value(10), Value(4), Value(4)}, 90, -10},
        {"no negative", {Value(1000), Value(100), Value(0), Value(0), Value(10), Value(4), Value(4), Value(false)}, 100, 0},
        {"forced brake", {Value(1000), Value(0), Value(100), Value(10), Value(10), Value(4), Value(4), nil, Value(true)}, 6, 6},
        {"rests on the target", {Value(16), Value(50), Value(50), Value(0), Value(10), Value(1000), Value(1000)}, 50, 0},
        {"lands from above", {Value(1000), Value(3), Value(0), Value(-5), Value(10), Value(4), Value(1)}, 0, 0},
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
