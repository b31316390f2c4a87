/*
 * Keeps the products shown over a customer and the state of the time bar as plain data, and makes
 * both reachable by name through `bind`. Adding or removing slots leaves visibility alone;
 * `update` and `hide` are what change it.
 */
#include "host/customers/OrderBalloon.hpp"

#include <algorithm>


namespace atelier::host {
using core::Value;

OrderBalloon::OrderBalloon(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {}

void OrderBalloon::addSlot(const Value& product) { slots_.push_back(product); }

void OrderBalloon::addSlots(const Value& products) {
    if (const core::TablePtr list = products.asTable()) {
        for (const Value& p : list->array()) addSlot(p);
    } else if (!products.isNil()) {
        addSlot(products);
    }
}

// Slots may repeat and keep their order: removing A from {A, B, A} leaves {B, A}.
bool OrderBalloon::removeSlot(const Value& product) {
    const auto it = std::find(slots_.begin(), slots_.end(), product);
    if (it == slots_.end()) return false;
    slots_.erase(it);
    return true;
}

void OrderBalloon::update(const Value& /*count*/, const Value& /*animated*/) { setVisible(true); }

// Values outside 0 to 1 are pulled in: 1.3 is kept as 1, and -0.2 as 0.
void OrderBalloon::SetFraction(double f) { fraction_ = std::clamp(f, 0.0, 1.0); }

namespace {

Value slotsOf(const OrderBalloon& o) {
    // A fresh table is made on each read, so changing it leaves the balloon's own slots alone.
    core::TablePtr t = core::Table::make();
    for (const Value& v : o.slots()) t->append(v);
    return t;
}

}  // namespace

void OrderBalloon::bind(core::ClassBuilder<OrderBalloon>& b) {
    using T = OrderBalloon;
    b.method<&T::addSlot>("addSlot");
    b.method<&T::addSlots>("addSlots");
    b.method<&T::removeSlot>("removeSlot");
    b.method<&T::slotCount>("slotCount");
    b.method<&T::update>("update");
    b.method<&T::showTimeBar>("showTimeBar");
    b.method<&T::hideTimeBar>("hideTimeBar");
    b.method<&T::SetFraction>("SetFraction");
    b.method<&T::hide>("hide");
    b.field<&T::showDuringStory>("showDuringStory");
    b.field<&T::questionMark>("questionMark");
    b.getter<&T::fraction>("fraction");
    b.getter<&T::timeBarShown>("timeBarShown");
    b.getter<&slotsOf>("slots");
}

}  // namespace atelier::host
