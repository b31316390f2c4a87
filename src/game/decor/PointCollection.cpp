/*
 * Hands out points from three lists, each with its own request counter and its own random switch.
 * The getters raise their counter and pass it to getPointFromArray, which does the choosing for
 * all three.
 */
#include "game/decor/PointCollection.hpp"

#include "core/Runtime.hpp"
#include "core/random.hpp"
#include "game/decor/decorNames.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

// The base's init is left out on purpose: the collection is only a holder of points.
void PointCollection::init(const core::TablePtr& /*setup*/) {
    // Lists that are already tables are kept; `endPoints` gets no empty table here, so getEndPoint
    // can tell that it is missing.
    if (!points.isTable()) points = Value(core::Table::make());
    if (!startPoints.isTable()) startPoints = Value(core::Table::make());
    pointsRequested = 0;
    startPointsRequested = 0;
    endPointsRequested = 0;
}

// Raised before use, so the first request asks for point 1. The counter also runs in random mode,
// where it does not affect the choice.
Value PointCollection::getPoint() { return getPointFromArray(points, randomPoints, ++pointsRequested); }

Value PointCollection::getStartPoint() { return getPointFromArray(startPoints, randomStartPoints, ++startPointsRequested); }

Value PointCollection::getEndPoint() {
    ++endPointsRequested;
    // End points have no default: a layout that asks for them must give them.
    runtime().assertion(endPoints.isTable(), "PointCollection " + name().str() + " has no endPoints: " + endPoints.describe());
    return getPointFromArray(endPoints, randomEndPoints, endPointsRequested);
}

Value PointCollection::getPointFromArray(const Value& list, bool random, double n) {
    const core::TablePtr& t = list.asTable();
    const auto count = t ? static_cast<double>(t->length()) : 0.0;
    if (count == 0) return {};
    if (random) return t->get(Value(core::random(runtime(), 1, count)));
    // With three points, requests 1 to 5 give points 1, 2, 3, 3, 3. Only the upper end is limited,
    // so a direct caller should pass n from 1 up.
    return t->get(Value(n < count ? n : count));
}

void PointCollection::bind(core::ClassBuilder<PointCollection>& b) {
    using T = PointCollection;
    b.field<&T::points>(n::points);
    b.field<&T::startPoints>("startPoints");
    b.field<&T::endPoints>("endPoints");
    b.field<&T::randomPoints>("randomPoints");
    b.field<&T::randomStartPoints>("randomStartPoints");
    b.field<&T::randomEndPoints>("randomEndPoints");
    b.field<&T::pointsRequested>("pointsRequested");
    b.field<&T::startPointsRequested>("startPointsRequested");
    b.field<&T::endPointsRequested>("endPointsRequested");
    b.method<&T::getPoint>("getPoint");
    b.method<&T::getStartPoint>("getStartPoint");
    b.method<&T::getEndPoint>("getEndPoint");
    b.method<&T::getPointFromArray>("getPointFromArray");
}

}  // namespace atelier::game
