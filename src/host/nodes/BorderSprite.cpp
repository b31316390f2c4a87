#include "host/nodes/BorderSprite.hpp"

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

BorderSprite::BorderSprite(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {
    setWidth(0);
    setHeight(0);
}

void BorderSprite::bind(core::ClassBuilder<BorderSprite>& b) {
    b.field(nn::borderLeft, &BorderSprite::left_);
    b.field(nn::borderRight, &BorderSprite::right_);
    b.field(nn::borderTop, &BorderSprite::top_);
    b.field(nn::borderBottom, &BorderSprite::bottom_);
    b.property(
        nn::borders,
        [](const BorderSprite& s) {
            return core::Value(core::Table::of({{core::Value(nn::left), core::Value(s.left_)},
                                                {core::Value(nn::right), core::Value(s.right_)},
                                                {core::Value(nn::top), core::Value(s.top_)},
                                                {core::Value(nn::bottom), core::Value(s.bottom_)}}));
        },
        [](BorderSprite& s, const core::Value& v) {
            const core::TablePtr& t = v.asTable();
            if (!t) return;
            s.left_ = t->get(nn::left).asNumber(s.left_);
            s.right_ = t->get(nn::right).asNumber(s.right_);
            s.top_ = t->get(nn::top).asNumber(s.top_);
            s.bottom_ = t->get(nn::bottom).asNumber(s.bottom_);
        });
}

}  // namespace atelier::host
