#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// A sprite stretched to any size with its borders kept: its size is its own, never the image's.
class BorderSprite : public Sprite {
public:
    BorderSprite(core::Runtime& rt, core::ClassInfo* cls);
    // The four borders as {left, right, top, bottom}; a table sets those it names.
    core::Value borders() const;
    void setBorders(const core::Value& v);

    static void bind(core::ClassBuilder<BorderSprite>& b);

private:
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace atelier::host
