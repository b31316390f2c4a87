#include "host/customers/OrderBalloon.hpp"

#include <algorithm>

#include "core/valueHelpers.hpp"
#include "host/customers/customerNames.hpp"

namespace atelier::host {
namespace n = customerNames;
using core::Value;
using core::Values;

OrderBalloon::OrderBalloon(core::Runtime& rt, core::ClassInfo* cls) : Sprite(rt, cls) {}

void OrderBalloon::addSlot(const Value& product) { slots_.push_back(product); }

void OrderBalloon::addSlots(const Value& products) {
    if (const core::TablePtr list = products.asTable()) {
        for (const Value& p : list->array()) addSlot(p);
    } else if (!products.isNil()) {
        addSlot(products);
    }
}

bool OrderBalloon::removeSlot(const Value& product) {
    const auto it = std::find(slots_.begin(), slots_.end(), product);
    if (it == slots_.end()) return false;
    slots_.erase(it);
    return true;
}

void OrderBalloon::update(const Value& /*count*/, const Value& /*animated*/) { setVisible(true); }

void OrderBalloon::SetFraction(double f) { fraction_ = std::clamp(f, 0.0, 1.0); }

void OrderBalloon::bind(core::ClassBuilder<OrderBalloon>& b) {
    using T = OrderBalloon;
    b.method(n::addSlot, &T::addSlot);
    b.method(n::addSlots, &T::addSlots);
    b.method(n::removeSlot, &T::removeSlot);
    b.method(n::slotCount, &T::slotCount);
    b.rawMethod(n::update, [](T& o, const Values& a) -> Values {
        o.update(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    b.method(n::showTimeBar, &T::showTimeBar);
    b.method(n::hideTimeBar, &T::hideTimeBar);
    b.method(n::SetFraction, &T::SetFraction);
    b.method(n::hide, &T::hide);
    b.field(n::showDuringStory, &T::showDuringStory);
    b.getter(n::fraction, [](const T& o) { return Value(o.fraction_); });
    b.getter(n::timeBarShown, [](const T& o) { return Value(o.timeBar_); });
    b.getter(n::slots, [](const T& o) {
        core::TablePtr t = core::Table::make();
        for (const Value& v : o.slots_) t->append(v);
        return Value(t);
    });
}

}  // namespace atelier::host
