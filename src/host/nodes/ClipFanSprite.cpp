/*
 * Keeps the list of points of a clip fan and lets script set its length and move single points by
 * a zero-based index. The helpers turn script values into indexes and counts within range before
 * they reach the list.
 */
#include "host/nodes/ClipFanSprite.hpp"

#include <algorithm>

#include "core/Error.hpp"

namespace atelier::host {

void ClipFanSprite::setClipFanPointLocation(std::size_t i, Point p) {
    if (i >= points_.size()) {
        // The cast to a signed type lets an empty fan report 0..-1, where the unsigned size less
        // one would wrap to a huge number.
        throw core::Error("clip fan point " + std::to_string(i) + " out of range 0.." + std::to_string(static_cast<long>(points_.size()) - 1));
    }
    points_[i] = p;
}

// Reading past the end gives a default point, while writing there throws.
Point ClipFanSprite::clipFanPointLocation(std::size_t i) const { return i < points_.size() ? points_[i] : Point{}; }

namespace {

// A negative index is out of range as much as one past the end.
std::size_t indexOf(const core::Value& v) {
    const std::int64_t i = v.asInt(0);
    // The cast gives the largest index, which the range check refuses, so -2 never lands on a real
    // point.
    return i < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(i);
}
// Limits the count to 0..1000: -3 becomes 0 and 5000 becomes 1000.
std::size_t countOf(const core::Value& v) { return static_cast<std::size_t>(std::clamp<std::int64_t>(v.asInt(0), 0, 1000)); }

double pointCountOf(const ClipFanSprite& s) { return static_cast<double>(s.pointCount()); }
void setPointCountFrom(ClipFanSprite& s, const core::Value& v) { s.setPointCount(countOf(v)); }

// The point as one table or as two numbers after the index.
core::Values setClipFanPointLocationFromArgs(ClipFanSprite& s, const core::Values& a) {
    s.setClipFanPointLocation(indexOf(core::arg(a, 0)), pointFromArgs(a, 1));
    return {};
}

}  // namespace

void ClipFanSprite::bind(core::ClassBuilder<ClipFanSprite>& b) {
    // Both names share one getter and setter, so they always agree.
    b.property<&pointCountOf, &setPointCountFrom>("clipFanPointAmount");
    b.property<&pointCountOf, &setPointCountFrom>("pointCount");
    b.rawMethod<&setClipFanPointLocationFromArgs>("setClipFanPointLocation");
    b.method<&ClipFanSprite::clipFanPointLocation>("getClipFanPointLocation");
}

}  // namespace atelier::host
