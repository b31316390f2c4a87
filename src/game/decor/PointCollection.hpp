#pragma once

#include "core/Bind.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

// Named lists of points handed out in turn (the last one repeats) or at random.
class PointCollection : public host::SpriteExt {
public:
    using SpriteExt::SpriteExt;

    void init(const core::TablePtr& setup) override;
    core::Value getPoint();
    core::Value getStartPoint();
    core::Value getEndPoint();
    // The n-th point of the list (the last once n passes the end), or one at random; nothing
    // for an empty list.
    core::Value getPointFromArray(const core::Value& list, bool random, double n);

    core::Value points;
    core::Value startPoints;
    core::Value endPoints;
    bool randomPoints = false;
    bool randomStartPoints = false;
    bool randomEndPoints = false;
    double pointsRequested = 0;
    double startPointsRequested = 0;
    double endPointsRequested = 0;

    static void bind(core::ClassBuilder<PointCollection>& b);
};

}  // namespace atelier::game
