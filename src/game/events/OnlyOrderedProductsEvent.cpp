/*
 * Keeps a count per product id and moves it with the triggers that reach onEventTrigger, failing a
 * step when an added product has no count to draw on. orderOf turns a customer into its list of
 * ids for the order and the angry leave. init makes the empty table, so it has to run before the
 * first trigger.
 */
#include "game/events/OnlyOrderedProductsEvent.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void OnlyOrderedProductsEvent::init(const core::TablePtr& desc) {
    defaultUndecidedSteps(desc, host::UndecidedSteps::Pass);
    orderedProductMap = Value(core::Table::make());
}

void OnlyOrderedProductsEvent::onEventInitialize() {
    const host::Level* level = host::Level::current(runtime());
    host::Tray* found = level ? level->getDefaultTray() : nullptr;
    runtime().assertion(found != nullptr, "level dont have tray");
    tray = found ? Value(found) : Value();
}

core::TablePtr OnlyOrderedProductsEvent::orderOf(const Value& customer) {
    const core::TablePtr order = core::askIfBound(customer, n::getProductsFromACustomer).asTable();
    // An answer that is not a table becomes an empty list, so callers can loop without a null
    // check.
    return order ? order : core::Table::make();
}

void OnlyOrderedProductsEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!type.isString()) return;
    const core::Str& t = type.asStr();
    const core::TablePtr count = counts();
    if (t == n::ProductOrdered) {
        const core::TablePtr order = orderOf(value);
        // An id listed twice counts twice: with no entry yet it goes from 0 to 1 to 2.
        for (const Value& id : order->array()) count->set(id, count->get(id).asNumber(0) + 1);
    } else if (t == n::AddProduct) {
        const Value had = count->get(value);
        // No entry is made here, so the same unordered product fails again the next time it is
        // added.
        if (had.isNil()) {
            failStep(1);
            return;
        }
        count->set(value, had.asNumber() - 1);
        // With one ordered, the first product takes the count from 1 to 0 and is fine; a second
        // takes it to -1 and fails.
        if (had.asNumber() - 1 < 0) failStep(1);
    } else if (t == n::DropProduct) {
        count->set(value, count->get(value).asNumber(0) + 1);
    } else if (t == n::LeaveAngry) {
        const core::TablePtr order = orderOf(value);
        for (const Value& id : order->array()) {
            const Value had = count->get(id);
            // Products already put on the tray have lowered the count before, so it stops at 0:
            // with 1 left, an order of two of this id gives 0 and then 0 again.
            if (had.isNumber()) count->set(id, std::max(0.0, had.asNumber() - 1));
        }
    }
}

void OnlyOrderedProductsEvent::bind(core::ClassBuilder<OnlyOrderedProductsEvent>& b) {
    using T = OnlyOrderedProductsEvent;
    b.field<&T::orderedProductMap>(n::orderedProductMap);
    b.field<&T::tray>(n::tray);
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTrigger>("onEventTrigger");
}

}  // namespace atelier::game
