/*
 * Lets a sprite be dragged along y. A press, and each move until release, goes to follow(), and
 * value() is worked out from y alone, so there is no second copy to keep in step.
 */
#include "host/nodes/Slider.hpp"

#include <algorithm>

namespace atelier::host {

Slider::Slider(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) { setClickable(true); }

// With minY 200 and maxY 100, y 150 gives -50 / -100 = 0.5. Equal ends give 0 instead of dividing
// by zero.
double Slider::value() const { return maxY_ == minY_ ? 0 : (y() - minY_) / (maxY_ - minY_); }

void Slider::follow(double globalX, double globalY) {
    const Point p = parent() ? parent()->toLocal({globalX, globalY}) : Point{globalX, globalY};
    // The ends may be given in either order, but std::clamp needs the lower one first.
    setY(std::clamp(p.y, std::min(minY_, maxY_), std::max(minY_, maxY_)));
}

void Slider::onMouseLeftDown(double x, double y) {
    dragging_ = true;
    follow(x, y);
}

void Slider::onMouseMoved(double x, double y) {
    if (dragging_) follow(x, y);
}

void Slider::onMouseLeftUp(double /*x*/, double /*y*/) { dragging_ = false; }

void Slider::bind(core::ClassBuilder<Slider>& b) {
    b.field<&Slider::minY_>("minY");
    b.field<&Slider::maxY_>("maxY");
    b.getter<&Slider::value>("value");
    b.method<&Slider::onMouseLeftDown>("onMouseLeftDown");
    b.method<&Slider::onMouseMoved>("onMouseMoved");
    b.method<&Slider::onMouseLeftUp>("onMouseLeftUp");
}

}  // namespace atelier::host
