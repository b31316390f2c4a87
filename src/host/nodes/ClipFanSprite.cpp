#include "host/nodes/ClipFanSprite.hpp"

#include "core/Error.hpp"

namespace atelier::host {

void ClipFanSprite::setClipFanPointLocation(std::size_t i, Point p) {
    if (i < 1 || i > points_.size()) {
        throw core::Error("clip fan point " + std::to_string(i) + " out of range 1.." + std::to_string(points_.size()));
    }
    points_[i - 1] = p;
}

Point ClipFanSprite::clipFanPointLocation(std::size_t i) const { return i >= 1 && i <= points_.size() ? points_[i - 1] : Point{}; }

namespace {

std::size_t indexOf(const core::Value& v) { return static_cast<std::size_t>(std::max<std::int64_t>(0, v.asInt(0))); }

double pointCountOf(const ClipFanSprite& s) { return static_cast<double>(s.pointCount()); }
void setPointCountFrom(ClipFanSprite& s, const core::Value& v) { s.setPointCount(indexOf(v)); }

// The point as one table or as two numbers after the index.
core::Values setClipFanPointLocationFromArgs(ClipFanSprite& s, const core::Values& a) {
    s.setClipFanPointLocation(indexOf(core::arg(a, 0)), pointFromArgs(a, 1));
    return {};
}

}  // namespace

void ClipFanSprite::bind(core::ClassBuilder<ClipFanSprite>& b) {
    b.property<&pointCountOf, &setPointCountFrom>("pointCount");
    b.rawMethod<&setClipFanPointLocationFromArgs>("setClipFanPointLocation");
    b.method<&ClipFanSprite::clipFanPointLocation>("getClipFanPointLocation");
}

}  // namespace atelier::host
