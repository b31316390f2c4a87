/*
 * Keeps a countdown for each waiting customer and calls the customer's reorder when it runs out.
 * Triggers start, restart or drop a countdown, and ticks run it down. A wrapper around the
 * customer's onClick drops it too, then calls the handler it replaced. entries_ follows the
 * waiting, while takenOver_ keeps the replaced handlers until onEventEnded puts them back.
 */
#include "game/events/CustomersChangeOrderEvent.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;
using core::Values;

void CustomersChangeOrderEvent::init(const core::TablePtr& desc) {
    // Written as a negation so that NaN is refused as well as 0 and negative times.
    if (!(reorderTime > 0)) throw core::Error("CustomersChangeOrderEvent: reorderTime must be above 0, got " + core::numberToString(reorderTime));
    defaultUndecidedSteps(desc, host::UndecidedSteps::Won);
}

// A value that is no object counts as exempt, and onEventTrigger relies on that when it
// dereferences the customer after this test. A customer without a group is not exempt.
bool CustomersChangeOrderEvent::exempt(const Value& customer) const {
    const core::Object* c = customer.asObject();
    const core::Object* group = c ? c->get(n::group).asObject() : nullptr;
    return !c || (group && group->get(n::reorder).isFalse());
}

std::optional<double> CustomersChangeOrderEvent::timeLeft(const core::Object& customer) const {
    for (const Entry& e : entries_) {
        if (e.customer.get() == &customer) return e.left;
    }
    return std::nullopt;
}

// A customer has at most one entry: starting again resets its time instead of adding a second
// countdown.
void CustomersChangeOrderEvent::start(core::Object& customer) {
    for (Entry& e : entries_) {
        if (e.customer.get() == &customer) {
            e.left = reorderTime;
            return;
        }
    }
    entries_.push_back(Entry{customer.ref(), reorderTime});
}

void CustomersChangeOrderEvent::drop(const core::Object* customer) {
    // Entries of customers that no longer exist go as well, so a null argument does nothing but
    // that sweep.
    std::erase_if(entries_, [customer](const Entry& e) { return !e.customer.get() || e.customer.get() == customer; });
}

void CustomersChangeOrderEvent::takeOverClick(core::Object& customer) {
    // A second wrapping would store the wrapper itself as oldOnClick, and a click would then call
    // it without end.
    for (const TakenOver& t : takenOver_) {
        if (t.customer.get() == &customer) return;
    }
    takenOver_.push_back(TakenOver{customer.ref(), core::saveMember(customer, n::onClick)});
    customer.set(n::oldOnClick, customer.get(n::onClick));
    core::ObjectRef self = ref();
    customer.set(n::onClick, core::makeFunction(n::onClick, [self](const Values& args) -> Values {
                     core::Object* me = core::arg(args, 0).asObject();
                     // The event is looked up at each click, so the customer's own handler still
                     // runs once the event is gone.
                     if (auto* ev = self.as<CustomersChangeOrderEvent>()) ev->drop(me);
                     const Value old = me ? me->get(n::oldOnClick) : Value();
                     return core::isCallable(old) && me ? me->runtime().call(old, args) : Values();
                 }));
}

void CustomersChangeOrderEvent::onEventTrigger(const Value& type, const Value& value) {
    if (!type.isString() || exempt(value)) return;
    const core::Str& t = type.asStr();
    core::Object& customer = *value.asObject();
    if (t == n::ProductOrdered) {
        start(customer);
        takeOverClick(customer);
    } else if (t == n::CustomerGroupLeave || t == n::CompleteOrder) {
        drop(&customer);
    } else if (t == n::IncompleteOrder || t == n::DeliveredNoProducts) {
        // This begins a wait even when a click had already dropped the customer's entry.
        start(customer);
    }
}

void CustomersChangeOrderEvent::onEventTick(double dt) {
    // Due customers are collected first and called after the loop, because a reorder may raise
    // triggers that change entries_ while it is being walked.
    std::vector<core::ObjectRef> due;
    for (Entry& e : entries_) {
        e.left -= dt;
        if (e.left <= 0) {
            // The overshoot is not carried over: with 5 ms left, a tick of 16 starts a new wait of
            // the full reorderTime.
            e.left = reorderTime;
            due.push_back(e.customer);
        }
    }
    drop(nullptr);  // the customers that are gone
    for (const core::ObjectRef& c : due) {
        core::Object* customer = c.get();
        // The reorder of an earlier customer in this list may have removed this one.
        if (!customer) continue;
        host::levelLog(runtime(), "event", "reorder", host::logName(runtime(), Value(customer)));
        core::callIfBound(customer, n::reorder);
    }
}

void CustomersChangeOrderEvent::onEventEnded() {
    entries_.clear();
    for (const TakenOver& t : takenOver_) {
        if (core::Object* c = t.customer.get()) core::restoreMember(*c, n::onClick, t.onClick);
    }
    takenOver_.clear();
}

void CustomersChangeOrderEvent::bind(core::ClassBuilder<CustomersChangeOrderEvent>& b) {
    using T = CustomersChangeOrderEvent;
    b.field<&T::reorderTime>("reorderTime");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventTrigger>("onEventTrigger");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
