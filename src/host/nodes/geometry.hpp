#pragma once

#include "core/Convert.hpp"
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

// Points, rectangles and colours as bound arguments, results and fields; a value that is no
// such shape reads as the default one.
namespace atelier::core {
template <>
struct Convert<host::Point> {
    static host::Point from(const Value& v) {
        host::Point p;
        host::pointFromValue(v, p);
        return p;
    }
    static Value to(host::Point p) { return host::pointToValue(p); }
};
template <>
struct Convert<host::Rect> {
    static host::Rect from(const Value& v) {
        host::Rect r;
        host::rectFromValue(v, r);
        return r;
    }
    static Value to(const host::Rect& r) { return host::rectToValue(r); }
};
template <>
struct Convert<host::Color> {
    static host::Color from(const Value& v) {
        host::Color c;
        host::colorFromValue(v, c);
        return c;
    }
    static Value to(const host::Color& c) { return host::colorToValue(c); }
};
}  // namespace atelier::core
