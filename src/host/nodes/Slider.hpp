#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A knob dragged up and down between `minY` and `maxY` in its parent's coordinates; `value`
// is where it stands, 0 at `minY` and 1 at `maxY`.
class Slider : public Sprite {
public:
    Slider(core::Runtime& rt, core::ClassInfo* cls);

    double value() const;
    void onMouseLeftDown(double x, double y);
    void onMouseMoved(double x, double y);
    void onMouseLeftUp(double x, double y);

    static void bind(core::ClassBuilder<Slider>& b);

private:
    void follow(double globalX, double globalY);

    double minY_ = 0;
    double maxY_ = 0;
    bool dragging_ = false;
};

}  // namespace atelier::host
