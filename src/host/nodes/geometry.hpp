#pragma once

#include "core/Function.hpp"
#include "core/Table.hpp"

namespace atelier::host {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Opacity and tint as four fractions, alpha first.
struct Color {
    double a = 1;
    double r = 1;
    double g = 1;
    double b = 1;
};

// Points reach data as {x = .., y = ..}; data may also write them as {x, y}.
core::Value pointToValue(Point p);
bool pointFromValue(const core::Value& v, Point& out);
// A point given as one table argument or as two numbers, starting at args[i].
Point pointFromArgs(const core::Values& args, std::size_t i);

core::Value rectToValue(const Rect& r);
bool rectFromValue(const core::Value& v, Rect& out);

// Colours reach data as {a = .., r = .., g = .., b = ..}; data may also write {a, r, g, b} or a
// 24-bit RGB number.
core::Value colorToValue(const Color& c);
bool colorFromValue(const core::Value& v, Color& out);

}  // namespace atelier::host
