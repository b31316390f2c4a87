#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A window onto a larger scroll node. Dragging inside it moves the scroll node along its axis,
// kept within the scroll area (`scrollAreaWidth` or `scrollAreaHeight` less the panel's size).
class ScrollPanel : public GameNode {
public:
    ScrollPanel(core::Runtime& rt, core::ClassInfo* cls);

    GameNode& createScrollNode(bool horizontal);
    GameNode* scrollNode() const { return scrollNode_.as<GameNode>(); }
    bool isTouching() const { return touching_; }
    double scrollOffset() const { return offset_; }
    void setScrollOffset(double offset);

    void onMouseLeftDown(double x, double y);
    void onMouseMoved(double x, double y);
    void onMouseLeftUp(double x, double y);

    static void bind(core::ClassBuilder<ScrollPanel>& b);

private:
    double maxOffset() const;

    core::ObjectRef scrollNode_;
    bool verticalScroll_ = true;
    bool locked_ = false;
    bool touching_ = false;
    double areaWidth_ = 0, areaHeight_ = 0;
    double offset_ = 0;
    Point last_;
};

}  // namespace atelier::host
