/*
 * Turns mouse drags into an offset held within the scroll area and places the scroll node at the
 * negative of it. A press stores the starting point, each move while touching hands the difference
 * to setScrollOffset(), and a release ends the drag. The axis flag decides which coordinate and
 * which area size count.
 */
#include "host/nodes/ScrollPanel.hpp"

#include <algorithm>

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

ScrollPanel::ScrollPanel(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) { setClickable(true); }

GameNode& ScrollPanel::createScrollNode(bool horizontal) {
    // Set before the early return, so calling again can change the axis without making a second
    // node.
    verticalScroll_ = !horizontal;
    if (GameNode* existing = scrollNode()) return *existing;
    GameNode& node = newChild(core::Table::of({{core::names::class_, nn::GameNode}, {nn::name, nn::scrollNode}}));
    scrollNode_ = node.ref();
    return node;
}

// The floor of 0 keeps the upper bound valid for std::clamp when the area is smaller than the
// panel. An area 900 high in a panel 600 high scrolls from 0 to 300.
double ScrollPanel::maxOffset() const {
    return verticalScroll_ ? std::max(0.0, areaHeight_ - height()) : std::max(0.0, areaWidth_ - width());
}

void ScrollPanel::setScrollOffset(double offset) {
    offset_ = std::clamp(offset, 0.0, maxOffset());
    if (GameNode* n = scrollNode()) {
        if (verticalScroll_) n->setY(-offset_);
        else n->setX(-offset_);
    }
}

void ScrollPanel::onMouseLeftDown(double x, double y) {
    touching_ = true;
    last_ = {x, y};
}

void ScrollPanel::onMouseMoved(double x, double y) {
    if (!touching_) return;
    const double delta = verticalScroll_ ? y - last_.y : x - last_.x;
    // Updated while locked as well; otherwise unlocking in mid-drag would make the content jump by
    // the distance moved meanwhile.
    last_ = {x, y};
    // Subtracted so the content follows the pointer: 10 down lowers the offset by 10.
    if (!locked_) setScrollOffset(offset_ - delta);
}

void ScrollPanel::onMouseLeftUp(double /*x*/, double /*y*/) { touching_ = false; }

namespace {

// The scroll node goes back by hand: the binder gives results by value.
core::Values createScrollNodeFromArgs(ScrollPanel& p, const core::Values& a) {
    return {&p.createScrollNode(core::arg(a, 0).truthy())};
}

}  // namespace

void ScrollPanel::bind(core::ClassBuilder<ScrollPanel>& b) {
    b.rawMethod<&createScrollNodeFromArgs>("createScrollNode");
    b.method<&ScrollPanel::isTouching>("isTouching");
    b.field<&ScrollPanel::verticalScroll_>("verticalScroll");
    b.field<&ScrollPanel::locked_>("locked");
    b.field<&ScrollPanel::areaWidth_>("scrollAreaWidth");
    b.field<&ScrollPanel::areaHeight_>("scrollAreaHeight");
    b.property<&ScrollPanel::scrollOffset, &ScrollPanel::setScrollOffset>("scrollOffset");
    b.getter<&ScrollPanel::scrollNode>("scrollNode");
    b.getter<&ScrollPanel::scrollNode>("scrollArea");
    b.method<&ScrollPanel::onMouseLeftDown>("onMouseLeftDown");
    b.method<&ScrollPanel::onMouseMoved>("onMouseMoved");
    b.method<&ScrollPanel::onMouseLeftUp>("onMouseLeftUp");
}

}  // namespace atelier::host
