#include "host/nodes/ClipFanSprite.hpp"

#include "core/Error.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void ClipFanSprite::setClipFanPointLocation(std::size_t i, Point p) {
    if (i < 1 || i > points_.size()) {
        throw core::Error("clip fan point " + std::to_string(i) + " out of range 1.." + std::to_string(points_.size()));
    }
    points_[i - 1] = p;
}

Point ClipFanSprite::clipFanPointLocation(std::size_t i) const { return i >= 1 && i <= points_.size() ? points_[i - 1] : Point{}; }

void ClipFanSprite::bind(core::ClassBuilder<ClipFanSprite>& b) {
    using core::Values;
    b.property(nn::pointCount, [](const ClipFanSprite& s) { return static_cast<double>(s.points_.size()); },
               [](ClipFanSprite& s, const core::Value& v) { s.setPointCount(static_cast<std::size_t>(std::max<std::int64_t>(0, v.asInt(0)))); });
    b.rawMethod(nn::setClipFanPointLocation, [](ClipFanSprite& s, const Values& a) -> Values {
        s.setClipFanPointLocation(static_cast<std::size_t>(std::max<std::int64_t>(0, core::arg(a, 0).asInt(0))), pointFromArgs(a, 1));
        return {};
    });
    b.rawMethod(nn::getClipFanPointLocation, [](ClipFanSprite& s, const Values& a) -> Values {
        return {pointToValue(s.clipFanPointLocation(static_cast<std::size_t>(std::max<std::int64_t>(0, core::arg(a, 0).asInt(0)))))};
    });
}

}  // namespace atelier::host
