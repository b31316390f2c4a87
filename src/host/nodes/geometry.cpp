/*
 * Translates points, rectangles and colours to and from table values. Writing uses named keys;
 * reading also takes list positions. A reader that returns false leaves its output untouched, and
 * the Convert templates rely on that to fall back on default values.
 */
#include "host/nodes/geometry.hpp"

#include <cstdint>

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

core::Value pointToValue(Point p) {
    return core::Table::of({{nn::x, p.x}, {nn::y, p.y}});
}

bool pointFromValue(const core::Value& v, Point& out) {
    const core::TablePtr& t = v.asTable();
    if (!t) return false;
    core::Value x = t->get(nn::x);
    core::Value y = t->get(nn::y);
    // Positions count only when both names are missing, so a table with just x is never completed
    // from its list part.
    if (x.isNil() && y.isNil()) {
        x = t->get(1);
        y = t->get(2);
    }
    if (!x.isNumber() && !y.isNumber()) return false;
    out = Point{x.asNumber(), y.asNumber()};
    return true;
}

Point pointFromArgs(const core::Values& args, std::size_t i) {
    Point p;
    // A point table uses up one argument; the one after it is not read.
    if (pointFromValue(core::arg(args, i), p)) return p;
    return Point{core::arg(args, i).asNumber(), core::arg(args, i + 1).asNumber()};
}

core::Value rectToValue(const Rect& r) {
    return core::Table::of({{nn::x, r.x}, {nn::y, r.y}, {nn::width, r.width}, {nn::height, r.height}});
}

bool rectFromValue(const core::Value& v, Rect& out) {
    const core::TablePtr& t = v.asTable();
    if (!t) return false;
    // Each part falls back on its own, unlike in a point: {x = 5, 1, 2, 3, 4} reads as x 5, y 2,
    // width 3, height 4.
    auto num = [&](const core::Name& key, int index) {
        core::Value n = t->get(key);
        return n.isNumber() ? n.asNumber() : t->get(index).asNumber();
    };
    out = Rect{num(nn::x, 1), num(nn::y, 2), num(nn::width, 3), num(nn::height, 4)};
    return true;
}

core::Value colorToValue(const Color& c) {
    return core::Table::of({{nn::a, c.a}, {nn::r, c.r}, {nn::g, c.g}, {nn::b, c.b}});
}

bool colorFromValue(const core::Value& v, Color& out) {
    if (v.isNumber()) {
        // Bits above the lowest 24 are dropped. 0xFF8000 gives red 1, green 128 / 255, about 0.5,
        // and blue 0, with alpha 1.
        const auto rgb = static_cast<std::uint32_t>(v.asInt(0)) & 0xFFFFFFu;
        out = Color{1, static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
                    static_cast<double>(rgb & 0xFF) / 255.0};
        return true;
    }
    const core::TablePtr& t = v.asTable();
    if (!t) return false;
    // Alpha is position 1, so {0.5, 1, 0, 0} is red at half opacity. A part that is missing or no
    // number reads as 1.
    auto part = [&](const core::Name& key, int index, double fallback) {
        core::Value n = t->get(key);
        if (!n.isNumber()) n = t->get(index);
        return n.isNumber() ? n.asNumber() : fallback;
    };
    out = Color{part(nn::a, 1, 1), part(nn::r, 2, 1), part(nn::g, 3, 1), part(nn::b, 4, 1)};
    return true;
}

}  // namespace atelier::host
