#pragma once

#include <vector>

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A sprite clipped to a fan of points (a gauge filling round a centre): point 0 is the fan's
// centre, the others its rim in order; `clipFanPointAmount` points in all.
class ClipFanSprite : public Sprite {
public:
    using Sprite::Sprite;

    std::size_t pointCount() const { return points_.size(); }
    void setPointCount(std::size_t n) { points_.resize(n); }
    void setClipFanPointLocation(std::size_t i, Point p);
    Point clipFanPointLocation(std::size_t i) const;

    static void bind(core::ClassBuilder<ClipFanSprite>& b);

private:
    std::vector<Point> points_;
};

}  // namespace atelier::host
