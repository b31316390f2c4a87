#include "host/nodes/ScrollPanel.hpp"

#include <algorithm>

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

ScrollPanel::ScrollPanel(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) { setClickable(true); }

GameNode& ScrollPanel::createScrollNode(bool horizontal) {
    verticalScroll_ = !horizontal;
    if (GameNode* existing = scrollNode()) return *existing;
    GameNode& node = newChild(core::Table::of({{core::Value(core::names::class_), core::Value(nn::GameNode)},
                                               {core::Value(nn::name), core::Value("scrollNode")}}));
    scrollNode_ = node.ref();
    return node;
}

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
    last_ = {x, y};
    if (!locked_) setScrollOffset(offset_ - delta);
}

void ScrollPanel::onMouseLeftUp(double /*x*/, double /*y*/) { touching_ = false; }

void ScrollPanel::bind(core::ClassBuilder<ScrollPanel>& b) {
    using core::Value;
    b.rawMethod(nn::createScrollNode, [](ScrollPanel& p, const core::Values& a) -> core::Values {
        return {Value(&p.createScrollNode(core::arg(a, 0).truthy()))};
    });
    b.method(nn::isTouching, &ScrollPanel::isTouching);
    b.field(nn::verticalScroll, &ScrollPanel::verticalScroll_);
    b.field(nn::locked, &ScrollPanel::locked_);
    b.field(nn::scrollAreaWidth, &ScrollPanel::areaWidth_);
    b.field(nn::scrollAreaHeight, &ScrollPanel::areaHeight_);
    b.property(nn::scrollOffset, [](const ScrollPanel& p) { return p.offset_; },
               [](ScrollPanel& p, const Value& v) { p.setScrollOffset(v.asNumber(0)); });
    b.getter(nn::scrollNode, [](const ScrollPanel& p) { return Value(p.scrollNode()); });
    b.method(nn::onMouseLeftDown, &ScrollPanel::onMouseLeftDown);
    b.method(nn::onMouseMoved, &ScrollPanel::onMouseMoved);
    b.method(nn::onMouseLeftUp, &ScrollPanel::onMouseLeftUp);
}

}  // namespace atelier::host
