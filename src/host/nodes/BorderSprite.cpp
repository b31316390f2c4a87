#include "host/nodes/BorderSprite.hpp"

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

BorderSprite::BorderSprite(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {
    setWidth(0);
    setHeight(0);
}

void BorderSprite::bind(core::ClassBuilder<BorderSprite>& b) {
    b.field(names::borderLeft, &BorderSprite::left_);
    b.field(names::borderRight, &BorderSprite::right_);
    b.field(names::borderTop, &BorderSprite::top_);
    b.field(names::borderBottom, &BorderSprite::bottom_);
    b.property(
        names::borders,
        [](const BorderSprite& s) {
            return core::Value(core::Table::of({{core::Value(names::left), core::Value(s.left_)},
                                                {core::Value(names::right), core::Value(s.right_)},
                                                {core::Value(names::top), core::Value(s.top_)},
                                                {core::Value(names::bottom), core::Value(s.bottom_)}}));
        },
        [](BorderSprite& s, const core::Value& v) {
            const core::TablePtr& t = v.asTable();
            if (!t) return;
            s.left_ = t->get(names::left).asNumber(s.left_);
            s.right_ = t->get(names::right).asNumber(s.right_);
            s.top_ = t->get(names::top).asNumber(s.top_);
            s.bottom_ = t->get(names::bottom).asNumber(s.bottom_);
        });
}

}  // namespace atelier::host
