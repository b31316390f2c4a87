#pragma once

#include "core/Table.hpp"

namespace atelier::core {

class Runtime;

bool isInteger(double x);      // no fractional part
double round(double x);        // halves away from zero
bool scalarEqual(double a, double b);
double arrayMod(double i, double n);  // wraps a 1-based index into 1..n
double mod(double a, double b);       // the result takes the sign of b
double sign(double x);                // 1 for x >= 0, else -1
double sign0(double x);               // 0, 1 or -1
double clamp(double x, double lo, double hi);  // the lower bound wins when they cross
double lerp(double t, double a, double b);     // the fraction comes first
double inv_lerp(double x, double a, double b);

struct Point {
    double x = 0;
    double y = 0;
};
// The `x` and `y` of a table or an object; raises when either is not a number.
Point pointOf(const Value& v);
TablePtr pointTable(Point p);
double distance(Point p, Point q);
double distanceSquared(Point p, Point q);

// Paths are lists of points; a point may cache `distance`, the length of the segment it starts.
double pathLength(const TablePtr& path);
// The point at distance d along the path (a new table), a copy of the last point past the end,
// nil for an empty path.
TablePtr positionAlong(const TablePtr& path, double d);
// (n - 1) * steps + 1 new points on a curve through the path's points.
TablePtr smoothened(Runtime& rt, const TablePtr& path, double steps, bool flatEnds);

// Speeds are units per second, accelerations units per second squared, dt milliseconds.
double reduceSpeed(double dt, double speed, double deceleration);
struct Motion {
    double pos;
    double speed;
};
Motion calcNewSpeedAndPos(double dt, double pos, double target, double speed, double maxSpeed, double acceleration,
                          double deceleration, bool allowNegative = true, bool forceBrake = false);

// The numeric helpers under `math`.
void installMathHelpers(Runtime& rt);

}  // namespace atelier::core
