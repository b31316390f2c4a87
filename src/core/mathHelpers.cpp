/*
 * Computes scalar arithmetic, point and path geometry and speed steps as plain C++ functions, then
 * binds them under `math` through wrappers that check arguments first. Geometry reads points
 * through `pointOf`, which raises on missing coordinates, and builds its results with
 * `pointTable`. `pathLength` writes segment lengths into the caller's point tables, and
 * `positionAlong` uses those lengths without recomputing them. Code that moves a point must
 * therefore clear or refresh `distance` on it and on the point before it.
 */
#include "core/mathHelpers.hpp"
#include "core/valueHelpers.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/ease.hpp"
#include "core/foundationArgs.hpp"
#include "core/names.hpp"

namespace atelier::core {

// Negative whole numbers pass, since -0 equals 0; infinities and NaN give NaN here and count as
// not whole.
bool isInteger(double x) { return std::fmod(x, 1.0) == 0; }

double round(double x) { return std::round(x); }

// The tolerance is absolute and does not grow with the operands: 1 and 1.000001 are equal, 1 and
// 1.0001 are not.
bool scalarEqual(double a, double b) { return std::fabs(a - b) < 0.00001; }

double mod(double a, double b) {
    double r = std::fmod(a, b);
    // fmod takes the sign of a, so a remainder on the other side of zero from b is shifted by b:
    // mod(-1, 3) goes from -1 to 2, mod(1, -3) from 1 to -2. A zero b gives NaN.
    if (r != 0 && (r < 0) != (b < 0)) r += b;
    return r;
}

// Shifts to a 0-based index, wraps it and shifts back: with n = 3, index 4 becomes 1 and index 0
// becomes 3.
double arrayMod(double i, double n) { return mod(i - 1, n) + 1; }

double sign(double x) { return x >= 0 ? 1 : -1; }

double sign0(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// NaN fails both comparisons and comes back unchanged.
double clamp(double x, double lo, double hi) {
    if (x <= lo) return lo;
    if (x >= hi) return hi;
    return x;
}

// t is not limited to 0..1; values outside continue the line past a or b.
double lerp(double t, double a, double b) { return a * (1 - t) + b * t; }

// Equal bounds give 0 instead of a division by zero. The result is not clamped: with bounds 10 and
// 20, 15 gives 0.5 and 25 gives 1.5.
double inv_lerp(double x, double a, double b) { return a == b ? 0 : (x - a) / (b - a); }

namespace {


double segmentLength(const Value& from, const Value& to) { return distance(pointOf(from), pointOf(to)); }

// The cached length of the segment a point starts, when it holds one.
std::optional<double> cachedLength(const Value& point) {
    const Value d = fieldOf(point, names::distance);
    if (d.isNumber()) return d.asNumber();
    return std::nullopt;
}

// A table point is copied with all its keys, a cached `distance` included; any other point is
// reduced to a new table with x and y.
TablePtr copyOfPoint(const Value& point) {
    const TablePtr& t = point.asTable();
    if (!t) return pointTable(pointOf(point));
    TablePtr out = Table::make();
    t->forEach([&](const Value& k, const Value& v) { out->set(k, v); });
    return out;
}

// Cubic Hermite curve from p0 to p1 with tangents m0 and m1. At t = 0 the weights are 1, 0, 0, 0
// and give p0; at t = 1 they are 0, 0, 1, 0 and give p1, so neighbouring pieces meet exactly.
Point hermite(Point p0, Point m0, Point p1, Point m1, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double h00 = 2 * t3 - 3 * t2 + 1;
    const double h10 = t3 - 2 * t2 + t;
    const double h01 = -2 * t3 + 3 * t2;
    const double h11 = t3 - t2;
    return {h00 * p0.x + h10 * m0.x + h01 * p1.x + h11 * m1.x, h00 * p0.y + h10 * m0.y + h01 * p1.y + h11 * m1.y};
}

}  // namespace

Point pointOf(const Value& v) {
    const Value x = fieldOf(v, names::x);
    const Value y = fieldOf(v, names::y);
    if (!x.isNumber() || !y.isNumber()) throw Error("a point needs numeric x and y, got " + v.describe());
    return {x.asNumber(), y.asNumber()};
}

TablePtr pointTable(Point p) {
    TablePtr t = Table::make();
    t->set(Value(names::x), Value(p.x));
    t->set(Value(names::y), Value(p.y));
    return t;
}

double distanceSquared(Point p, Point q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return dx * dx + dy * dy;
}

double distance(Point p, Point q) { return std::sqrt(distanceSquared(p, q)); }

double pathLength(const TablePtr& path) {
    double total = 0;
    // The last point starts no segment, so a `distance` it carries is not counted; paths of fewer
    // than two points measure 0.
    for (std::size_t i = 1; i < path->length(); ++i) {
        const Value from = path->get(static_cast<std::int64_t>(i));
        std::optional<double> len = cachedLength(from);
        if (!len) {
            len = segmentLength(from, path->get(static_cast<std::int64_t>(i + 1)));
            // Only table points can keep the length; for others it is measured again on each call.
            if (const TablePtr& t = from.asTable()) t->set(Value(names::distance), Value(*len));
        }
        total += *len;
    }
    return total;
}

TablePtr positionAlong(const TablePtr& path, double d) {
    const std::size_t n = path->length();
    if (n == 0) return nullptr;
    for (std::size_t i = 1; i < n; ++i) {
        const Value from = path->get(static_cast<std::int64_t>(i));
        const Value to = path->get(static_cast<std::int64_t>(i + 1));
        // The argument of value_or is evaluated even when a cached length exists, so both points
        // need numeric coordinates either way.
        const double len = cachedLength(from).value_or(segmentLength(from, to));
        // d is what remains to walk from this segment's start. With lengths 3 and 4 and d = 5, the
        // first segment leaves 2, and 2 / 4 gives the middle of the second. A negative d extends
        // the first segment backwards.
        if (d <= len) {
            const Point p = pointOf(from);
            // A segment of no length has no direction to walk along.
            if (!(len > 0)) return pointTable(p);
            const Point q = pointOf(to);
            const double f = d / len;
            return pointTable({lerp(f, p.x, q.x), lerp(f, p.y, q.y)});
        }
        d -= len;
    }
    return copyOfPoint(path->get(static_cast<std::int64_t>(n)));
}

TablePtr smoothened(Runtime& rt, const TablePtr& path, double steps, bool flatEnds) {
    rt.assertion(steps != 0, "smoothened: steps must not be 0");
    TablePtr out = Table::make();
    const std::size_t n = path->length();
    if (n == 0) return out;
    std::vector<Point> pts;
    for (std::size_t i = 1; i <= n; ++i) pts.push_back(pointOf(path->get(static_cast<std::int64_t>(i))));
    // The tangent at a point is half the step between its neighbours. At an end the missing
    // neighbour is the point itself, which leaves half the adjoining segment; flatEnds makes it
    // zero there instead.
    auto tangent = [&](std::size_t i) -> Point {
        if (flatEnds && (i == 0 || i == n - 1)) return {};
        const Point& before = pts[i == 0 ? 0 : i - 1];
        const Point& after = pts[std::min(i + 1, n - 1)];
        return {(after.x - before.x) / 2, (after.y - before.y) / 2};
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point m0 = tangent(i);
        const Point m1 = tangent(i + 1);
        // s / steps stays below 1, so a segment's end point is not emitted here but as the start
        // of the next one, or by the append after the loop. Three points with 4 steps give 2 * 4 +
        // 1 = 9.
        for (double s = 0; s < steps; ++s) out->append(Value(pointTable(hermite(pts[i], m0, pts[i + 1], m1, s / steps))));
    }
    // Fresh points: sharing the caller's would carry their cached lengths into the new path.
    out->append(Value(pointTable(pts.back())));
    return out;
}

// Moves the speed towards 0 without crossing it: with deceleration 50 over 1000 ms, 100 becomes 50
// and -30 becomes 0.
double reduceSpeed(double dt, double speed, double deceleration) {
    const double v = deceleration * dt / 1000;
    if (speed > 0 && speed > v) return speed - v;
    if (speed < 0 && -speed > v) return speed + v;
    return 0;
}

Motion calcNewSpeedAndPos(double dt, double pos, double target, double speed, double maxSpeed, double acceleration,
                          double deceleration, bool allowNegative, bool forceBrake) {
    // The distance needed to stop from this speed, v * v / (2 * a): speed 100 with deceleration 50
    // needs 100 units. Closer to the target than that, the step brakes instead of accelerating.
    const double brakingDistance = speed * speed / (2 * deceleration);
    const double way = target - pos;
    if (std::fabs(way) < brakingDistance || forceBrake) {
        speed = reduceSpeed(dt, speed, deceleration);
    } else {
        const double v = acceleration * dt / 1000;
        if (way > 0) {
            speed = std::min(speed + v, maxSpeed);
        } else if (way < 0 && allowNegative) {  // at rest on the target, nothing pushes it off
            speed = std::max(speed - v, -maxSpeed);
        }
    }
    double next = pos + speed * dt / 1000;
    // A step that reaches or passes the target lands on it and stops, which prevents swinging
    // around it: from 99 towards 100 at 20 units per second, 100 ms would give 101, so the result
    // is 100 with speed 0.
    if ((pos < target && !(next < target)) || (pos > target && !(next > target))) {
        next = target;
        speed = 0;
    }
    return {next, speed};
}

void installMathHelpers(Runtime& rt) {
    using Unary = double (*)(double);
    auto unary = [&rt](const char* path, const char* name, Unary f) {
        // `name` is stored as a bare pointer for error messages, so it must outlive the function;
        // string literals do.
        rt.defineFunction(path, [f, name](const Values& a) -> Values { return {Value(f(args::number(a, 0, name)))}; });
    };
    unary("math.round", "round", &core::round);
    unary("math.sign", "sign", &sign);
    unary("math.sign0", "sign0", &sign0);
    unary("math.linear", "linear", &linear);
    unary("math.jcurve", "jcurve", &jcurve);
    unary("math.rcurve", "rcurve", &rcurve);
    unary("math.scurve", "scurve", &scurve);
    // Takes a value of any type: a non-number answers false instead of raising.
    rt.defineFunction("math.isInteger", [](const Values& a) -> Values {
        return {Value(arg(a, 0).isNumber() && isInteger(arg(a, 0).asNumber()))};
    });
    using Binary = double (*)(double, double);
    auto binary = [&rt](const char* path, const char* name, Binary f) {
        rt.defineFunction(path, [f, name](const Values& a) -> Values {
            return {Value(f(args::number(a, 0, name), args::number(a, 1, name)))};
        });
    };
    binary("math.mod", "mod", &mod);
    rt.defineFunction("math.scalarEqual", [](const Values& a) -> Values {
        return {Value(scalarEqual(args::number(a, 0, "scalarEqual"), args::number(a, 1, "scalarEqual")))};
    });
    rt.defineFunction("math.arrayMod", [](const Values& a) -> Values {
        const Value& n = arg(a, 1);
        // The second argument may be the list itself, whose length is then the count: index 4 with
        // a list of three gives 1.
        const double count = n.isTable() ? static_cast<double>(n.asTable()->length()) : args::number(a, 1, "arrayMod");
        return {Value(arrayMod(args::number(a, 0, "arrayMod"), count))};
    });
    using Ternary = double (*)(double, double, double);
    auto ternary = [&rt](const char* path, const char* name, Ternary f) {
        rt.defineFunction(path, [f, name](const Values& a) -> Values {
            return {Value(f(args::number(a, 0, name), args::number(a, 1, name), args::number(a, 2, name)))};
        });
    };
    ternary("math.clamp", "clamp", &clamp);
    ternary("math.lerp", "lerp", &lerp);
    ternary("math.inv_lerp", "inv_lerp", &inv_lerp);
    ternary("math.reduceSpeed", "reduceSpeed", &reduceSpeed);
    rt.defineFunction("math.distance", [](const Values& a) -> Values {
        return {Value(distance(pointOf(arg(a, 0)), pointOf(arg(a, 1))))};
    });
    rt.defineFunction("math.distanceSquared", [](const Values& a) -> Values {
        return {Value(distanceSquared(pointOf(arg(a, 0)), pointOf(arg(a, 1))))};
    });
    rt.defineFunction("math.pathLength", [](const Values& a) -> Values { return {Value(pathLength(args::table(a, 0, "pathLength")))}; });
    rt.defineFunction("math.positionAlong", [](const Values& a) -> Values {
        return {Value(positionAlong(args::table(a, 0, "positionAlong"), args::number(a, 1, "positionAlong")))};
    });
    rt.defineFunction("math.smoothened", [&rt](const Values& a) -> Values {
        return {Value(smoothened(rt, args::table(a, 0, "smoothened"), args::number(a, 1, "smoothened"), arg(a, 2).truthy()))};
    });
    rt.defineFunction("math.calcNewSpeedAndPos", [](const Values& a) -> Values {
        const char* fn = "calcNewSpeedAndPos";
        // The flags default in opposite ways: only an explicit false forbids negative speed, while
        // forced braking needs a truthy value.
        const Motion m = calcNewSpeedAndPos(args::number(a, 0, fn), args::number(a, 1, fn), args::number(a, 2, fn),
                                            args::number(a, 3, fn), args::number(a, 4, fn), args::number(a, 5, fn),
                                            args::number(a, 6, fn), !arg(a, 7).isFalse(), arg(a, 8).truthy());
        return {Value(m.pos), Value(m.speed)};
    });
}

}  // namespace atelier::core
