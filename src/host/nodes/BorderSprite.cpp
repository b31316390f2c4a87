/*
 * Holds four border widths beside the sprite's own size and offers them to script one by one or
 * together as a table.
 */
#include "host/nodes/BorderSprite.hpp"

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;
using core::Table;
using core::Value;

// Sets both sizes explicitly, so a new sprite measures zero until it is given a size.
BorderSprite::BorderSprite(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {
    setWidth(0);
    setHeight(0);
}

Value BorderSprite::borders() const {
    // Builds a new table on each read, so editing it changes nothing until it is assigned back.
    return Table::of({{nn::left, left_}, {nn::right, right_}, {nn::top, top_}, {nn::bottom, bottom_}});
}

void BorderSprite::setBorders(const Value& v) {
    const core::TablePtr& t = v.asTable();
    if (!t) return;
    // The current value is the fallback: a table with only left set to 4 leaves the other three
    // borders alone.
    left_ = t->get(nn::left).asNumber(left_);
    right_ = t->get(nn::right).asNumber(right_);
    top_ = t->get(nn::top).asNumber(top_);
    bottom_ = t->get(nn::bottom).asNumber(bottom_);
}

void BorderSprite::bind(core::ClassBuilder<BorderSprite>& b) {
    b.field<&BorderSprite::left_>("borderLeft");
    b.field<&BorderSprite::right_>("borderRight");
    b.field<&BorderSprite::top_>("borderTop");
    b.field<&BorderSprite::bottom_>("borderBottom");
    b.property<&BorderSprite::borders, &BorderSprite::setBorders>("borders");
}

}  // namespace atelier::host
